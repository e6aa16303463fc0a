/*
 * Closes a loop between aiming and firing. first_aim sets a starting power and angle and schedules
 * crearAnguloyPower, which corrects the aim from the last shot's position or starts afresh, then
 * chooses the next kind. CrearBolas launches with that state, and fire schedules the next pass,
 * while on_frame keeps bk on the shot in flight. on_physics_step runs the countdowns; in a turn
 * battle turnodisparo times the shot instead, and answers_owed_ ties each scheduled shot to one
 * answer.
 */
#include "weapons/nuevoinstanciador.h"

#include <cmath>

#include "battle/manejar_canvasprincipalprimero.h"
#include "data/vocabulary.h"
#include "levels/batalladedesgasteenniveless.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "levels/game_maneger_crearbatalla.h"
#include "levels/gamemagerdenivele.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "weapons/angulodel_canonenemigo.h"

namespace kb {

using N = nuevoinstanciador;

namespace {

// The power step per unit of miss, for a shot that went past the soldier and for one that fell
// short: the short side has finer bands below 20.
float too_far_factor(float m) {
  // The factor multiplies the miss itself, so steps grow faster than the miss: 10 units past gives
  // 4 * 10 = 40 of power, 20 units gives 5 * 20 = 100. Below 0.1 the aim is left alone.
  if (m >= 40) return 7;
  if (m >= 30) return 6;
  if (m >= 20) return 5;
  if (m >= 2) return 4;
  if (m >= 0.1f) return 1;
  return 0;
}

float short_factor(float m) {
  if (m >= 30) return m >= 40 ? 7 : 6;
  if (m >= 20) return 6;
  if (m >= 8) return 5;
  if (m >= 4) return 4;
  if (m >= 2) return 3;
  if (m >= 0.1f) return 1;
  return 0;
}

}  // namespace

void N::on_create() {
  grande = haymontana = seguredisparoalternatibo = false;
  timer = valorTimer6;
  if (auto* barrel = angulocanon.get()) scripangulo = barrel->get<AngulodelCanonenemigo>();
}

void N::on_start() {
  // Settled before tiempodeapuntarcanones runs below, since the patience range depends on the
  // battle type.
  if (world().find_with_tag(tags::kBatallaturnos)) {
    seguroesbatallaturno = true;
    invoke<&N::actualizardeentradaorobatallah>(2.2);
  }
  contadoraorro = 10;
  miaudio = game_object().get<AudioSource>();
  tiempoapuntando = 135;
  tiempodeapuntarcanones();
  actualizar3();
  // The mountain search at 1.3 s must come before veresto at kFirstAim (2 s), which reads
  // haymontana to choose the flat or steep preset.
  invoke<&N::actualizarmont>(1.3);
  bomba1 = true;
  // The order matters: the league's values are applied second and replace whatever the first call
  // found or drew.
  actualizadificultad();
  actuadificultadepisodios();
  invoke<&N::veresto>(kFirstAim);
}

void N::actualizardeentradaorobatallah() {
  if (GameObject* o = world().find_with_tag(tags::kCanvasbueno))
    manejarcanvas = o->get<manejarCanvasprincipalprimero>();
}

void N::actualizarmont() {
  for (GameObject* m : world().find_all_with_tag(tags::kMontanaobstaculo))
    if (m->transform().position().x < kMountainX) haymontana = true;
}

void N::tiempodeapuntarcanones() {
  Random& r = world().random();
  timercontador = seguroesbatallaturno ? static_cast<float>(r.range_int(120, 199))
                                       : r.range_float(86.0f, tiempoapuntando);
}

// One soldier is taken as is; of two, the second is chosen on rolls 51 to 99. From three on the
// draw is even, but with more than six only the first six in the list can be chosen.
void N::actualizar3() {
  soldados.clear();
  for (GameObject* s : world().find_all_with_tag(tags::kSoldadonuestro)) soldados.emplace_back(s);
  const int n = static_cast<int>(soldados.size());
  longitus = n;
  if (n == 0) return;  // the previous target stays
  Random& r = world().random();
  int pick = 0;
  if (n == 2)
    pick = r.range_int(0, 99) > 50 ? 1 : 0;
  else if (n >= 3)
    pick = r.range_int(0, (n <= 5 ? n : 6) - 1);
  posicionsoldadoam = soldados[static_cast<std::size_t>(pick)];
}

// The sources are tried in turn and a later one overwrites an earlier one, so the individual
// battle's builder wins over both level managers.
void N::actualizadificultad() {
  bool found = false;
  if (GameObject* o = world().find_with_tag(tags::kGamemanajerdenivlleparabombas))
    if (auto* level = o->get<gamemagerdenivele>()) {
      refecabar = level;
      porcentajedificultadentre0y100 = level->porcentajedifucultadbombasentr0y100;
      valorTimer6 = static_cast<float>(level->segundosquetardaenrecargarelcanonentrew9y15);
      timer = valorTimer6;
      segurdificultad = found = true;
    }
  if (GameObject* o = world().find_with_tag(tags::kObjetodesgastedeniveles))
    if (auto* level = o->get<batalladedesgasteenniveless>()) {
      refecabarnivel = level;
      porcentajedificultadentre0y100 = level->porcentagebombasgranennivele0a100;
      valorTimer6 = static_cast<float>(level->tiemporecarganivel9a15);
      timer = valorTimer6;
      segurdificultad = found = true;
    }
  if (GameObject* o = world().find_with_tag(tags::kIndividibata))
    if (auto* builder = o->get<gameManegerCrearbatalla>()) {
      batallaindividual = builder;
      porcentajedificultadentre0y100 = builder->porcentbombasindividual;
      // The builder may give the difficulty's own reload; otherwise the cannon keeps its own.
      if (builder->enemy_reload_seconds > 0) timer = valorTimer6 = builder->enemy_reload_seconds;
      segurdificultad = found = true;
    }
  if (found) return;
  // No source: a random enemy. The reload countdown keeps its first value.
  Random& r = world().random();
  // The second roll is made only if the first fails: about 41% of enemies get 35 to 49, about 30%
  // get 45 to 64 and the remaining 29% get 70 to 89.
  if (r.range_int(0, 99) <= 40)
    porcentajedificultadentre0y100 = r.range_int(35, 49);
  else if (r.range_int(0, 99) <= 50)
    porcentajedificultadentre0y100 = r.range_int(45, 64);
  else
    porcentajedificultadentre0y100 = r.range_int(70, 89);
  valorTimer6 = static_cast<float>(r.range_int(8, 12));
}

void N::actuadificultadepisodios() {
  GameObject* o = world().find_with_tag(tags::kObjetodesgaste);
  auto* league = o ? o->get<creadordebatallasniveldedesgaste>() : nullptr;
  if (!league) return;
  scridesgasteepisodios = league;
  valorTimer6 = static_cast<float>(league->tiemporecargaponer);
  timer = valorTimer6;
  Random& r = world().random();
  if (r.range_int(0, 99) <= 40)
    porcentajedificultadentre0y100 = r.range_int(40, 59);
  else if (r.range_int(0, 99) <= 50)
    porcentajedificultadentre0y100 = r.range_int(58, 74);
  else
    porcentajedificultadentre0y100 = r.range_int(76, 89);
  segurdificultad = true;
}

// --- the first aim, from the launcher's place on the field

void N::veresto() {
  first_aim(haymontana);
}

void N::ahora() {
  first_aim(false);
}

void N::ahoramonta() {
  first_aim(true);
}

// Power is negative, so a lower number is a stronger shot. The ranges step up with the launcher's
// x because a cannon further back has more ground to cover.
void N::first_aim(bool mountain) {
  seguredisparoalternatibo = true;
  invoke<&N::crearAnguloyPower>(kFirstPass);
  Random& r = world().random();
  auto* barrel = scripangulo.get();
  const float x = transform().position().x;
  if (mountain) {
    if (barrel) barrel->calcula1();
    power = r.range_float(-1100.0f, -950.0f);
  } else {
    if (barrel) barrel->calcular();
    power = r.range_float(-1000.0f, -850.0f);
  }
  if (mountain ? x > kFarX : x >= kFarX) {
    power = mountain ? r.range_float(-1250.0f, -1150.0f) : r.range_float(-1150.0f, -1100.0f);
    if (auto* b = scripangulo.get()) b->sumaranglaser();
  }
  // Adds to the step above: a launcher at x = 100 passes both tests, so sumaranglaser is called
  // twice and the last power drawn stands.
  if (x > kFarthestX) {
    power = r.range_float(-1400.0f, -1250.0f);
    if (auto* b = scripangulo.get()) b->sumaranglaser();
  }
}

// --- following the shot, correcting, choosing the next kind

void N::on_frame() {
  // Once the shot is gone the reference yields null and bk keeps its last position, which the next
  // pass takes as the point of impact.
  if (auto* shot = posicionbo1.get()) bk = shot->game_object().transform().position();
}

void N::crearAnguloyPower() {
  Random& r = world().random();
  ma = static_cast<float>(r.range_int(0, 99));
  // Correction needs both remaining patience and a target; lacking either, the other branch runs.
  if (!grande && posicionsoldadoam) {
    manejerposicion();
  } else {
    // A fresh start: a new angle (the power stays), new patience, a new soldier.
    if (auto* barrel = scripangulo.get()) {
      if (haymontana)
        barrel->sumarangl1();
      else if (r.range_int(0, 9) < 3)
        barrel->calcula1();
      else
        barrel->calcular();
    }
    // Patience must be renewed along with clearing grande, because on_physics_step sets grande
    // again while timercontador is at or below zero.
    tiempodeapuntarcanones();
    grande = false;
    actualizar3();
  }
  choose_kind();
}

void N::choose_kind() {
  Random& r = world().random();
  bool special = false;
  // Below 30 s of patience the special shot is a chance, 76 rolls in 100 in a turn battle and 46
  // otherwise; at 15 s or less it is certain.
  if (timercontador < 30.0f && r.range_int(0, 99) <= (seguroesbatallaturno ? 75 : 45)) {
    select_kind(3);
    special = true;
  }
  if (timercontador <= 15.0f) {
    select_kind(3);
    return;
  }
  if (special) return;
  // With a difficulty of 40, rolls 41 to 99 give kind 1; the other 41 in 100 are shared evenly
  // between kinds 2 and 4.
  if (ma > static_cast<float>(porcentajedificultadentre0y100)) {
    select_kind(1);
    return;
  }
  select_kind(r.range_int(0, 199) < 100 ? 2 : 4);
}

void N::manejerposicion() {
  if (GameObject* target = posicionsoldadoam.get()) {
    // Shots fly towards lower x, so an impact left of the soldier went too far. With the soldier
    // at -20 and power -1000, an impact at -30 gives -1000 + 4 * 10 = -960, and one at -10 gives
    // -1000 - 5 * 10 = -1050. The limit is tested before the step, so one step may carry the power
    // below kShortLimit.
    const float t = target->transform().position().x;
    const float b = bk.x;
    const float m = std::fabs(t - b);
    if (b < t)
      power += too_far_factor(m) * m;
    else if (b > t && power >= kShortLimit)
      power -= short_factor(m) * m;
  }
  medirnuevo();
}

// Runs after the proportional correction and may replace its result: in these special cases a
// fixed power is set, whatever the miss was.
void N::medirnuevo() {
  const float x = transform().position().x;
  magnitud2 = std::fabs(x - bk.x);
  auto* barrel = scripangulo.get();
  if (magnitud2 <= kOwnGround) {
    // It came down at home: steep and strong.
    power = -1150.0f;
    if (barrel) barrel->sumarangnuevo();
  } else if (haymontana && bk.x > -2.0f) {
    // It did not get over the mountain.
    if (x >= kFarX) {
      if (barrel) barrel->sumarangl1();
      power = -1290.0f;
    } else {
      if (barrel) barrel->sumarangl12();
      power = -1180.0f;
    }
  }
}

void N::select_kind(int kind) {
  bomba1 = kind == 1;
  bomba2 = kind == 2;
  bomba3 = kind == 3;
  bomba4 = kind == 4;
}

// Zero means no kind is selected, and CrearBolas then falls back to projectile1.
int N::selected_kind() const {
  if (bomba1) return 1;
  if (bomba2) return 2;
  if (bomba3) return 3;
  if (bomba4) return 4;
  return 0;
}

// --- firing

void N::CrearBolas() {
  if (!estadestruidocanon) {
    const std::string* kinds[4] = {&projectile1, &projectile2, &projectile3, &projectile4};
    const int k = selected_kind();
    fire(k >= 1 ? *kinds[k - 1] : projectile1);
  }
  // A destroyed cannon fires nothing, and still answers its turn so that the turn goes on.
  answer_turn();
}

void N::fire(const std::string& kind) {
  // The reload restarts before the spawn, so even a launch that yields no object waits a full
  // reload before the next attempt.
  timer = valorTimer6;
  const Transform& muzzle = transform();
  GameObject* shot =
      kind.empty() ? nullptr : world().spawn(kind, muzzle.position(), muzzle.rotation());
  if (!shot) return;
  auto* body = shot->get<Rigidbody>();
  // A power that has drifted to NaN would launch nothing sensible; such a shot is not pushed.
  if (body && std::isfinite(power)) body->add_force(muzzle.right() * (power * kForceFactor));
  if (!particulashumo.empty()) world().spawn(particulashumo, muzzle.position(), muzzle.rotation());
  if (auto* a = miaudio.get()) a->play();
  contadoraorro = 9;
  posicionbo1 = body;
  ++shots_fired;
  invoke<&N::crearAnguloyPower>(kPassAfterShot);
}

void N::turnodisparo() {
  if (!segurturno1dispar) return;
  Random& r = world().random();
  // The draw is a minimum gap, less the cooling already done: with a draw of 8 and 5 s of
  // cool-down left the shot comes in 3 s. With 9.5 s left the full 8 s apply, and a cooled cannon
  // waits 1 or 2 s.
  const int t = r.range_int(7, 9);
  const float c = contadoraorro;
  double delay = t;  // also when the cool-down equals the draw exactly
  if (c <= 0)
    delay = r.range_int(1, 2);
  else if (c < static_cast<float>(t))
    delay = t - c;
  invoke<&N::CrearBolas>(delay);
  ++answers_owed_;
  // Using up the permission here makes a repeated call in the same turn do nothing, so one turn
  // adds one shot and one debt.
  segurturno1dispar = false;
}

// The debt is cleared together with the timed call; otherwise on_destroy would still answer for a
// turn that was called off.
void N::cancel_turn_shot() {
  segurturno1dispar = false;
  cancel_invoke<&N::CrearBolas>();
  answers_owed_ = 0;
}

void N::answer_turn() {
  // Owed only for turns the turn cycle asked for, so it answers even if it never saw the
  // turn marker itself.
  if (answers_owed_ <= 0) return;
  --answers_owed_;
  // Looks the controller up again when the timed search at start has not run yet or found nothing.
  if (!manejarcanvas) actualizardeentradaorobatallah();
  if (auto* c = manejarcanvas.get()) c->restardisparosenemigos();
}

void N::on_physics_step() {
  const float dt = world().time().fixed_delta_time();
  if (!seguroesbatallaturno && seguredisparoalternatibo) {
    timer -= dt;
    if (timer <= 0) CrearBolas();
  }
  // Stops just below -1 instead of running on; grande stays set until the next pass draws new
  // patience.
  if (timercontador > -1.0f) timercontador -= dt;
  if (timercontador <= 0) grande = true;
  if (seguroesbatallaturno && contadoraorro >= 0) contadoraorro -= dt;
}

void N::on_destroy() {
  // Removed before its turn's shot (its castle cleared away): the turn is still answered.
  while (answers_owed_ > 0) answer_turn();
}

}  // namespace kb
