// "camera": a development field for trying the battle camera and the wind before the battle
// scene exists. The castles' places, the centre mountain and the ground follow the battlefield's
// geometry; a cannon on the player's side lobs a bomb every few seconds so the wind shows.
#include <string>

#include "content/scenery/backdrops.h"
#include "content/scenery/battle_camera.h"
#include "content/scenery/wind_area.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "scenery/elegirfondooo.h"
#include "scenery/pinch_zoom.h"
#include "scenery/scrollparallaxmio.h"

namespace kb {

namespace {

namespace b = backdrops;

constexpr Vec2 kMuzzle{-30.0f, 6.0f};
constexpr Vec2 kShot{20.0f, 17.0f};

class CameraSceneLauncher : public Component {
 public:
  void on_start() override { invoke_repeating<&CameraSceneLauncher::fire>(1.0, 2.5); }
  void fire() {
    GameObject& bomb = world().create_object("Bomba");
    bomb.set_tag(tags::kProjectil);
    bomb.transform().set_position(kMuzzle);
    auto& rb = bomb.add<Rigidbody>();
    rb.mass = 5.0f;
    rb.continuous = true;
    rb.set_velocity(kShot);
    bomb.add<CircleCollider>().radius = 0.2f;
    bomb.add<SpriteRenderer>().sprite = "bomb";
    world().destroy(bomb, 9.0);
  }
  KB_METHODS(CameraSceneLauncher, {"fire", &CameraSceneLauncher::fire})
};

SpriteRenderer& sprite(World& w, const std::string& name, const std::string& art, Vec2 at,
                       int order = 0, float rotation = 0.0f) {
  GameObject& o = w.create_object(name);
  o.transform().set_pose(at, rotation);
  auto& s = o.add<SpriteRenderer>();
  s.sprite = art;
  s.sorting_order = order;
  return s;
}

// A kinematic castle piece standing still until something moves it.
void piece(World& w, const char* tag, const std::string& art, Vec2 at, Vec2 size, float rot = 0) {
  auto& s = sprite(w, art, art, at, 0, rot);
  GameObject& o = s.game_object();
  o.set_tag(tag);
  auto& rb = o.add<Rigidbody>();
  rb.body_type = BodyType::Kinematic;
  rb.mass = size.x * size.y;
  o.add<BoxCollider>().size = size;
}

// Two columns and a plank: a tower of the field's scale, `floors` high.
void tower(World& w, float x, int floors, bool enemy) {
  for (int f = 0; f < floors; ++f) {
    const float y = f * 2.4f;
    piece(w, tags::kColumnas, "stone_column", {x - 0.75f, y + 1.0f}, {0.5f, 2.0f});
    piece(w, tags::kColumnas, "stone_column", {x + 0.75f, y + 1.0f}, {0.5f, 2.0f});
    piece(w, tags::kTablacorte, "wood_plank", {x, y + 2.2f}, {2.0f, 0.4f});
  }
  const float top = floors * 2.4f;
  auto& flag = sprite(w, "Bandera", enemy ? "flag_red" : "flag_blue", {x, top + 0.55f});
  flag.flip_x = enemy;
  sprite(w, "Soldado", enemy ? "soldier_red" : "soldier_blue", {x + (enemy ? 0.5f : -0.5f), 0.4f})
      .flip_x = enemy;
}

void build_field(World& w) {
  GameObject& ground = w.create_object("Suelo");
  ground.set_tag(tags::kSuelo);
  // Deep enough to fill the bottom of the view at the widest zoom.
  ground.transform().set_position({10.0f, -25.0f});
  ground.add<BoxCollider>().size = {300.0f, 50.0f};
  b::layer(w, nullptr, "Hierba", "ground_grass", {10.0f, -0.5f}, {300.0f, 1.0f}, -50);
  b::layer(w, nullptr, "Tierra", "ground_earth", {10.0f, -25.5f}, {300.0f, 49.0f}, -51);

  // The centre mountain, between the castles.
  GameObject& mountain = w.create_object("Montana");
  mountain.set_tag(tags::kMontanaobstaculo);
  mountain.transform().set_position({2.0f, 4.0f});
  mountain.transform().set_local_scale({1.4f, 2.0f});
  mountain.add<SpriteRenderer>().sprite = "mountain";
  mountain.add<PolygonCollider>().points = {{-3.0f, -2.0f}, {-1.5f, 0.5f}, {-0.9f, -0.1f},
                                            {0.2f, 1.6f},   {1.3f, 0.1f},  {1.8f, 0.6f},
                                            {3.0f, -2.0f}};

  for (float x : {-62.0f, -52.0f, -40.0f}) tower(w, x, x == -52.0f ? 4 : 2, false);
  for (float x : {16.0f, 30.0f, 44.0f, 88.0f, 104.0f}) tower(w, x, x == 30.0f ? 5 : 3, true);
  sprite(w, "Canon", "cannon_barrel_blue", kMuzzle - Vec2{0.2f, 0.3f}, 1, 40.0f);
}

void build_sky(World& w, PinchZoom& zoom) {
  // The sky rides with the camera (infinitely far); the far mountains and hills lag behind the
  // ground as the camera pans, the hills less than the mountains.
  GameObject& cam = zoom.game_object();
  auto* sky = b::layer(w, &cam, "Cielo", "sky_gradient", {0, 0}, {240.0f, 90.0f}, b::kSkyOrder)
                  .get<SpriteRenderer>();
  sky->tiled = false;
  auto& mountains = b::parallax_layer(w, nullptr, "MontanasLejanas", "backdrop_mountains_far",
                                      {-6.0f, 12.0f}, {320.0f, 24.0f}, b::kFarOrder);
  mountains.velocidaddemoverse = 40.0f;
  mountains.velocidaddemoverse2 = -56.0f;
  mountains.divisordevelociscroll = -100.0f;
  auto& hills = b::parallax_layer(w, nullptr, "Colinas", "backdrop_hills_far", {-6.0f, 5.0f},
                                  {320.0f, 14.0f}, b::kFarOrder + 1);
  hills.velocidaddemoverse = 80.0f;
  hills.velocidaddemoverse2 = -120.0f;
  hills.divisordevelociscroll = -200.0f;

  GameObject& clouds = w.create_object("Nubes");
  auto& spawner = clouds.add<elegirfondooo>();
  spawner.segurito = 10;  // no backgrounds to choose here
  std::string* names[5] = {&spawner.nube1, &spawner.nube2, &spawner.nube3, &spawner.nube4,
                           &spawner.nube5};
  for (int i = 0; i < 5; ++i) *names[i] = b::kClouds[i];
  w.spawn(b::kClouds[0], {-50.0f, 40.0f});
  w.spawn(b::kClouds[3], {-5.0f, 46.0f});
  w.spawn(b::kClouds[1], {35.0f, 42.0f});
}

void build_camera_scene(World& w) {
  PinchZoom& zoom = make_battle_camera(w);
  build_sky(w, zoom);
  build_field(w);
  w.spawn(wind_area::kTemplate, {10.0f, 0.0f});
  w.create_object("Lanzador").add<CameraSceneLauncher>();

  GameObject& canvas = make_canvas(w, "Ayuda", 5);
  auto& hint = *make_text(canvas, "Texto", "Drag to pan \xC2\xB7 wheel or pinch to zoom", {0, 70},
                          {1200, 60}, 34, {0.5f, 0.0f})
                    .get<Text>();
  hint.color = ui_style::kText;
}

}  // namespace

void register_camera_scene() {
  SceneRegistry::instance().add("camera", build_camera_scene);
}

}  // namespace kb
