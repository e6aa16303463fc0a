/*
 * Buttons only set flags or call the launcher; the frame step turns held flags into slider values,
 * and from those come the shown numbers and the barrel's angle. Automatic fire runs in the physics
 * step, where a countdown decides when the launcher gets the force slider's value. Both steps stop
 * while the barrel or launcher is unlinked or arre1 is false. Counts of special ammunition are
 * read from the game data object, and gold for repairs from the main canvas.
 */
#include "weapons/manejarcanomesconcanvaspropio.h"

#include <algorithm>
#include <cmath>

#include "battle/manejar_canvasprincipalprimero.h"
#include "damage/destrccioncanon.h"
#include "data/datos_sobre_juego.h"
#include "data/saturating.h"
#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "platform/audio/audio_source.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "weapons/angulo_canon1.h"
#include "weapons/instanciador_de_disparos_canon1.h"

namespace kb {

using M = manejarcanomesconcanvaspropio;
using Launcher = InstanciadorDeDisparosCanon1;

namespace {

void set_shown(const Ref<GameObject>& o, bool shown) {
  if (auto* g = o.get()) g->set_active(shown);
}

// Steps once per call, so a held button moves the slider at the frame rate. On a range that ends
// at 90, 89.8 with both held goes to 90 and then to 89.5.
void nudge(const Ref<Slider>& slider, bool up, bool down, float step) {
  auto* s = slider.get();
  if (!s) return;
  // Both held: the raise is clipped at the top of the range before the lowering applies.
  if (up) s->set_value(s->value() + step);
  if (down) s->set_value(s->value() - step);
}

// The value as the panel shows it: to `decimals` places (a dragged slider gives any real), with
// the chosen language's decimal mark.
void show_value(const Ref<Slider>& slider, const Ref<Text>& text, int decimals,
                std::string_view point = ".") {
  auto* s = slider.get();
  auto* t = text.get();
  if (!s || !t) return;
  const float k = decimals > 0 ? 10.0f : 1.0f;
  // With one decimal, 45.27 becomes 452.7, rounds to 453 and gives 45.3; with none, k is 1 and it
  // gives 45.
  std::string v = float_text(std::round(s->value() * k) / k);
  // A number printed without a point has nothing to replace and is shown as it is.
  if (const auto at = v.find('.'); at != std::string::npos) v.replace(at, 1, point);
  t->text = std::move(v);
}

}  // namespace

void M::on_create() {
  arre1 = true;
  seguroangulocanvas1 = segurofuerzacanvas1 = seguroarreglador1 = false;
  // An attrition battle sets the reload of the player's cannons.
  desgasteepisodios = world().find_with_tag(tags::kObjetodesgaste);
  // Only the reload length is replaced here; the running countdown is left alone, and outside an
  // attrition battle the default length stays.
  if (auto* o = desgasteepisodios.get()) {
    scridesgasteepisodios = o->get<creadordebatallasniveldedesgaste>();
    if (auto* b = scridesgasteepisodios.get())
      valordeTimercanon1 = static_cast<float>(b->tiempomirecargaponer);
  }
}

void M::on_start() {
  batallaturno = world().find_with_tag(tags::kBatallaturnos);
  if (batallaturno) seguroesbatallaturno = true;
  objetodatosdeljuego = world().find_with_tag(tags::kGameController);
  if (auto* o = objetodatosdeljuego.get()) {
    datossobrejuego = o->get<DatosSobreJuego>();
    if (datossobrejuego) show_counts();
  }
  audiomio = game_object().get<AudioSource>();
  // The main canvas is looked up two seconds later; until then manejarcanvas is empty and
  // reperarrcanon1 refuses.
  invoke<&M::actualizardeentradaorobatallah>(2.0);
  link_parts();
}

// Each flag records whether its component was found, and the frame and physics steps test the
// barrel and launcher flags before using either.
void M::link_parts() {
  if (auto* o = tobveracanon.get()) scriangulocanon1 = o->get<AnguloCanon1>();
  seguroangulocanvas1 = static_cast<bool>(scriangulocanon1);
  if (auto* o = disparadorinstanciadordebombasya.get()) instaciadordebolas = o->get<Launcher>();
  segurofuerzacanvas1 = static_cast<bool>(instaciadordebolas);
  // Linking again also cancels automatic fire, so the player has to switch it on anew.
  disparocanon1 = false;
  if (auto* o = objetocrecibedanosdecanon.get()) arreglador1 = o->get<DestrccionCanon>();
  seguroarreglador1 = static_cast<bool>(arreglador1);
}

void M::actualizardeentradaorobatallah() {
  objetocanvasprincipal = world().find_with_tag(tags::kCanvasbueno);
  if (auto* o = objetocanvasprincipal.get())
    manejarcanvas = o->get<manejarCanvasprincipalprimero>();
}

InstanciadorDeDisparosCanon1* M::launcher() const {
  return segurofuerzacanvas1 ? instaciadordebolas.get() : nullptr;
}

bool M::panel_open() const {
  auto* o = objetocanvascanonespart.get();
  return o && o->active();
}

// The position in this table must match the launcher's table of kinds. Entry 0 has no count text,
// so k = 0 gives nullptr, as does k at or above kKinds. A valid k gives the address of a member,
// whose own reference may still be empty.
Ref<Text>* M::count_text(int k) {
  Ref<Text>* texts[] = {nullptr,
                        &textonumerobombagrnn,
                        &textonumerobombatim,
                        &textonumerobombaTRIPLE,
                        &textonumerobombaquintuple,
                        &textonumerobombacombo,
                        &textonumerobombademolition,
                        &textonumerobombapenetrante,
                        &textonumerobombanuclear};
  return k >= 1 && k < Launcher::kKinds ? texts[k] : nullptr;
}

void M::show_counts() {
  const DatosSobreJuego* d = datossobrejuego.get();
  if (!d) return;
  // Starting at 1 and stopping before kKinds keeps count_text from returning nullptr, which is why
  // its result is used without a test. The table holds a pointer to member, applied here to the
  // game data object.
  for (int k = 1; k < Launcher::kKinds; ++k)
    if (auto* t = count_text(k)->get()) t->text = std::to_string(d->*Launcher::kinds()[k].count);
}

void M::select_tap() {
  auto& input = world().system<InputSystem>();
  if (!input.pointer_down()) return;
  // A press on an interface control belongs to the control, not to the cannon under it.
  if (world().system<UiSystem>().over_ui(input.pointer_position())) return;
  // Both lists are built anew for each press that gets past the interface test, even one that then
  // hits no cannon.
  coleccion = {};
  coleccionapuntadores = {};
  for (GameObject* o : world().find_all_with_tag(tags::kParacanvas)) coleccion.emplace_back(o);
  for (GameObject* o : world().find_all_with_tag(tags::kApuntadores))
    coleccionapuntadores.emplace_back(o);
  Camera* camera = world().system<RenderSystem>().main_camera();
  if (!camera) return;
  // The pointer is in screen coordinates and the tap shapes are in the world, so without a main
  // camera no cannon can be picked.
  const Vec2 at = camera->screen_to_world(input.pointer_position());
  TapShape* hit = TapShape::pick(world(), at, static_cast<std::uint32_t>(lsayuer));
  // Other cannons with this component test the same press, so only the one whose object was picked
  // goes on.
  if (!hit || &hit->game_object() != &game_object()) return;
  if (auto* a = audiomio.get()) a->play_one_shot(romper1, kClickVolume);
  set_shown(objetocanvascanonespart, true);
  set_shown(apuntadortovera, true);
  // This cannon's own panel is skipped by comparing references; without that test the loop would
  // hide the panel just opened.
  for (const auto& r : coleccion)
    if (auto* o = r.get();
        o && !(r == objetocanvascanonespart) && o->compare_tag(tags::kParacanvas))
      o->set_active(false);
  for (const auto& r : coleccionapuntadores)
    if (auto* o = r.get(); o && !(r == apuntadortovera) && o->compare_tag(tags::kApuntadores))
      o->set_active(false);
}

void M::on_frame() {
  // Taps are handled before the tests below, so a cannon out of action can still open its panel,
  // where the repair button is.
  select_tap();
  if (!seguroangulocanvas1 && !segurofuerzacanvas1 && !arre1) link_parts();
  if (!seguroangulocanvas1 || !segurofuerzacanvas1 || !arre1) return;
  // The held buttons are applied first, so the text and the barrel both use this frame's angle.
  nudge(sliderAngulocanon1, sumardemas1, restardemas1, kAngleStep);
  show_value(sliderAngulocanon1, textonumeroangul, 1, decimal_mark(world()));
  mandarangulo();
  nudge(sliderfuerzadisparocanon1, sumarfuerzacanon1, restarfuerzacanon1, kForceStep);
  show_value(sliderfuerzadisparocanon1, textonumerofuerza, 0);
  // The countdown keeps falling below zero while automatic fire is off, and the bar then rests at
  // its last value.
  if (auto* bar = slidertiempodedisparo.get(); bar && timercanon1 >= 0.0f)
    bar->set_value(timercanon1);
  show_counts();
}

void M::on_physics_step() {
  // Turn battles don't use the countdown: it stands still, and shots come straight from
  // fireautomaticcanon1.
  if (seguroesbatallaturno) return;
  if (!seguroangulocanvas1 || !segurofuerzacanvas1 || !arre1) return;
  // The countdown runs whether or not automatic fire is on, so a cannon that has waited long
  // enough fires on the first step after it is switched on. With a reload of 14 s and steps of
  // 0.02 s, shots are about 700 steps apart.
  timercanon1 -= world().time().fixed_delta_time();
  if (timercanon1 <= 0.0f && disparocanon1) {
    if (auto* l = instaciadordebolas.get())
      if (auto* force = sliderfuerzadisparocanon1.get()) l->CrearBolas(force->value());
    timercanon1 = valordeTimercanon1;
  }
}

void M::mandarangulo() {
  auto* barrel = scriangulocanon1.get();
  auto* angle = sliderAngulocanon1.get();
  if (barrel && angle) barrel->pasarvolar(angle->value());
}

void M::play_click() {
  if (auto* a = audiomio.get()) a->play_one_shot(romper1, kClickVolume);
}

// Besides closing the ammunition panel this plays the button sound, so handlers that call it need
// no sound of their own.
void M::quitarmunicion() {
  if (auto* a = audiomio.get()) a->play();
  set_shown(objetomunicion, false);
}

// Press and release come as two calls: this one sets the flag that nudge reads each frame, and
// pararsumarcanon1 clears it. Until the release arrives the slider keeps moving. The other three
// pairs work the same way.
void M::sumarmascanon1() {
  sumardemas1 = true;
  play_click();
  quitarmunicion();
}
void M::pararsumarcanon1() {
  sumardemas1 = false;
  quitarmunicion();
}
void M::restermascanon1() {
  restardemas1 = true;
  play_click();
  quitarmunicion();
}
void M::pararrestarcanon1() {
  restardemas1 = false;
  quitarmunicion();
}
void M::Sumarfuerzacanon1() {
  sumarfuerzacanon1 = true;
  play_click();
  quitarmunicion();
}
void M::Pararsumarfuerzacanon1() {
  sumarfuerzacanon1 = false;
  quitarmunicion();
}
void M::RestarFuerzacanon1() {
  restarfuerzacanon1 = true;
  play_click();
  quitarmunicion();
}
void M::Pararrestarfuerzacanon1() {
  restarfuerzacanon1 = false;
  quitarmunicion();
}

void M::fireautomaticcanon1() {
  if (!seguroesbatallaturno) {
    disparocanon1 = true;
  } else if (disparoturnomio && arre1) {
    if (auto* l = instaciadordebolas.get())
      if (auto* force = sliderfuerzadisparocanon1.get()) l->CrearBolas(force->value());
    // The turn's shot is used up by the press, so a second press in the same turn does nothing
    // until disparoturnomio is set again.
    disparoturnomio = false;
  }
  quitarmunicion();  // the button sound, and the ammunition panel closes in every case
}

void M::firemanualcanon1() {
  // Only the automatic flag is cleared; the countdown goes on, so loading continues while fire is
  // off.
  disparocanon1 = false;
  quitarmunicion();
}

void M::restaurartimecanon1() {
  timercanon1 = valordeTimercanon1;
}

void M::ponermuniciones() {
  if (auto* a = audiomio.get()) a->play();
  // The launcher is updated before the panel is toggled.
  if (auto* l = instaciadordebolas.get()) l->actualizartiempobombas();
  // The object's own active flag is toggled, not the state it gets from its parents.
  if (auto* o = objetomunicion.get()) o->set_active(!o->active_self());
}

void M::choose(int k) {
  auto* l = instaciadordebolas.get();
  const auto& kind = Launcher::kinds()[static_cast<std::size_t>(k)];
  // A kind without a count pointer can be chosen without limit. For the others the stock is only
  // tested here, not reduced: 0 refuses, 1 passes.
  if (kind.count) {
    const DatosSobreJuego* d = datossobrejuego.get();
    if (!d || d->*kind.count <= 0) return;  // nothing at all: no sound, the panel stays
  }
  quitarmunicion();
  if (l) (l->*kind.select)();
}

// The choice buttons pass fixed positions in the launcher's table, the same ones count_text uses:
// 4 is the quintuple kind in both. Reordering that table means changing these numbers too.
void M::Ponerbomba1() {
  choose(0);
}
void M::Ponerbomba2() {
  choose(1);
}
void M::Ponerbomba3() {
  choose(2);
}
void M::Ponerbomba4() {
  choose(3);
}
void M::Ponerbombaquintuple() {
  choose(4);
}
void M::Ponerbombacombo() {
  choose(5);
}
void M::Ponerbombademolition() {
  choose(6);
}
void M::Ponerbombapenetrante() {
  choose(7);
}
void M::Ponerbombanuclear() {
  choose(8);
}

void M::reperarrcanon1() {
  auto* c = manejarcanvas.get();
  auto* damage = arreglador1.get();
  // Every test comes before the first change, so a refused repair costs nothing and makes no
  // sound. With a price of 200, 199 gold is refused and 200 leaves 0.
  if (!c || !damage || c->oroakibatalla < kRepairPrice || !damage->estadestruido ||
      damage->repair_refused())
    return;
  quitarmunicion();
  damage->restours();
  // The repaired cannon waits 8 s instead of the full reload length.
  timercanon1 = kReloadAfterRepair;
  sat_sub_from(c->oroakibatalla, kRepairPrice);
  // The gold display is refreshed after the subtraction so that it shows the new amount.
  c->actualizarorobatalla();
  if (auto* l = instaciadordebolas.get()) l->ponbomba1();
}

void M::quitarcanonesbotontransparente() {
  quitarmunicion();
  set_shown(objetocanvascanonespart, false);
  set_shown(apuntadortovera, false);
  // Unlike select_tap, this spares no panel: everything found under the two tags is hidden,
  // whichever cannon it belongs to.
  for (GameObject* o : world().find_all_with_tag(tags::kParacanvas)) o->set_active(false);
  for (GameObject* o : world().find_all_with_tag(tags::kApuntadores)) o->set_active(false);
}

}  // namespace kb
