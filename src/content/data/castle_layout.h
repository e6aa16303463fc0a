#pragma once
// Castle layouts (assets/castles/NAME.json): the pieces of a castle with their material, shape,
// size, pose and kinematic flag; its soldiers, TNT, weapons and spawners, each naming an object
// template; decorations (flags) riding on pieces; and the root's tag and controller.
//
//   { "side": "player",
//     "root": { "tag": "castillomio", "controller": "cabarnuetro",
//               "fields": { "oronuestrobatallahora": 0 } },
//     "landscape": "hills",              // where the preview shows it
//     "origin": [0, 0],                  // the spawn point these coordinates are measured for
//     "pieces": [ { "material": "stone", "size": [0.5, 2], "pos": [-40, 1] },
//                 { "material": "wood", "shape": "roof", "size": [2, 1.2], "pos": [-40, 2.6],
//                   "rot": 0, "kinematic": true } ],
//     "soldiers": [ { "template": "soldier_player", "pos": [-41, 0.4] } ],
//     "tnt": [ ... ], "weapons": [ { "template": "cannon_player", "pos": [...], "rot": 0 } ],
//     "spawners": [ { "behaviour": "estacreadortntysoldados", "pos": [...], "fields": {...} } ],
//     "decor": [ { "sprite": "flag_blue", "pos": [-40, 4], "on": 1 } ] }
//
// Coordinates are the field's: spawned at `origin`, each piece stands at its "pos". Pieces are
// kinematic unless they say otherwise: castles stand still until something frees them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/behaviours.h"
#include "platform/core/math.h"

namespace kb {

class DataReader;
struct Tuning;

struct LayoutPiece {
  std::string material;
  std::string shape = "box";  // "box" or "roof" (a triangle on its base)
  Vec2 size{1, 1};
  Vec2 position{};
  float rotation = 0;
  bool kinematic = true;
};

struct LayoutSlot {
  std::string template_name;
  Vec2 position{};
  float rotation = 0;
};

struct LayoutSpawner {
  BehaviourSlot behaviour;
  Vec2 position{};
};

struct LayoutDecor {
  std::string sprite;
  Vec2 position{};
  float rotation = 0;
  Vec2 size{};  // zero: the sprite's own size
  bool flip = false;
  int on = -1;  // index of the piece it rides on (it falls and dies with it); -1: the root
};

struct CastleLayout {
  std::string name;  // the file's stem
  std::string side;  // "player" or "enemy"
  std::string tag;   // the root's tag
  BehaviourSlot controller;
  std::string landscape;
  Vec2 origin{};
  std::vector<LayoutPiece> pieces;
  std::vector<LayoutSlot> soldiers;
  std::vector<LayoutSlot> tnt;
  std::vector<LayoutSlot> weapons;
  std::vector<LayoutSpawner> spawners;
  std::vector<LayoutDecor> decor;

  bool is_player() const { return side == "player"; }
};

// Names a layout may use, checked while it is read (each may be empty: not checked).
struct LayoutNames {
  std::function<bool(std::string_view)> template_exists;
  std::function<bool(std::string_view)> sprite_exists;
  std::function<bool(std::string_view)> landscape_exists;
};

constexpr std::size_t kMaxLayoutPieces = 3000;

bool read_castle_layout(DataReader& reader, std::string_view text, const Tuning& tuning,
                        const LayoutNames& names, CastleLayout& out);
// The layout as JSON, one piece per line (what the tools commit).
std::string write_castle_layout(const CastleLayout& layout);

}  // namespace kb
