#pragma once
// The bot's hands for the lasers and the missile launchers, beside the cannon bot (which it
// waits for: it acts only while the cannon bot has nothing under way, and holds it while its own
// taps run). For a laser it opens the panel, sets the angle at which the beam meets an enemy
// soldier (or, with something in the way, the enemy castle nearest that line), switches automatic
// fire on (bursts whenever the laser is ready) and closes the panel; it aims again when that
// soldier is gone, and repairs a destroyed laser when the gold is there. For a launcher, when it is
// ready, it opens the panel, drags the automatic missile's marker onto an enemy soldier and
// launches; once the automatic missiles are spent it selects the manual one, launches it and steers
// it with taps on the soldier. Everything goes through finger events, as a person's would.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class controladorlanzadormisiles;
class manejarlaserconcanvaspropio;

namespace bot {

class BattleBot;

class WeaponBot : public Component {
 public:
  static constexpr long long kFinger = 4343;
  static constexpr int kSteerEvery = 20;       // frames between taps on a manual missile's target
  static constexpr double kReaimAfter = 18.0;  // seconds: what the beam meets changes as it burns

  int taps = 0;

  void on_frame() override;

 private:
  struct Laser {
    Ref<manejarlaserconcanvaspropio> panel;
    Ref<GameObject> target;
    bool automatic = false;
    double aimed_at = 0;
  };
  struct Launcher {
    Ref<controladorlanzadormisiles> control;
  };
  struct Step {
    std::function<bool()> act;  // false: the rest of the plan is dropped
    int wait = 3;
  };

  void find_weapons();
  void plan_laser(Laser& l);
  void plan_launch(Launcher& l);
  void steer();
  bool open(GameObject& tapped);
  bool tap_slider(const char* name, float value);
  bool on_screen(Vec2 world_point, Vec2& screen) const;
  float beam_angle(Vec2 from, Vec2 towards, float lo, float hi) const;
  GameObject* nearest_soldier(Vec2 from) const;

  std::vector<Laser> lasers_;
  std::vector<Launcher> launchers_;
  std::deque<Step> steps_;
  int wait_ = 0;
  int steer_wait_ = 0;
  Ref<GameObject> steered_;  // the manual missile in flight
  Ref<GameObject> steer_target_;
  Ref<BattleBot> cannons_;
  bool found_ = false;
};

}  // namespace bot
}  // namespace kb
