/*
 * Runs a league battle from its first round to its win or loss. on_create reads the castle number
 * and the rounds from the store object and adjusts reloads to the league's progress; on_start then
 * lays out the first round through timed calls, and crearlimpiador does the same for later rounds
 * or declares the win. on_frame runs the clock of a timed battle and reports the loss. The steps
 * find each other's objects by tag, so their delays carry the order: an object has to be spawned
 * before the call that looks it up. numeroderepetici, the castles still to come, links the rounds,
 * the clock and the win.
 */
#include "levels/creadordebatallasniveldedesgaste.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_rules.h"
#include "battle/manejar_canvasprincipalprimero.h"
#include "damage/cabar.h"
#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace kb {

using B = creadordebatallasniveldedesgaste;

namespace {

// Pieces at or beyond this x are the enemy's (the player's castle ends before it).
constexpr float kEnemySideX = -22.0f;

// A whole number drawn from the band of `count` that its table gives.
struct Band {
  int up_to;  // the band holds counts up to this one (the last band: any)
  int low, high;
};
// The first band that reaches the count wins, so a table must list its bands in rising order. With
// {60, 20, 34} before {110, 25, 54}, a count of 60 draws 20 to 34 and a count of 61 draws 25 to
// 54. A count above the last band gives 0.
int draw_for(Random& r, int count, std::initializer_list<Band> bands) {
  for (const Band& b : bands)
    if (count <= b.up_to) return r.range_int(b.low, b.high);
  return 0;
}

}  // namespace

void B::on_create() {
  minutoverte = 0;
  tiempobatallatiempover = 3.0f;
  se = false;
  world().time().set_scale(1.0);
  GameObject* store = world().find_with_tag(tags::kGameController);
  if (store) datossobrejuego = store->get<DatosSobreJuego>();
  DatosSobreJuego* d = datossobrejuego.get();
  if (!d) return;  // the scene's own values stand
  switch (numeroestaligaes) {
    case 4:
      numero1 = d->numerocastillolaser;
      break;
    case 5:
      numero1 = d->numerocastillomisil;
      break;
    default:
      numero1 = d->numerocastillo;
  }
  numeroderepetici = d->numerorepetirounds;
  // Only leagues 4 and 5 can be timed. The clock is sized 2.5 seconds later because caltiemp
  // counts the enemy castle's pieces, and that castle is not placed until after on_start.
  if ((numeroestaligaes == 4 || numeroestaligaes == 5) && d->esbatallacontiempoes == 1) {
    tiempobatallatiempo = 4;
    segurobatallatiempo = true;
    invoke<&B::caltiemp>(2.5);
  }
  apply_league_progress(*d);
}

void B::apply_league_progress(const DatosSobreJuego& d) {
  // At most one of the two pointers is set: the first for reloads kept as whole seconds, the
  // second for real ones. Two nulls mean an unknown name, which apply logs and otherwise ignores.
  auto field = [this](const std::string& name) -> std::pair<std::int32_t*, float*> {
    if (name == "tiemporecargaponer") return {&tiemporecargaponer, nullptr};
    if (name == "tiempomirecargaponer") return {&tiempomirecargaponer, nullptr};
    if (name == "porcentiemrecargamisil") return {nullptr, &porcentiemrecargamisil};
    if (name == "porcentiemrecargamimisil") return {nullptr, &porcentiemrecargamimisil};
    if (name == "porcentiemrecargalaser") return {nullptr, &porcentiemrecargalaser};
    if (name == "porcentiemduralaser") return {nullptr, &porcentiemduralaser};
    return {nullptr, nullptr};
  };
  auto apply = [&](const LeagueProgress::Amount& a, float amount, bool set) {
    auto [whole, real] = field(a.field);
    if (whole) {
      // The sum is made in float and rounded only when stored: 12 with a step of -2.5 gives 9.5
      // and is stored as 10. The clamp comes before the cast so that a huge amount still fits the
      // integer.
      const float v = set ? amount : static_cast<float>(*whole) + amount;
      *whole = static_cast<std::int32_t>(std::clamp(std::round(v), -1000.0f, 1000.0f));
    } else if (real) {
      *real = set ? amount : *real + amount;
    } else {
      log_warn("league battle: no reload or duration named \"", a.field, "\"");
    }
  };
  // Steps by the levels open, in the table's order.
  if (const LevelFlags* flags = battle_rules::open_levels(d, numeroestaligaes))
    for (const auto& step : progreso.steps)
      if (flags->get(step.level))
        for (const auto& a : step.amounts) apply(a, a.value, a.set);
  // One row of random amounts: the first a little over a third of the time, then the second or
  // the third evenly.
  const auto& rows = progreso.rows;
  if (!rows.empty()) {
    Random& r = world().random();
    std::size_t row = 0;
    // Draws 0 to 35 keep the first row, 36 in 100. With only two rows the other 64 take the
    // second; from three rows on they split 51 to 49 between the second and third, and later rows
    // are not drawn.
    if (r.range_int(0, 99) > 35 && rows.size() > 1)
      row = (r.range_int(0, 99) <= 50 || rows.size() < 3) ? 1 : 2;
    for (const auto& a : rows[row]) {
      // Both ends lose their fraction and the draw is subtracted, so a row amount from 2 to 5
      // shortens the time by 2, 3, 4 or 5.
      const int lo = static_cast<int>(a.value), hi = static_cast<int>(a.high);
      apply(a, -static_cast<float>(r.range_int(lo, hi)), false);
    }
  }
  // The floor is applied once, after all amounts, so a value may dip below it between steps and
  // still be raised by a later one.
  floor_times();
}

void B::floor_times() {
  tiemporecargaponer = std::max(tiemporecargaponer, kShortestWholeReload);
  tiempomirecargaponer = std::max(tiempomirecargaponer, kShortestWholeReload);
  for (float* f : {&porcentiemrecargamisil, &porcentiemrecargamimisil, &porcentiemrecargalaser,
                   &porcentiemduralaser})
    if (!(*f >= kShortestTime)) *f = kShortestTime;  // NaN too
}

void B::on_start() {
  invoke<&B::actualizarbatallaturno>(2.0);
  // A battle reached without a level (the campaign's quick buttons) fights one castle: it says
  // 1, not the 0 rounds it was handed.
  if (auto* t = textofijo.get()) t->text = std::to_string(std::max(numeroderepetici, 1));
  // The two counters part after the first round: numerocuenta1 advances as soon as a castle falls,
  // numerocuenta only when the next round is announced.
  numerocuenta += 1;
  numerocuenta1 += 1;
  show_round_numbers();
  if (auto* c = canvasroundcentro.get()) c->set_active(true);
  invoke<&B::quitarcanvasroundcentro>(5.5);
  primerinstanciadordetodo();
  // The enemy castle is placed at 0.2 seconds, so by 1.0 it can be found by its tag and counted
  // off.
  invoke<&B::actualizarlocalizadocastillo>(1.0);
}

// Enemy castle at 0.2 seconds, the player's at 1.0, the interface at 1.8 and its lookup at 2.2.
// The piece count at 8.0 needs both the castle and the interface, since it adds to the interface's
// total.
void B::primerinstanciadordetodo() {
  place_one_of(paisajes, posicionfondo);
  if (!se) {
    creadormontanas();
    se = true;
  }
  invoke<&B::Creacastillo>(1.0);
  invoke<&B::Creacastilloenemigofacil>(0.2);
  invoke<&B::instamciadorcanvas>(1.8);
  invoke<&B::actualizardeentradaorobatallah>(2.2);
  invoke<&B::contadordecosas>(8.0);
}

void B::on_frame() {
  // The last castle's fall wins the battle instead of calling for another round.
  if (numeroderepetici <= 0)
    if (auto* c = rot.get()) c->seguroestenivelduracion = false;
  if (!segurobatallatiempo) return;
  tiempobatallatiempover -= world().time().delta_time();
  // A spent minute refills the seconds to 60; the clock has run out only when the seconds and the
  // minutes are both used up.
  if (tiempobatallatiempover <= 0.0f && minutoverte > 0) {
    minutoverte -= 1;
    tiempobatallatiempover = 60.0f;
  }
  show_clock();
  // Until "caltiemp" has sized it, the clock holds only its 3 starting seconds: a long first
  // frame must not lose the battle before it has begun.
  if (clock_sized_ && tiempobatallatiempover <= 0.0f && minutoverte <= 0) {
    // Cleared first, so the early return above keeps the loss from being reported again on the
    // next frame.
    segurobatallatiempo = false;
    if (!manejarcanvas) actualizardeentradaorobatallah();
    if (auto* c = manejarcanvas.get()) c->hemosperdido();
  }
}

// Replaces the number taken from the store. It matters only until Creacastillo has run, as the
// castle is placed once.
void B::llamarcastillo118(int numero) {
  numero1 = numero;
}

// Turn play is recognised by the marker object, looked up 2 seconds after the start. The
// interface, spawned at 1.8, is fetched here too.
void B::actualizarbatallaturno() {
  if (!world().find_with_tag(tags::kBatallaturnos)) return;
  seguroesbatallaturno = true;
  actualizardeentradaorobatallah();
}

// A number outside 1 to 8, or beyond the list, places no castle and logs nothing.
void B::Creacastillo() {
  if (numero1 >= 1 && numero1 <= 8 && static_cast<std::size_t>(numero1) <= castillos.size())
    place_at_pose(castillos[static_cast<std::size_t>(numero1 - 1)], miposicion);
}

void B::Creacastilloenemigofacil() {
  // However long the cleaner's template lets it live, it must be gone before the castle comes.
  remove_cleaner();
  if (castillosenemigos.empty()) {
    log_warn("league battle: no enemy castles to place");
  } else {
    const int n = world().random().range_int(1, static_cast<int>(castillosenemigos.size()));
    place_at_pose(castillosenemigos[static_cast<std::size_t>(n - 1)], posicionEnemigo1facil);
  }
  if (seguroesbatallaturno)
    if (auto* c = manejarcanvas.get()) c->desgasteturnoinicio();
}

void B::instamciadorcanvas() {
  if (!canvasprinci.empty())
    world().spawn(canvasprinci, transform().position(), transform().rotation());
}

void B::actualizardeentradaorobatallah() {
  if (GameObject* o = world().find_with_tag(tags::kCanvasbueno))
    manejarcanvas = o->get<manejarCanvasprincipalprimero>();
}

// Makes the standing enemy castle the current one and takes it off the rounds left. In a battle of
// 3 the count reads 2 while the first castle stands and 0 while the last does, which is what
// on_frame and crearlimpiador test. If no castle is found, the count stays.
void B::actualizarlocalizadocastillo() {
  GameObject* o = world().find_with_tag(tags::kCastilloenemigo);
  auto* c = o ? o->get<cabar>() : nullptr;
  if (!c) return;
  rot = c;
  numeroderepetici -= 1;
}

void B::count_pieces(std::int32_t& planks, std::int32_t& columns, std::int32_t& metal) const {
  auto count = [this](const char* tag) {
    std::int32_t n = 0;
    for (GameObject* o : world().find_all_with_tag(tag))
      if (o->transform().position().x >= kEnemySideX) ++n;
    return n;
  };
  planks = count(tags::kTablacorte);
  columns = count(tags::kColumnas);
  metal = count(tags::kColumnasmetal);
}

// Adds to the interface's total instead of replacing it, so each round's castle raises it by its
// own pieces.
void B::contadordecosas() {
  count_pieces(todosladrillos11, todoscolumnas22, todosmetal33);
  if (auto* c = manejarcanvas.get())
    c->porcentajetotal += todosladrillos11 + todoscolumnas22 + todosmetal33;
}

// The cleaner has to go first: it destroys mountains and secondary castles every frame and would
// take the new ones as well. A chance passes when it is at least the draw from 0 to 99, so 30
// passes for 31 draws in 100 and a negative value never does.
void B::creadormontanas() {
  remove_cleaner();
  Random& r = world().random();
  if (porcentajedemontanasmedio >= r.range_int(0, 99))
    place_one_of(montanascentro, posicionincicialmontana);
  if (porcentajedemontanasatras >= r.range_int(0, 99))
    place_one_of(montanasatras, posicionincicialmontanaatras);
  if (porcentajeenemigosecundario >= r.range_int(0, 99))
    place_one_of(castillossimples, posicionEnemigo2facil);
}

void B::limpiuar() {
  remove_cleaner();
  if (limpiadorparacrear.empty()) return;
  cleaner_ = world().spawn(limpiadorparacrear, transform().position(), transform().rotation());
}

void B::remove_cleaner() {
  if (auto* c = cleaner_.get()) world().destroy(*c);
  cleaner_ = {};
}

void B::crearlimpiador() {
  if (numeroderepetici <= 0) {
    // The castle that fell was the last one (it fell before the builder had taken it as the
    // current castle): the battle is won, not cleared away into an empty field.
    if (!manejarcanvas) actualizardeentradaorobatallah();
    if (auto* c = manejarcanvas.get()) c->hemosganado();
    return;
  }
  if (seguroesbatallaturno) {
    invoke<&B::limpiuar>(3.5);
    if (auto* c = manejarcanvas.get()) {
      c->parardieneturnos();
      c->parardispamioturnos();
    }
  } else {
    invoke<&B::limpiuar>(4.0);
  }
  invoke<&B::creadormontanas>(10.0);
  invoke<&B::actualizarlocalizadocastillo>(12.8);
  invoke<&B::actualizarronud>(9.8);
  invoke<&B::Creacastilloenemigofacil>(10.8);
  invoke<&B::ponercanvasroundcentro>(9.8);
  invoke<&B::quitarcanvasroundcentro>(12.0);
  numerocuenta1 += 1;
  invoke<&B::contadordecosas>(13.0);
}

void B::actualizarronud() {
  numerocuenta += 1;
  show_round_numbers();
}

void B::ponercanvasroundcentro() {
  show_round_numbers();
  if (auto* c = canvasroundcentro.get()) c->set_active(true);
}

void B::quitarcanvasroundcentro() {
  if (auto* c = canvasroundcentro.get()) c->set_active(false);
}

void B::show_round_numbers() {
  if (auto* t = textocuenta.get()) t->text = std::to_string(numerocuenta);
  if (auto* t = roundcentrotexto.get()) t->text = std::to_string(numerocuenta1);
}

// Sizes the clock from the enemy's pieces and the rounds left. With 100 planks, 55 columns and 20
// metal columns, the base of 4 grows by 25 to 54, 15 to 29 and 6 to 19, giving 50 to 106 seconds.
void B::caltiemp() {
  Random& r = world().random();
  count_pieces(todosladrillos, todoscolumnas, todosmetal);
  // Exactly 180 columns or metal columns joins the band below it.
  tiempobatallatiempo +=
      draw_for(r, todosladrillos, {{60, 20, 34}, {110, 25, 54}, {200, 40, 79}, {1 << 30, 55, 79}});
  tiempobatallatiempo +=
      draw_for(r, todoscolumnas,
               {{49, 10, 19}, {69, 15, 29}, {119, 25, 39}, {180, 30, 49}, {1 << 30, 50, 89}});
  tiempobatallatiempo += draw_for(
      r, todosmetal, {{49, 6, 19}, {69, 10, 29}, {119, 30, 49}, {180, 35, 59}, {1 << 30, 50, 69}});
  // The first castle has normally been counted off by now, at 1.0 second, so a battle of three
  // rounds arrives here as 2 and gains 72 to 114 seconds.
  switch (numeroderepetici) {
    case 2:
      tiempobatallatiempo += r.range_int(72, 114);
      break;
    case 3:
      tiempobatallatiempo += r.range_int(120, 174);
      break;
    case 4:
      tiempobatallatiempo += r.range_int(180, 249);
      break;
    case 5:
      tiempobatallatiempo += r.range_int(200, 309);
      break;
    default:
      break;
  }
  if (auto* c = canvastiempobatalla.get()) c->set_active(true);
  minutera();
  clock_sized_ = true;
  show_clock();
}

// Splits the budget into minutes and seconds, taking 59 from it for each minute. A budget of 130
// leaves 71, then 12: two minutes, and 12 seconds added to what remains of the starting seconds.
void B::minutera() {
  std::int32_t budget = std::max<std::int32_t>(tiempobatallatiempo, 0);
  while (budget >= 60) {
    budget -= 59;
    minutoverte += 1;
  }
  if (budget != 59) tiempobatallatiempover += static_cast<float>(budget);
}

void B::show_clock() {
  if (auto* t = tiempodurabatallasegundos.get()) {
    // The fraction is cut off and an overrun shows as zero: 9.7 becomes "09" and -0.2 becomes
    // "00".
    const int s = std::max(0, static_cast<int>(tiempobatallatiempover));
    t->text = (s < 10 ? "0" : "") + std::to_string(s);
  }
  if (auto* t = tiempodurabatallaminutos.get()) t->text = std::to_string(minutoverte);
}

void B::place_one_of(const std::vector<std::string>& pool, const Ref<GameObject>& at) {
  if (pool.empty()) return;
  const int n = world().random().range_int(1, static_cast<int>(pool.size()));
  place_at_position(pool[static_cast<std::size_t>(n - 1)], at);
}

// Takes both position and rotation from the marker, as castles need. An empty name is skipped
// silently; a missing marker is logged.
void B::place_at_pose(const std::string& name, const Ref<GameObject>& at) {
  if (name.empty()) return;
  const GameObject* where = at.get();
  if (!where) {
    log_warn("league battle: no position for \"", name, "\"; it is not placed");
    return;
  }
  world().spawn(name, where->transform().position(), where->transform().rotation());
}

// Takes only the position from the marker; the rotation is the builder's own. Landscapes,
// mountains and secondary castles come through here.
void B::place_at_position(const std::string& name, const Ref<GameObject>& at) {
  if (name.empty()) return;
  const GameObject* where = at.get();
  if (!where) {
    log_warn("league battle: no position for \"", name, "\"; it is not placed");
    return;
  }
  world().spawn(name, where->transform().position(), transform().rotation());
}

}  // namespace kb
