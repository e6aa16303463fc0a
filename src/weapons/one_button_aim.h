#pragma once
// Aiming by taps alone, for players who cannot drag (a setting): with a cannon's panel open, the
// Aim button (or Space) sets the barrel sweeping up and down its range; a tap anywhere (or Space
// again) stops it there and sets the force bar sweeping; the next tap stops the force and the
// shot goes: at once in a turn battle while the cannon has its shot, with the automatic fire in
// real time (which fires as soon as the cannon has reloaded, as the fire button does). It moves
// the panel's own sliders and fires through the panel's own fire button's method, so every rule
// of the panel holds. It rides on the battle controller's object, is still while the battle is
// paused or over, and shows nothing while the setting is off.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Button;
class Text;
class manejarcanomesconcanvaspropio;

class OneButtonAim : public Component {
 public:
  enum class Phase { Idle, Angle, Force };
  // Seconds the sweep takes from one end of its range to the other: slow enough to stop it
  // where one means to.
  static constexpr float kSweepSeconds = 2.5f;

  bool activo = false;  // the setting, read as the battle starts
  // The interface (set by the content): the canvas, the button and its label, the hint above.
  Ref<GameObject> lienzo;
  Ref<Button> boton;
  Ref<Text> etiqueta, pista;
  // The label and hint of each phase (set by the content, from the string table).
  std::string textos[3], pistas[3];

  Phase phase() const { return phase_; }
  // The button (and Space, and a tap on the field while sweeping): the next phase.
  void pulsar();

  void on_start() override;
  void on_frame() override;

  KB_METHODS(OneButtonAim, {"pulsar", &OneButtonAim::pulsar})

 private:
  manejarcanomesconcanvaspropio* open_panel() const;
  void sweep(manejarcanomesconcanvaspropio& m, float dt);
  void show(bool shown);

  Phase phase_ = Phase::Idle;
  Ref<manejarcanomesconcanvaspropio> panel_;  // the panel the sweep runs on
  float direction_ = 1.0f;
  bool pressed_this_frame_ = false;
};

}  // namespace kb
