#include "weapons/one_button_aim.h"

#include "battle/manejar_canvasprincipalprimero.h"
#include "data/player_settings.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb {

using M = manejarcanomesconcanvaspropio;

void OneButtonAim::on_start() {
  activo = one_button_aim(world());
  show(false);
}

M* OneButtonAim::open_panel() const {
  for (GameObject* o : world().find_all_with_tag(tags::kCanon1))
    if (auto* m = o->get<M>(); m && m->panel_open()) return m;
  return nullptr;
}

void OneButtonAim::show(bool shown) {
  if (auto* o = lienzo.get(); o && o->active_self() != shown) o->set_active(shown);
}

void OneButtonAim::pulsar() {
  M* m = panel_.get();
  if (!activo || !m || !m->arre1) return;
  if (world().time().scale() <= 0.0) return;
  pressed_this_frame_ = true;
  switch (phase_) {
    case Phase::Idle: {
      // The sweep sets off towards the far end of the range from where the barrel is.
      const Slider* s = m->sliderAngulocanon1.get();
      direction_ = s && s->normalized_value() > 0.5f ? -1.0f : 1.0f;
      phase_ = Phase::Angle;
      break;
    }
    case Phase::Angle: {
      const Slider* s = m->sliderfuerzadisparocanon1.get();
      direction_ = s && s->normalized_value() > 0.5f ? -1.0f : 1.0f;
      phase_ = Phase::Force;
      break;
    }
    case Phase::Force:
      phase_ = Phase::Idle;
      // The panel's fire button: the turn's shot, or the automatic fire in real time (left on
      // when it already is: the next shot takes the new aim).
      if (m->seguroesbatallaturno || !m->disparocanon1)
        m->fireautomaticcanon1();
      else
        m->quitarmunicion();  // its click, and the ammunition grid out of the way
      return;
  }
  m->quitarmunicion();
}

void OneButtonAim::sweep(M& m, float dt) {
  Slider* s =
      phase_ == Phase::Angle ? m.sliderAngulocanon1.get() : m.sliderfuerzadisparocanon1.get();
  if (!s || s->max_value <= s->min_value) return;
  const float range = s->max_value - s->min_value;
  float v = s->value() + direction_ * range * dt / kSweepSeconds;
  // Back and forth between the ends.
  if (v >= s->max_value) {
    v = s->max_value;
    direction_ = -1.0f;
  } else if (v <= s->min_value) {
    v = s->min_value;
    direction_ = 1.0f;
  }
  s->set_value(v);
  // The barrel follows in this frame, whichever of the two ran first.
  if (phase_ == Phase::Angle) m.mandarangulo();
}

void OneButtonAim::on_frame() {
  if (!activo) return;
  pressed_this_frame_ = false;
  M* m = open_panel();
  const auto* c = game_object().get<manejarCanvasprincipalprimero>();
  const bool over = c && (c->hemosganadogt || c->hemosperdidoogt || c->seguroquitartodoscanvas);
  if (!m || !m->arre1 || over) {
    phase_ = Phase::Idle;
    panel_ = {};
    show(false);
    return;
  }
  if (panel_.get() != m) {
    panel_ = Ref<M>(m);
    phase_ = Phase::Idle;
  }
  show(true);
  if (world().time().scale() > 0.0) {
    const InputSystem& in = world().system<InputSystem>();
    // Space, or while sweeping a tap anywhere off the interface (the button takes its own).
    const bool tap = phase_ != Phase::Idle && in.pointer_down() &&
                     !world().system<UiSystem>().over_ui(in.pointer_position());
    if (in.key_pressed(Key::Space) || tap) pulsar();
    if (phase_ != Phase::Idle && !pressed_this_frame_)
      sweep(*m, static_cast<float>(world().time().delta));
  }
  const int k = static_cast<int>(phase_);
  if (auto* t = etiqueta.get()) t->text = textos[k];
  if (auto* t = pista.get()) t->text = pistas[k];
}

}  // namespace kb
