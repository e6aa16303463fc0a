#pragma once
// A bot that plays the player's side of a battle through the same operations a person uses:
// it taps a cannon to open its panel, taps the angle and force sliders where it wants them,
// opens the ammunition grid and taps a kind, and taps the fire button (in a turn battle, once
// per cannon and turn, then the end-of-turn button). It never reaches into the enemy's parts:
// it looks at the field as a player does (where the enemy soldiers stand, where its shots fly
// and come down) and searches each cannon's aim from where its shots land. Once a cannon is on
// target it fires the special ammunition the player has. Everything it does follows from the
// world's state, so a seed plays the same battle every time.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/aim_search.h"
#include "app/bot/bot_finger.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class manejarcanomesconcanvaspropio;

namespace bot {

class BattleBot : public Component {
 public:
  float first_angle = 45.0f;  // degrees; higher ones when an obstacle is in the way
  float angle_step = 10.0f;
  float max_angle = 75.0f;

  // What it did, for the battle's report.
  int taps = 0;
  // Another hand (the lasers' and launchers') is at work: no new plan until it is done.
  bool hold = false;
  bool idle() const { return steps_.empty() && wait_ == 0; }

  void on_frame() override;

  // The kind it would fire now from cannon i (tests), and each cannon's current target.
  std::vector<Vec2> targets() const;

 private:
  struct Shot {
    Ref<GameObject> object;
    ShotPath path;
    float force = 0, angle = 0;
    int kind = 0;
    int frames = 0;
    std::optional<float> speed;  // its launch speed, once the first step has pushed it
    Vec2 velocity{};
  };
  struct Cannon {
    Ref<manejarcanomesconcanvaspropio> panel;
    AimSearch search{0.0f, 1e6f};
    float angle = 0;
    Ref<GameObject> target;
    Vec2 target_at{};
    int shots_seen = 0;
    std::optional<Shot> flying;
    bool needs_aim = true;
    bool fired_this_turn = false;
  };
  struct Step {
    std::function<bool()> act;  // false: it could not act (the rest of its plan is dropped)
    int wait = BotFinger::kTapFrames;
  };

  void find_cannons();
  void track(Cannon& c);
  void landed(Cannon& c, Shot& s);
  bool choose_target(Cannon& c);
  void aim_and_fire(Cannon& c);
  void plan_turn_end();
  float force_for(int kind, float speed) const;
  int kind_to_fire(const Cannon& c) const;
  bool tap_slider(const char* name, float value);
  bool turn_battle() const;

  std::vector<Cannon> cannons_;
  std::deque<Step> steps_;
  int wait_ = 0;
  // Launch speed per unit of force, per ammunition kind, as measured from each kind's shots.
  std::vector<float> speed_per_force_;
  std::size_t next_cannon_ = 0;
};

}  // namespace bot
}  // namespace kb
