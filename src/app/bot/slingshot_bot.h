#pragma once
// The bot's slingshot and shield hand. It plays as a person does, through finger events only:
// it presses on the loaded projectile, drags it back along the line opposite to the throw it
// wants, holds a moment and lets go; it learns from each throw how fast the bands throw per
// unit of pull, and searches the pull for the enemy soldier nearest the front from where its
// throws come down. When the shield is charged and the battle gold allows it, it taps the
// generator and then the panel's buy button. It waits while the cannon hand is busy, and keeps
// the cannon hand waiting while its finger is down.
#include <optional>

#include "app/bot/aim_search.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class instanciadordtirachinas;
class lanzartirachinas;

namespace bot {

class SlingshotBot : public Component {
 public:
  static constexpr long long kFinger = 4343;
  float angle = 45.0f;  // degrees of the throw
  int drag_frames = 14;

  int throws = 0;
  int shields_bought = 0;
  // Launch speed per unit of pull, as measured (0: not yet).
  float speed_per_pull = 0;

  void on_frame() override;

 private:
  struct Throw {
    Ref<GameObject> shot;
    float speed = 0, pull = 0;
    bool measured = false;
    ShotPath path;
    Vec2 velocity{};
    int frames = 0;
  };
  // Where the camera shows that point; false when off the screen's safe area (or, for a press,
  // on an interface control: a drag may end over one, it only has to begin in the field).
  bool screen_point(Vec2 world_point, Vec2& screen, bool press = true) const;
  void follow();
  void landed();
  bool start_drag();
  bool shield();
  void finger_steps();

  AimSearch search_{0.0f, 1e6f};
  Ref<GameObject> target_;
  Vec2 target_at_{};
  std::optional<Throw> flying_;
  // The drag under way: its screen points and the frame it is at.
  Vec2 from_{}, to_{};
  int step_ = -1;
  int wait_ = 0;
  int shield_step_ = -1;
};

}  // namespace bot
}  // namespace kb
