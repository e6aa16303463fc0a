#pragma once
// A reward pop-up: the gold an enemy piece or soldier paid, written where it fell, rising and
// fading for a moment. The text lives on one shared interface canvas of the battle and follows
// its point of the field on screen, so it stays sharp at any zoom. A blast that breaks many
// pieces at once would stack their pop-ups into an unreadable heap: a new pop-up close to one
// still showing takes it over and shows the sum ("+5" and "+10" become "+15"), and no more than
// a handful show at a time (beyond that the nearest is taken over, wherever it is).
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace kb {

class RewardPopup : public Component {
 public:
  static constexpr const char* kCanvasName = "CanvasPremios";

  static constexpr float kMergeDistance = 3.0f;  // world units
  static constexpr int kMostShown = 8;

  std::string text = "+5";  // "+N" pop-ups add up; any other text stands alone
  Color color = Color::hex(0xF2B705);
  float font_size = 46.0f;
  float rise = 1.5f;      // world units per second
  float lifetime = 1.3f;  // seconds

  void on_start() override;
  void on_frame() override;
  void on_destroy() override;

  // The gold this pop-up shows, 0 for a text that is not "+N".
  long long amount() const { return amount_; }

 private:
  void place();
  Vec2 shown_at() const { return start_ + Vec2{0, rise * age_}; }
  // Takes over the nearest pop-up still showing when it is close or too many show.
  void take_over_a_neighbour();
  Ref<GameObject> label_;
  long long amount_ = 0;
  Vec2 start_{};
  float age_ = 0;
};

}  // namespace kb
