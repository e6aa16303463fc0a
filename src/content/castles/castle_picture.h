#pragma once
// Pictures of castles drawn from their layouts: the castle is built by the castle builder in a
// world of its own, and every sprite it shows is gathered, so a picture always matches what the
// battle shows. The shop turns them into one SVG (each sprite file once, placed with <use>),
// rasterised with the rest of the interface art.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace kb {

class World;
struct CastleLayout;

struct SpriteDraw {
  std::string sprite;
  Vec2 centre{};
  Vec2 size{};  // world units
  float rotation = 0;
  bool flip = false;
  int order = 0;
};

// Every sprite of the castle built at its layout's origin, in drawing order.
std::vector<SpriteDraw> castle_sprites(const CastleLayout& layout);
// The box around the sprites' turned rectangles; false when there are none.
bool sprite_bounds(const std::vector<SpriteDraw>& sprites, Vec2& min, Vec2& max);

// The castle on a strip of ground, fitted into `width` x `height` pixels with `margin` pixels
// kept free on every side. Sprite files come from <assets>/sprites.
std::string castle_picture_svg(const CastleLayout& layout, const std::string& assets_dir,
                               float width, float height, float margin);

// The sizes the shops draw their castles at (reference pixels).
inline constexpr Vec2 kShopPictureSize{680, 408};
inline constexpr Vec2 kHubPictureSize{360, 270};

// The interface sprite "castle_picture_NAME_WxH" for the world's art (made on first use); empty
// when the layout is missing or the world draws nothing.
std::string castle_picture_sprite(World& world, std::string_view layout, float width, float height);

}  // namespace kb
