/*
 * Copies the node's open flag and stars out of the game data store, draws them, and turns a tap
 * into a battle through two delayed calls. on_start finds the store and schedules
 * actualizarprogreso; until that has run, seguro keeps its default of false and on_frame ignores
 * presses. A tap writes the chosen level to the store before it schedules BotonEscenamision1, so
 * the choice is in place when the scene changes.
 */
#include "menus/controladormenucampana1.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_rules.h"
#include "data/activarpanelloading.h"
#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_system.h"

namespace kb {

using C = controladormenucampana1;

void C::on_start() {
  objetoload = world().find_with_tag(tags::kObjetoloading);
  if (auto* o = objetoload.get()) activarcanvas = o->get<Activarpanelloading>();
  audiomio = game_object().get<AudioSource>();
  if (auto* a = audiomio.get()) a->play_on_start = false;
  numerosiguientenivel = esteniveles + 1;
  objeto = world().find_with_tag(tags::kGameController);
  if (auto* o = objeto.get()) datossobre = o->get<DatosSobreJuego>();
  if (auto* d = datossobre.get()) {
    if (const LevelFlags* open = battle_rules::open_levels(*d, estaligaes)) listadeniveles = *open;
    if (auto* stars = battle_rules::league(*d, estaligaes).stars) listapuntos = *stars;
    // Without a store this is not scheduled, so seguro stays false and the node does not answer
    // taps.
    invoke<&C::actualizarprogreso>(0.5);
  }
  for (const auto& r : {izquierda, centro, derecha})
    if (auto* s = r.get()) s->sorting_order = kStarOrder;
}

void C::actualizarprogreso() {
  // Read again now: the arrays are the store's, whatever happened since the map opened.
  if (auto* d = datossobre.get()) {
    if (const LevelFlags* open = battle_rules::open_levels(*d, estaligaes)) listadeniveles = *open;
    if (auto* stars = battle_rules::league(*d, estaligaes).stars) listapuntos = *stars;
    // The slot is the level alone, not the league: level 4 puts its x in slot 4.
    d->posiciocamaraliga1.set(esteniveles, transform().position().x);
  }
  seguro = listadeniveles.get(esteniveles);
  numerodeestrellas = listapuntos.get(esteniveles);
  // Only an open level changes these pictures; a locked one leaves them in the state they already
  // had.
  if (seguro) {
    if (auto* l = dibujocandado.get()) l->set_active(false);
    if (auto* o = star_outlines.get()) o->set_active(true);
  }
  auto show = [](const Ref<GameObject>& star, bool on) {
    if (auto* s = star.get()) s->set_active(on);
  };
  // With 2 stars the left and centre ones show and the right one is hidden. A count outside 0..3
  // leaves all three as they were.
  if (numerodeestrellas >= 0 && numerodeestrellas <= 3) {
    show(estrellaizquierda, numerodeestrellas >= 1);
    show(estrellacentro, numerodeestrellas >= 2);
    show(estrellderecha, numerodeestrellas >= 3);
  }
}

namespace {
constexpr float kPressSeconds = 0.3f;
constexpr float kPressGrowth = 0.18f;  // share the node grows by at the height of its pop
}  // namespace

// The timer runs from 0.3 down to 0 and t is the share elapsed: with 0.15 left, t is 0.5, the sine
// is 1 and the scale peaks at 1.18. The last step sets exactly 1. The scale is absolute, so the
// node is taken to rest at 1.
void C::animate_press() {
  if (press_left_ <= 0.0f) return;
  press_left_ = std::max(0.0f, press_left_ - world().time().delta_time());
  const float t = 1.0f - press_left_ / kPressSeconds;
  const float s = press_left_ > 0.0f ? 1.0f + kPressGrowth * std::sin(kPi * t) : 1.0f;
  game_object().transform().set_local_scale({s, s});
}

void C::on_frame() {
  animate_press();
  auto& input = world().system<InputSystem>();
  if (!input.pointer_down() || !seguro) return;
  // A press on the map's interface (its bar and buttons) is not a tap on the map.
  if (world().system<UiSystem>().over_ui(input.pointer_position())) return;
  Camera* camera = world().system<RenderSystem>().main_camera();
  if (!camera) return;
  TapShape* hit = TapShape::pick(world(), camera->screen_to_world(input.pointer_position()));
  // Each node tests the same press; only the owner of the picked shape goes on.
  if (!hit || &hit->game_object() != &game_object()) return;
  if (auto* a = audiomio.get()) a->play();
  press_left_ = kPressSeconds;
  if (auto* d = datossobre.get()) {
    d->seleccionarnivelahora(esteniveles, numerosiguientenivel, estaligaes);
    d->numerorepetirounds = cuantosroundshay;
    d->esbatallacontiempoes = esbatatiempo1y0noesbatiempo;
  }
  // Half a second leaves room for the 0.3 second pop to finish before the scene changes.
  invoke<&C::BotonEscenamision1>(0.5);
}

void C::BotonEscenamision1() {
  if (auto* l = activarcanvas.get()) l->ponerloading();
  const char* scene = battle_rules::league_battle_scene(estaligaes);
  if (!scene) {
    log_warn("league map: a level node of league ", estaligaes, " has no battle to load");
    return;
  }
  world().load_scene(scene);
}

}  // namespace kb
