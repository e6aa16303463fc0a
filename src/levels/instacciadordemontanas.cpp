/*
 * Builds a whole time battle at creation and then runs its clock. on_create draws the player's
 * castle number, elegirpaisaje spends further draws on landscape, enemy, castle and mountain, and
 * caltiemp turns the enemy's piece counts into minutes and seconds. family_ carries the landscape
 * choice to the mountain pickers, so that both match. on_frame counts the clock down and reports
 * the loss to the battle controller, which a timed call looks up after the interface has been
 * spawned.
 */
#include "levels/instacciadordemontanas.h"

#include <cmath>

#include "battle/manejar_canvasprincipalprimero.h"
#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "levels/pieces_to_come.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace kb {

namespace {

// The interface has to come before the controller lookup; these delays leave 0.2 s between the
// two.
constexpr double kInterfaceDelay = 1.8;
constexpr double kControllerDelay = 2.0;

// A template of a numbered set (1-based); outside the set, nothing.
const std::string* numbered(const std::vector<std::string>& set, int n) {
  // Without the n < 1 test, 0 would pass the size test and n - 1 would index outside the vector.
  if (n < 1 || static_cast<std::size_t>(n) > set.size()) return nullptr;
  return &set[static_cast<std::size_t>(n - 1)];
}

// The castles placed a moment ago are still standing up: their pieces to come count too.
int count_enemy_side(World& world, const char* tag) {
  // Both parts of the sum use the same boundary: a piece at x = -22 counts, one at -22.5 does not.
  int n = pieces_to_come(world, tag, instacciadordemontanas::kEnemySideFrom);
  for (GameObject* o : world.find_all_with_tag(tag))
    if (o->transform().position().x >= instacciadordemontanas::kEnemySideFrom) ++n;
  return n;
}

}  // namespace

std::vector<std::string*> instacciadordemontanas::landscapes(int family) {
  switch (family) {
    case 1:
      return {&paisaje1montanas, &paisajepueblo};
    case 2:
      return {&paisaje2montes, &paisajebahia};
    case 3:
      return {&paisaje3desierto};
  }
  return {};
}

std::vector<std::string*> instacciadordemontanas::solid_mountains(int family) {
  switch (family) {
    case 1:
      return {&montanasinhueco1paisa1, &montanasinhueco2paisa1};
    case 2:
      return {&montesinhueco1paisa2, &montesinhueco2paisa2};
    case 3:
      return {&desmontanasinhueco1paisa3, &desmontanasinhueco2paisa3};
  }
  return {};
}

std::vector<std::string*> instacciadordemontanas::hollow_mountains(int family) {
  switch (family) {
    case 1:
      return {&montanahuecoarriba1paisa1, &montanahuecoarriba2paisa1, &montanahuecoarriba3paisa1};
    case 2:
      return {&monteshuecoarriba1paisa2, &monteshuecoarriba2paisa2, &monteshuecoarriba3paisa2};
    case 3:
      return {&desmontanahuecoarriba1paisa3, &desmontanahuecoarriba2paisa3,
              &desmontanahuecoarriba3paisa3};
  }
  return {};
}

void instacciadordemontanas::on_create() {
  minutoverte = 0;
  tiempobatallatiempover = kStartSeconds;
  world().time().set_scale(1.0);
  if (GameObject* o = world().find_with_tag(tags::kGameController)) {
    datossobrejuego = o->get<DatosSobreJuego>();
    if (auto* d = datossobrejuego.get()) {
      // Drawn before elegirpaisaje, which uses it to pick from Castillo or Castillotira. If no
      // data store is found, numero11 keeps the value it had.
      numero11 = world().random().range_int(1, 16);
      // The ticket goes as the battle is built, whatever happens afterwards.
      d->numerobatallatiempo -= 1;
      d->Guardar();
    }
  }
  // The field has to be placed before caltiemp counts the enemy's pieces. In the other order the
  // count would miss this castle and the clock would come out too short for it.
  elegirpaisaje();
  caltiemp();
  invoke<&instacciadordemontanas::actualizardeentradaorobatallah>(kControllerDelay);
}

void instacciadordemontanas::on_start() {
  invoke<&instacciadordemontanas::instamciadorcanvas>(kInterfaceDelay);
}

// Stores the number alone: a castle that on_create has already placed stays as it is.
void instacciadordemontanas::llamarcastillo11(int numero) {
  numero11 = numero;
}

void instacciadordemontanas::elegirpaisaje() {
  Random& random = world().random();
  const int a = random.range_int(0, 99);
  const int b = random.range_int(0, 99);
  std::string* landscape = nullptr;
  // 33 of the 100 values of a give family 1, where b then picks the landscape. Otherwise b picks
  // the family, so family 2 needs a fresh draw to choose between its two landscapes.
  if (a <= 32) {
    family_ = 1;
    landscape = b < 51 ? &paisaje1montanas : &paisajepueblo;
  } else if (b < 51) {
    family_ = 2;
    landscape = random.range_int(0, 99) <= 50 ? &paisaje2montes : &paisajebahia;
  } else {
    family_ = 3;
    landscape = &paisaje3desierto;
  }
  place_at_position(*landscape, posicionfondo);

  // Records the kind of enemy drawn, even if the chosen template turns out empty; the choice of
  // mountain below depends on it. 80 of the 99 values give a monument.
  bool monument = false;
  if (random.range_int(1, 99) <= 80) {
    monument = true;
    if (const std::string* t = numbered(monumentoe, random.range_int(1, 15)))
      place_at_pose(*t, posicionmonumento);
  } else if (const std::string* t = numbered(castilloEnemigo, random.range_int(1, 10))) {
    place_at_pose(*t, posicionEnemigo1facil);
  }

  // seguridad lets the player's castle and its mountain be placed once. A further call still
  // places a landscape and an enemy, then stops here.
  const bool ordinary = random.range_int(1, 99) <= 50;
  if (!seguridad) return;
  seguridad = false;
  if (ordinary) {
    if (const std::string* t = numbered(Castillo, numero11)) place_at_pose(*t, miposicion);
    if (monument)
      place_solid_mountain(random);
    else
      place_after_ordinary_enemy(random);
  } else if (const std::string* t = numbered(Castillotira, numero11)) {
    // The slingshot variant has its own position and gets no mountain in front.
    place_at_pose(*t, miposiciontira);
  }
}

void instacciadordemontanas::place_solid_mountain(Random& random) {
  // k has to stay within the two entries that solid_mountains returns for a family.
  const int k = random.range_int(1, 2);
  const auto solid = solid_mountains(family_);
  if (!solid.empty())
    place_at_position(*solid[static_cast<std::size_t>(k - 1)], posicionincicialmontanacentro);
}

void instacciadordemontanas::place_after_ordinary_enemy(Random& random) {
  // 51 of 100 values give a solid mountain. The rest give one of three hollow ones, which stands
  // at the centre for 61 of 100 values and further back otherwise.
  if (random.range_int(0, 99) <= 50) return place_solid_mountain(random);
  const int k = random.range_int(1, 3);
  const auto hollow = hollow_mountains(family_);
  if (hollow.empty()) return;
  const bool centre = random.range_int(0, 99) <= 60;
  if (family_ == 2 && k == 3) {
    // The bay's third hollow mountain has no back placement of its own: further back, the
    // mountains' third one stands instead.
    if (centre)
      place_at_position(monteshuecoarriba3paisa2, posicionincicialmontanacentro);
    else
      place_at_position(montanahuecoarriba3paisa1, posicionmontanamasatrasde);
    return;
  }
  place_at_position(*hollow[static_cast<std::size_t>(k - 1)],
                    centre ? posicionincicialmontanacentro : posicionmontanamasatrasde);
}

// The bands include their upper end: 70 planks draw 10 to 34 s, 71 draw 15 to 34 s. Even no planks
// at all add at least 10 s.
int instacciadordemontanas::plank_seconds(int n, Random& r) {
  if (n <= 70) return r.range_int(10, 34);
  if (n <= 130) return r.range_int(15, 34);
  if (n <= 200) return r.range_int(20, 54);
  return r.range_int(40, 89);
}

// Exactly 180 columns (or metal columns) joins the largest band.
int instacciadordemontanas::column_seconds(int n, Random& r) {
  if (n < 50) return r.range_int(7, 14);
  if (n < 70) return r.range_int(15, 24);
  if (n < 120) return r.range_int(20, 34);
  if (n < 180) return r.range_int(25, 49);
  return r.range_int(35, 54);
}

// Upper ends are exclusive here, unlike those for planks: 49 metal columns draw 7 to 14 s, 50 draw
// 15 to 29 s.
int instacciadordemontanas::metal_seconds(int n, Random& r) {
  if (n < 50) return r.range_int(7, 14);
  if (n < 70) return r.range_int(15, 29);
  if (n < 120) return r.range_int(20, 39);
  if (n < 180) return r.range_int(25, 49);
  return r.range_int(30, 49);
}

// A budget of 150 s goes 150, 91, 32: two minutes are added and the remaining 32 s join the
// seconds. With the 4 s the counter starts from, the clock reads 2 and 36. Both outputs are added
// to, not overwritten, so the caller has to set their starting values first.
void instacciadordemontanas::minutera(float budget, std::int32_t& minutes, float& seconds) {
  for (int i = 0; i < kClockSplits; ++i) {
    if (budget > static_cast<float>(kBudgetMinute)) {
      budget -= static_cast<float>(kBudgetMinute);
      minutes += 1;
    }
  }
  if (budget < static_cast<float>(kBudgetMinute)) seconds += budget;
}

void instacciadordemontanas::caltiemp() {
  todosladrillos = count_enemy_side(world(), tags::kTablacorte);
  todoscolumnas = count_enemy_side(world(), tags::kColumnas);
  todosmetal = count_enemy_side(world(), tags::kColumnasmetal);
  Random& r = world().random();
  // Starting from 0, the three draws add up to between 24 and 192 s. The largest, 192, splits into
  // 3 minutes and 15 s, shown as 3 and 19 with the starting 4 s.
  tiempoduracionbatalla += static_cast<float>(plank_seconds(todosladrillos, r));
  tiempoduracionbatalla += static_cast<float>(column_seconds(todoscolumnas, r));
  tiempoduracionbatalla += static_cast<float>(metal_seconds(todosmetal, r));
  minutera(tiempoduracionbatalla, minutoverte, tiempobatallatiempover);
  show_clock(true);
}

// Seconds are truncated, so 36.9 shows as 36. The minutes text is rewritten only when the caller
// asks for it.
void instacciadordemontanas::show_clock(bool minutes) {
  if (auto* t = tiempodurabatallasegundos.get())
    t->text = std::to_string(static_cast<int>(std::trunc(tiempobatallatiempover)));
  if (minutes)
    if (auto* t = tiempodurabatallaminutos.get()) t->text = std::to_string(minutoverte);
}

void instacciadordemontanas::on_frame() {
  if (!segurobatallatiempo) return;
  tiempobatallatiempover -= world().time().delta_time();
  // An empty seconds counter takes one minute and restarts at 60, so the loss test below fails in
  // the same frame. From 1 minute and 0 s, another 60 s run before the battle is lost.
  if (tiempobatallatiempover <= 0 && minutoverte > 0) {
    minutoverte -= 1;
    tiempobatallatiempover = 60;
    show_clock(true);
  }
  show_clock(false);
  if (minutoverte <= 0 && tiempobatallatiempover <= 0) {
    // Looks again if the timed lookup found no controller. Stopping the clock afterwards keeps
    // hemosperdido from being called on later frames.
    if (!manejarcanvas) actualizardeentradaorobatallah();
    if (auto* c = manejarcanvas.get()) c->hemosperdido();
    segurobatallatiempo = false;
  }
}

void instacciadordemontanas::actualizardeentradaorobatallah() {
  if (GameObject* o = world().find_with_tag(tags::kCanvasbueno))
    manejarcanvas = o->get<manejarCanvasprincipalprimero>();
}

void instacciadordemontanas::instamciadorcanvas() {
  if (objectcanvasprincipal.empty()) return;
  world().spawn(objectcanvasprincipal, transform().position(), transform().rotation());
}

void instacciadordemontanas::place_at_pose(const std::string& name, const Ref<GameObject>& at) {
  // An empty name is a valid way to place nothing and passes silently, while a named template
  // without a position is logged.
  if (name.empty()) return;
  const GameObject* where = at.get();
  if (!where) {
    log_warn("time battle: no position for \"", name, "\"; it is not placed");
    return;
  }
  world().spawn(name, where->transform().position(), where->transform().rotation());
}

void instacciadordemontanas::place_at_position(const std::string& name, const Ref<GameObject>& at) {
  if (name.empty()) return;
  const GameObject* where = at.get();
  if (!where) {
    log_warn("time battle: no position for \"", name, "\"; it is not placed");
    return;
  }
  world().spawn(name, where->transform().position(), transform().rotation());
}

}  // namespace kb
