#pragma once
// The guided first battle: an ordinary individual battle against one small enemy castle, with a
// guide that teaches by doing. Each step names one thing to do, points at it with an arrow and
// moves on when the player has really done it, as the cannon's panel, its launcher and the
// camera show it: open the cannon's panel, aim, set the force, fire, choose a special bomb and
// fire it, zoom, pan. The enemy holds its fire until the player has fired a few shots. Skip (the
// button, or Escape) leaves for the main menu at any step; at the end the battle plays on.
//
// The special bomb of the lesson is lent when the player has none: the unit is taken back when
// the guide ends, so the lesson costs and gives nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Button;
class DatosSobreJuego;
class InstanciadorDeDisparosCanon1;
class Text;
class manejarCanvasprincipalprimero;
class manejarcanomesconcanvaspropio;
class nuevoinstanciador;

class GuidedBattle : public Component {
 public:
  enum class Step { Waiting, OpenPanel, Angle, Force, Fire, Ammo, Special, Zoom, Pan, Done, Over };
  static constexpr int kSteps = 8;  // the steps the player does, OpenPanel .. Pan
  static constexpr int kShotsBeforeEnemyFires = 3;
  static constexpr float kAngleChange = 5.0f;    // degrees
  static constexpr float kForceChange = 100.0f;  // of the force slider's 0 .. 2500
  static constexpr float kZoomChange = 2.5f;     // orthographic size, with two fingers down
  static constexpr float kPanChange = 5.0f;      // camera x, with one finger down
  static constexpr float kCannonReload = 6.0f;   // the lesson's cannons reload faster
  static constexpr int kLessonKind = 3;          // the triple bomb, in the launcher's order

  // --- the guide's interface (set by the scene)
  Ref<GameObject> canvas;     // all of it
  Ref<GameObject> card;       // the step's prompt
  Ref<Text> counter;          // "2 / 8"
  Ref<Text> prompt;           // what to do
  Ref<Text> keys;             // the keyboard or mouse way to do it
  Ref<GameObject> arrow;      // points down at the thing to touch
  Ref<GameObject> pinch;      // two fingers spreading, for the zoom
  Ref<GameObject> pan;        // a finger sliding, for the pan
  Ref<GameObject> done_card;  // the last word, with the play-on button
  Ref<Button> skip_button, play_on_button;

  Step step() const { return step_; }
  bool enemy_held() const { return holding_; }
  bool lent_bomb() const { return lent_; }

  void skip();     // the Skip button and Escape: to the main menu
  void play_on();  // the last card's button: the guide steps aside

  void on_start() override;
  void on_frame() override;
  void on_destroy() override;

  KB_METHODS(GuidedBattle, {"skip", &GuidedBattle::skip}, {"play_on", &GuidedBattle::play_on})

 private:
  using Panel = manejarcanomesconcanvaspropio;
  void find_weapons();
  Panel* open_panel() const;
  Panel* working_cannon() const;  // the first cannon in action
  void go(Step s);
  void watch_shots();
  void advance();
  void hold_enemy();
  void give_back_bomb();
  void show();
  // Where the arrow's tip goes (reference pixels of the guide's canvas), or nothing; sideways:
  // pointing right at it from its left.
  bool target(Vec2* at, bool* sideways);

  Step step_ = Step::Waiting;
  std::vector<Ref<Panel>> panels_;
  std::vector<Ref<InstanciadorDeDisparosCanon1>> launchers_;
  std::vector<int> kinds_before_, shots_before_;  // each launcher's, last frame
  std::vector<Ref<nuevoinstanciador>> enemy_;
  Ref<DatosSobreJuego> store_;
  Ref<manejarCanvasprincipalprimero> controller_;  // the battle's, to see it end
  Ref<Panel> watched_;                             // the panel the step's start values came from
  float start_value_ = 0;
  int shots_ = 0, special_shots_ = 0, shots_at_step_ = 0;
  float camera_size_ = 0, camera_x_ = 0, moved_ = 0;
  bool holding_ = true, lent_ = false, still_ = false, one_button_ = false;
  double clock_ = 0;
  int search_frames_ = 0;
};

}  // namespace kb
