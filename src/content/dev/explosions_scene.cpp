// "explosions" and "explosion_KIND": development fields where the ammunition kinds strike an
// enemy castle. "explosions" fires the nine kinds one after another, every few seconds, at a
// sample castle with the battle interface (gold and pop-ups); "explosion_KIND" fires one kind
// (ordinary, big, time, triple, quintuple, combo, demolition, penetrating, nuclear) at a fresh
// castle, framed for a screenshot: each shot is launched at 0.5 s and strikes 2 s later.
// "projectiles" shows the nine kinds in flight side by side.
#include <algorithm>
#include <string>
#include <vector>

#include "content/battle/battle_interface.h"
#include "content/catalogue.h"
#include "content/dev/explosions_scene.h"
#include "content/scenery/battle_camera.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "scenery/pinch_zoom.h"

namespace kb {

namespace {

constexpr const char* kCastle = "enemy_sample_3";

// Fires its shots one after another from the left, each on a ballistic arc that reaches its
// target after `flight` seconds.
class ExplosionDemo : public Component {
 public:
  std::vector<std::string> shots;
  std::vector<Vec2> targets;
  Vec2 from{-16.0f, 7.0f};  // where shots start, relative to the target
  float every = 6.0f;

  void on_start() override {
    invoke_repeating<&ExplosionDemo::fire>(ExplosionScene::kLaunchAt, every);
  }
  void fire() {
    if (next_ >= shots.size()) return cancel_invoke<&ExplosionDemo::fire>();
    const Vec2 target = targets[std::min(next_, targets.size() - 1)];
    const Vec2 start = target + from;
    GameObject* shot = world().spawn(shots[next_++], start);
    if (!shot) return;
    const float t = ExplosionScene::kFlight;
    const Vec2 gravity{0, -9.81f};
    const Vec2 v = (target - start - gravity * (0.5f * t * t)) / t;
    if (auto* rb = shot->get<Rigidbody>()) rb->set_velocity(v);
    shot->transform().set_rotation(atan2_deg(v.y, v.x));
  }
  KB_METHODS(ExplosionDemo, {"fire", &ExplosionDemo::fire})

 private:
  std::size_t next_ = 0;
};

void frame_camera(World& w, Vec2 centre, float size) {
  BattleCameraSettings s;
  s.start = centre;
  s.size = size;
  s.far_left = centre.x - 60;
  s.far_right = centre.x + 60;
  make_battle_camera(w, s).posicioninicialcamara = centre;
  if (auto* r = w.find_system<RenderSystem>()) r->set_closest_view_height(size * 2.0f);
}

// The field: the hills, one enemy castle at its place.
const CastleLayout* field(World& w) {
  if (content().landscape("hills")) w.spawn(landscape_template("hills"));
  const CastleLayout* layout = content().castle(kCastle);
  if (layout) w.spawn(castle_template(layout->name), layout->origin);
  return layout;
}

void build_one(World& w, const ExplosionScene& s) {
  w.time().set_scale(1.0);
  field(w);
  frame_camera(w, s.view, s.view_size);
  auto& demo = w.create_object("Demostracion").add<ExplosionDemo>();
  demo.shots = {s.shot};
  demo.targets = {s.target};
}

void build_all(World& w) {
  w.time().set_scale(1.0);
  field(w);
  frame_camera(w, {21.0f, 6.0f}, 11.0f);
  auto& demo = w.create_object("Demostracion").add<ExplosionDemo>();
  for (const ExplosionScene& s : explosion_scenes()) {
    demo.shots.push_back(s.shot);
    demo.targets.push_back(s.target);
  }
  w.spawn(battle_interface::kTemplate);
}

// The nine kinds side by side in level flight, each with its trail, for a look at their shapes.
void build_flight(World& w) {
  w.time().set_scale(1.0);
  if (content().landscape("hills")) w.spawn(landscape_template("hills"));
  frame_camera(w, {6.5f, 13.0f}, 3.4f);
  const auto& kinds = explosion_scenes();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const Vec2 at{1.5f + 3.5f * static_cast<float>(i % 3),
                  15.0f - 2.0f * static_cast<float>(i / 3)};
    GameObject* shot = w.spawn(kinds[i].shot, at);
    if (!shot) continue;
    auto* rb = shot->get<Rigidbody>();
    rb->gravity_scale = 0;
    rb->set_velocity({4.0f, 0.6f});
  }
}

}  // namespace

const std::vector<ExplosionScene>& explosion_scenes() {
  // Where each kind strikes the sample castle (its towers stand at x 14 to 27) and how the
  // camera frames it; the nuclear bomb needs room for its outer wave and its cloud.
  static const std::vector<ExplosionScene> scenes = {
      {"ordinary", "bomb_ordinary", {24.0f, 5.0f}, {23.0f, 5.0f}, 6.0f},
      {"big", "bomb_big", {24.0f, 5.0f}, {23.0f, 5.0f}, 6.0f},
      {"time", "bomb_time", {24.0f, 5.5f}, {23.0f, 5.0f}, 6.0f},
      {"triple", "bomb_triple", {24.0f, 4.0f}, {22.0f, 5.0f}, 7.0f},
      {"quintuple", "bomb_quintuple", {24.0f, 4.0f}, {22.0f, 5.0f}, 7.0f},
      {"combo", "bomb_combo", {26.0f, 3.0f}, {25.0f, 4.0f}, 7.0f},
      {"demolition", "bomb_demolition", {24.0f, 5.0f}, {23.0f, 5.0f}, 6.0f},
      {"penetrating", "bomb_penetrating", {23.5f, 4.5f}, {23.0f, 4.5f}, 6.0f},
      {"nuclear", "bomb_nuclear", {24.0f, 3.0f}, {24.0f, 8.0f}, 15.0f},
  };
  return scenes;
}

void register_explosion_scenes() {
  SceneRegistry::instance().add("explosions", build_all);
  SceneRegistry::instance().add("projectiles", build_flight);
  for (const ExplosionScene& s : explosion_scenes())
    SceneRegistry::instance().add("explosion_" + s.kind, [s](World& w) { build_one(w, s); });
}

}  // namespace kb
