#pragma once
// A small battlefield in a test: the game's content and layer matrix, a ground, the real battle
// controller and, when asked, an enemy castle controller; pieces built by the castle builder from
// the materials table, soldiers and bombs from their templates, and strikers that hit at an
// exact speed (no gravity, so the knock's squared speed is exactly what the test says).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../content/content_fixture.h"
#include "../menus/menu_fixture.h"
#include "battle/manejar_canvasprincipalprimero.h"
#include "content/castles/castle_builder.h"
#include "content/data/castle_layout.h"
#include "content/layer_matrix.h"
#include "damage/cabar.h"
#include "damage/castle_block.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"

namespace kb::test {

class FieldTest : public ::testing::Test {
 protected:
  void SetUp() override { open(); }

  // A new field. Without the battle controller nothing pays and no death is counted.
  void open(std::uint64_t seed = 1, bool battle = true) {
    loaded_content();
    played_.clear();
    world_.reset();
    world_ = std::make_unique<World>(game_world_options(seed));
    DisplayOptions opt;
    opt.headless = true;
    opt.assets_dir = KB_SOURCE_DIR "/assets";
    std::string error;
    ASSERT_TRUE(install_headless_media(*world_, opt, &error)) << error;
    world_->system<AudioSystem>().set_backend(std::make_unique<RecordingAudio>(&played_));
    GameObject& ground = world_->create_object("Suelo");
    ground.set_tag(tags::kSuelo);
    ground.transform().set_position({0, -5});
    ground.add<BoxCollider>().size = {400, 10};
    if (battle) {
      GameObject& c = world_->create_object("Canvas");
      c.set_tag(tags::kCanvasbueno);
      battle_ = c.add<manejarCanvasprincipalprimero>();
    }
  }

  World& w() { return *world_; }
  manejarCanvasprincipalprimero& battle() { return *battle_.get(); }

  // The enemy castle's controller, with a soldier far away so that its side never ends.
  cabar& enemy_castle() {
    GameObject& o = w().create_object("CastilloEnemigo");
    o.set_tag(tags::kCastilloenemigo);
    auto& c = o.add<cabar>();
    c.numersoladados1 = 1;
    c.numerodepremio = "popup_plank";
    c.numerodepremiocolumna = "popup_column";
    c.numerodepremiometal = "popup_metal";
    c.numerodepremiosoldado = "popup_soldier";
    w().spawn("soldier_enemy", {150, 0.4f});
    return c;
  }

  // One piece of `material` built by the castle builder (frozen unless asked).
  GameObject& piece(const std::string& material, Vec2 at, Vec2 size, bool kinematic = true,
                    float rotation = 0) {
    CastleLayout layout;
    layout.name = "test";
    layout.side = at.x > CastleBlock::kEnemySideX ? "enemy" : "player";
    LayoutPiece p;
    p.material = material;
    p.size = size;
    p.position = at;
    p.rotation = rotation;
    p.kinematic = kinematic;
    layout.pieces.push_back(p);
    GameObject& root = w().create_object("Castillo");
    build_castle(root, layout, content().tuning);
    EXPECT_EQ(root.transform().children().size(), 1u);
    return *root.transform().children().front();
  }
  template <class T>
  T& block(GameObject& piece) {
    T* b = piece.get<T>();
    EXPECT_NE(b, nullptr);
    return *b;
  }

  // A ball that strikes with exactly `velocity` (no gravity on it), tagged as the test says.
  GameObject& striker(Vec2 at, Vec2 velocity, const char* tag = "", float radius = 0.1f) {
    GameObject& o = w().create_object("Golpe");
    if (*tag) o.set_tag(tag);
    auto& rb = o.add<Rigidbody>();
    rb.gravity_scale = 0;
    rb.mass = 1;
    rb.set_velocity(velocity);
    o.add<CircleCollider>().radius = radius;
    o.transform().set_position(at);
    return o;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) w().frame(1.0 / 60.0);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
  int played(const std::string& clip) const {
    auto names = world_->system<AudioSystem>().clip_names();
    int n = 0;
    for (int id : played_)
      if (id >= 0 && static_cast<std::size_t>(id) < names.size() && names[id] == clip) ++n;
    return n;
  }
  int count(const char* name) const {
    int n = 0;
    world_->for_each_object([&](const GameObject& o) {
      if (o.name() == name && o.active()) ++n;
    });
    return n;
  }

  std::unique_ptr<World> world_;
  Ref<manejarCanvasprincipalprimero> battle_;
  std::vector<int> played_;
};

}  // namespace kb::test
