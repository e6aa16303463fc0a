#pragma once
// A battle in a test: the real game (boot scene, kept store, save folder) opened on a battle test
// field of the chosen kind, with an advert provider the test controls, and helpers that reach the
// battle controller, its panels and the clock of the battle.
#include <cmath>
#include <memory>
#include <string>

#include "../menus/menu_fixture.h"
#include "battle/manejar_canvasprincipalprimero.h"
#include "content/dev/battle_test_scene.h"
#include "platform/services/advertising.h"
#include "platform/ui/adverts.h"
#include "platform/ui/image.h"

namespace kb::test {

// Adverts that load a moment after they are asked for and play to the end at once; set_mode(None)
// makes the next ones fail to load.
inline std::shared_ptr<OfflineAdvertising> make_test_ads() {
  auto ads = std::make_shared<OfflineAdvertising>(AdMode::Instant);
  ads->set_load_seconds(0.2);
  return ads;
}

class BattleTest : public MenuTest {
 protected:
  using Kind = BattleTestSetup::Kind;
  using C = manejarCanvasprincipalprimero;

  // Opens a battle test field with `setup` in a new run of the game (a new app start).
  void start_battle(const BattleTestSetup& setup) {
    start_run();
    reopen(setup);
  }
  // Opens another battle in the same run (the store, and its count of ended battles, stay).
  void reopen(const BattleTestSetup& setup) {
    static int serial = 0;
    const std::string name = "battle_fixture_" + std::to_string(++serial);
    SceneRegistry::instance().add(name, [setup](World& w) { build_battle_test(w, setup); });
    ASSERT_TRUE(world_->open_scene(name));
    frames(2);
  }
  // A new run on the data folder, on the boot scene's kept objects only.
  void start_run() { start(""); }
  // What a run gets: the test's advert provider besides the game's own services.
  Services run_services() override {
    Services s = MenuTest::run_services();
    s.advertising = ads_;
    return s;
  }

  void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }
  C& controller() { return component<C>(); }
  // Whether the object with that name is shown (active in the hierarchy).
  bool visible(const Ref<GameObject>& o) const { return o && o.get()->active(); }
  template <class T>
  bool visible(const Ref<T>& c) const {
    return c && c.get()->game_object().active();
  }
  std::string text(const Ref<Text>& t) const { return t ? t.get()->text : "(none)"; }
  double time_scale() const { return world_->time().scale(); }
  bool audio_paused() { return world_->system<AudioSystem>().paused(); }

  std::shared_ptr<OfflineAdvertising> ads_ = make_test_ads();
};

}  // namespace kb::test
