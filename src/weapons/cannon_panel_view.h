#pragma once
// How a cannon's panel looks from frame to frame, beside what the panel itself shows: the
// selected ammunition's icon, name and count on the ammunition button and the grid title, the
// chosen kind ringed in the grid and empty kinds dimmed, the fire buttons as the battle kind
// wants them (automatic fire on or off; in a turn battle one shot, ready or spent), the repair
// button in their place while the cannon is destroyed, and the aim marker stretched with the
// force.
#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Button;
class Image;
class Text;
class manejarcanomesconcanvaspropio;

class CannonPanelView : public Component {
 public:
  static constexpr int kKinds = 9;

  Ref<manejarcanomesconcanvaspropio> panel;
  // The ammunition button: the selected kind's icon and count; the grid's title names it.
  Ref<Image> ammo_icon;
  Ref<Text> ammo_count, grid_title;
  std::array<std::string, kKinds> icons, names;
  // The grid: each kind's button picture (dimmed when none is left) and its ring.
  std::array<Ref<Image>, kKinds> choice_images;
  std::array<Ref<GameObject>, kKinds> choice_rings;
  // Fire controls: the real-time pair, the turn-battle button, the repair row.
  Ref<GameObject> realtime_row, turn_row, repair_row;
  Ref<Image> fire_image, hold_image;
  Ref<Text> fire_label;
  std::string fire_text, firing_text;
  Ref<Button> turn_button;
  Ref<Text> turn_label;
  std::string ready_text, spent_text;
  Ref<GameObject> reload_row;  // the reload bar (real time only)
  Ref<Button> repair_button;
  Ref<Text> repair_status;  // destroyed, or why the repair cannot be paid
  std::string destroyed_text, needs_gold_text;
  std::string fallen_text;  // it fell off the castle: beyond repair
  // The aim marker, whose length follows the force.
  Ref<GameObject> marker;
  float marker_base = 0, marker_length = 0;  // its offset from the muzzle and its full length
  float marker_min = 0.35f;                  // its share of the full length at no force

  void on_frame() override;

 private:
  void show_ammunition(manejarcanomesconcanvaspropio& p);
  void show_fire(manejarcanomesconcanvaspropio& p);
  void show_marker(manejarcanomesconcanvaspropio& p);
};

}  // namespace kb
