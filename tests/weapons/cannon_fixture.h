#pragma once
// The player's cannons in a test: the real game opened on a cannon test field (a landscape, the
// player's castle and an enemy castle from their layouts, the battle interface), with helpers
// that touch the screen where a finger would: on a cannon, on a panel's buttons, holding them.
#include <string>
#include <vector>

#include "../battle/battle_fixture.h"
#include "content/catalogue.h"
#include "content/dev/cannon_test_scene.h"
#include "damage/destrccioncanon.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/slider.h"
#include "weapons/instanciador_de_disparos_canon1.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb::test {

class CannonTest : public BattleTest {
 protected:
  using Panel = manejarcanomesconcanvaspropio;
  using Launcher = InstanciadorDeDisparosCanon1;

  void SetUp() override {
    BattleTest::SetUp();
    ASSERT_TRUE(load_content(KB_SOURCE_DIR "/assets"));
    write_ammo_save();
  }
  // A player's save with `n` units of each counted kind (`nuclear` of the nuclear bomb), and
  // `changes` on top.
  void write_ammo_save(int n = 15, int nuclear = 7,
                       const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json j = {{"bombagrandeguard", n},     {"bombatiempodguard", n},
                        {"bombatripledguard", n},    {"bombaquintupledatos", n},
                        {"bombacombodatos", n},      {"bombademolitiondatos", n},
                        {"bombapenetrantedatos", n}, {"bombanucleardatos", nuclear}};
    j.update(changes);
    write_player_save(j);
  }
  // A new run opened on a cannon test field.
  void start_field(const CannonTestSetup& setup) {
    start_run();
    static int serial = 0;
    const std::string name = "cannon_fixture_" + std::to_string(++serial);
    SceneRegistry::instance().add(name, [setup](World& w) { build_cannon_test(w, setup); });
    ASSERT_TRUE(world_->open_scene(name));
    frames(2);
  }
  // The player's cannon panels in creation order (front cannon last in the layouts).
  std::vector<Panel*> panels() { return world_->find_components<Panel>(); }
  Panel& panel(int i = 0) {
    auto all = panels();
    EXPECT_LT(static_cast<std::size_t>(i), all.size());
    return *all.at(static_cast<std::size_t>(i));
  }
  Launcher& launcher(int i = 0) { return *panel(i).launcher(); }

  // A finger on the screen, in reference coordinates (the test screen is 1920x1080).
  void script(const std::string& events) {
    std::string error;
    auto s = InputScript::parse("{\"events\": [" + events + "]}", &error);
    ASSERT_TRUE(s) << error;
    world_->system<InputSystem>().set_script(std::move(s));
  }
  long long next_frame() const { return static_cast<long long>(world_->time().frame) + 1; }
  static std::string point(Vec2 p) {
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
  }
  // A tap at a screen point (pixels), written in the script's reference coordinates.
  void tap_at(Vec2 screen) {
    script("{\"frame\": " + std::to_string(next_frame()) +
           ", \"tap\": " + point(reference(screen)) + "}");
    frames(3);
  }
  Vec2 reference(Vec2 screen) {
    auto& r = world_->system<RenderSystem>();
    return {screen.x * 1920.0f / static_cast<float>(r.screen_width()),
            screen.y * 1080.0f / static_cast<float>(r.screen_height())};
  }
  Vec2 on_screen(Vec2 world_point) {
    Camera* cam = world_->system<RenderSystem>().main_camera();
    EXPECT_NE(cam, nullptr);
    return cam ? cam->world_to_screen(world_point) : Vec2{};
  }
  void tap_cannon(Panel& p) { tap_at(on_screen(p.game_object().get<TapShape>()->centre())); }
  Vec2 centre_of(const std::string& name) {
    GameObject* o = world_->find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->get<UiRect>()->screen_box.centre() : Vec2{};
  }
  // Holds a finger on the control of that name for `n` frames, then lifts it.
  void hold(const std::string& name, int n) {
    script("{\"frame\": " + std::to_string(next_frame()) + ", \"hold\": {\"at\": " +
           point(reference(centre_of(name))) + ", \"frames\": " + std::to_string(n) + "}}");
    frames(n + 2);
  }
  Slider& angle(int i = 0) { return *panel(i).sliderAngulocanon1.get(); }
  Slider& force(int i = 0) { return *panel(i).sliderfuerzadisparocanon1.get(); }
  float barrel_angle(int i = 0) {
    return panel(i).tobveracanon.get()->transform().local_rotation();
  }
  bool open(int i = 0) { return panel(i).panel_open(); }
  bool marker_shown(int i = 0) { return visible(panel(i).apuntadortovera); }
};

}  // namespace kb::test
