#include "content/menus/menu_scenery.h"

#include "content/scenery/backdrops.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "scenery/elegirfondooo.h"
#include "scenery/scrollparallaxmio.h"

namespace kb {

namespace {

namespace b = backdrops;

// The menu's world: the camera sees y 0..60 (the clouds' band, 38..57, lies just under the top
// bar) and at least x -40..40; clouds start at x -165, beyond the widest screen's left edge.
constexpr Vec2 kCameraAt{0.0f, 30.0f};
constexpr float kCameraSize = 30.0f;
constexpr float kLayerWidth = 270.0f;  // covers a 21:9 screen with the layers' 15 units of play
// The menu camera has no pan, so only pinches (or the wheel) move the layers: far ones less.
constexpr float kFarPinch = 25.0f, kNearPinch = 10.0f;

GameObject& landscape(World& world, const char* name) {
  return world.create_object(name);
}

void far_layer(World& w, GameObject& parent, const char* sprite, float y, float h) {
  b::parallax_layer(w, &parent, "Lejos", sprite, {0, y}, {kLayerWidth, h}, b::kFarOrder)
      .velocidaddemoverse = kFarPinch;
}

GameObject& near_layer(World& w, GameObject& parent, const char* sprite) {
  auto& p = b::parallax_layer(w, &parent, "Cerca", sprite, {0, 6.0f}, {kLayerWidth, 14.0f},
                              b::kNearOrder);
  p.velocidaddemoverse = kNearPinch;
  return p.game_object();
}

// A landmark standing behind the near layer's crest, moving with it.
void prop(World& w, GameObject& parent, const char* name, const char* sprite, Vec2 at) {
  GameObject& o = w.create_object(name, &parent);
  o.transform().set_local_position(at);
  auto& s = o.add<SpriteRenderer>();
  s.sprite = sprite;
  s.sorting_order = b::kNearOrder - 1;
}

}  // namespace

void add_main_menu_scenery(World& world) {
  if (GameObject* painted = world.find("Fondo")) painted->set_active(false);
  world.system<RenderSystem>().set_closest_view_height(2.0f * kCameraSize);

  GameObject& cam = world.create_object("Main Camera");
  cam.set_tag(tags::kMainCamera);
  cam.transform().set_position(kCameraAt);
  cam.add<Camera>().orthographic_size = kCameraSize;
  b::layer(world, nullptr, "Cielo", "sky_gradient", kCameraAt, {kLayerWidth, 2.0f * kCameraSize},
           b::kSkyOrder)
      .get<SpriteRenderer>()
      ->tiled = false;

  // Mountains, hills or the sea; the hills come half the time.
  GameObject& mountains = landscape(world, "FondoMontanas");
  far_layer(world, mountains, "backdrop_mountains_far", 16.0f, 24.0f);
  near_layer(world, mountains, "backdrop_hills_near");

  GameObject& hills = landscape(world, "FondoColinas");
  far_layer(world, hills, "backdrop_hills_far", 13.0f, 14.0f);
  GameObject& field = near_layer(world, hills, "backdrop_hills_near");
  // The enemy's keep across the hills (the player's castle is the menu's own picture).
  prop(world, field, "TorreRoja", "backdrop_tower_red", {47.0f, 7.6f});

  GameObject& sea = landscape(world, "FondoMar");
  far_layer(world, sea, "backdrop_sea_far", 10.0f, 10.0f);
  GameObject& shore = near_layer(world, sea, "backdrop_shore_near");
  prop(world, shore, "Faro", "backdrop_lighthouse", {44.0f, 4.6f});

  GameObject& control = world.create_object("ControlFondo");
  auto& choose = control.add<elegirfondooo>();
  choose.objetoocanvas1 = &mountains;
  choose.objetoocanvas2 = &hills;
  choose.objetoocanvas3 = &sea;
  std::string* clouds[5] = {&choose.nube1, &choose.nube2, &choose.nube3, &choose.nube4,
                            &choose.nube5};
  for (int i = 0; i < 5; ++i) *clouds[i] = b::kClouds[i];

  // The sky is not empty while the first cloud is on its way.
  const struct {
    int kind;
    Vec2 at;
  } first[] = {{0, {-58, 44}}, {3, {-24, 52}}, {1, {14, 41}}, {2, {48, 50}}, {4, {-110, 47}}};
  for (const auto& c : first) world.spawn(b::kClouds[c.kind], c.at);
}

}  // namespace kb
