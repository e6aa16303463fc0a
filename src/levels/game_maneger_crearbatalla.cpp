/*
 * Builds an individual battle in two stages. on_start chooses a landscape and remembers its
 * family; later the chooser calls one enemy operation and one player operation. The enemy
 * operation also picks a mountain of that family, the enemy's strength and the limits of the wind;
 * the player operation hides the chooser and brings in the interface a second later. Castles are
 * found by number through set, which gathers the separately named fields into lists.
 */
#include "levels/game_maneger_crearbatalla.h"

#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {

namespace {
constexpr double kInterfaceDelay = 1.0;  // the battle interface follows the player's castle
}

// Returns pointers to the fields themselves, so a name changed later is seen at the next use. They
// are valid only while this component lives. The order is the castle number less one.
std::vector<std::string*> gameManegerCrearbatalla::set(Set which) {
  switch (which) {
    case Set::PlayerEasy:
      return {&Castillo1, &Castillo2, &Castillo3, &Castillo4, &Castillo5,
              &Castillo6, &Castillo7, &Castillo8, &Castillo9, &Castillo10};
    case Set::PlayerMedium:
      return {&Castillomedio1, &Castillomedio2, &Castillomedio3, &Castillomedio4, &Castillomedio5,
              &Castillomedio6, &Castillomedio7, &Castillomedio8, &Castillomedio9, &Castillomedio10};
    case Set::PlayerHard:
      return {&Castillodificil1, &Castillodificil2, &Castillodificil3, &Castillodificil4,
              &Castillodificil5, &Castillodificil6, &Castillodificil7, &Castillodificil8,
              &Castillodificil9, &Castillodificil10};
    case Set::EnemyEasy:
      return {&castilloEnemigo1, &castilloEnemigo2, &castilloEnemigo3, &castilloEnemigo4,
              &castilloEnemigo5, &castilloEnemigo6, &castilloEnemigo7, &castilloEnemigo8,
              &castilloEnemigo9, &castilloEnemigo10};
    case Set::EnemyMedium:
      return {&castilloEnemigo11, &castilloEnemigo12, &castilloEnemigo13, &castilloEnemigo14,
              &castilloEnemigo15, &castilloEnemigo16, &castilloEnemigo17, &castilloEnemigo18,
              &castilloEnemigo19, &castilloEnemigo20};
    // Twenty names here against ten in the other sets, which is why place_enemy_side draws by the
    // size of the list.
    case Set::EnemyHard:
      return {&castilloEnemigo21, &castilloEnemigo22, &castilloEnemigo23, &castilloEnemigo24,
              &castilloEnemigo25, &castilloEnemigo26, &castilloEnemigo27, &castilloEnemigo28,
              &castilloEnemigo29, &castilloEnemigo30, &castilloEnemigo31, &castilloEnemigo32,
              &castilloEnemigo33, &castilloEnemigo34, &castilloEnemigo35, &castilloEnemigo36,
              &castilloEnemigo37, &castilloEnemigo38, &castilloEnemigo39, &castilloEnemigo40};
  }
  return {};
}

std::vector<std::string*> gameManegerCrearbatalla::landscapes(int family) {
  switch (family) {
    case 1:
      return {&paisaje1montanas, &paisajepobles};
    case 2:
      return {&paisaje2montes, &paisajemar};
    case 3:
      return {&paisaje3desierto};
  }
  return {};
}

// The families are those of the landscapes, so a mountain matches its background. Any other number
// gives an empty list and no mountain.
std::vector<std::string*> gameManegerCrearbatalla::mountains(int family) {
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

void gameManegerCrearbatalla::on_create() {
  world().time().set_scale(1.0);
}

void gameManegerCrearbatalla::on_start() {
  audiomio = game_object().get<AudioSource>();
  if (GameObject* store = world().find_with_tag(tags::kGameController)) {
    datossobrejuego = store->get<DatosSobreJuego>();
    if (auto* d = datossobrejuego.get()) numero1 = d->numerocastillo;
  }
  Random& random = world().random();
  std::string* landscape = nullptr;
  // Draws 0 to 32 give the first family, 33 in 100. A fresh draw splits the remaining 67 at 51 to
  // 49, so the second gets about 34.2 and the third about 32.8. The flag set here later selects
  // the mountains.
  if (random.range_int(0, 99) <= 32) {
    espaisaje1 = true;
    landscape = random.range_int(0, 99) <= 50 ? &paisaje1montanas : &paisajepobles;
  } else if (random.range_int(0, 99) <= 50) {
    espaisaje2 = true;
    landscape = random.range_int(0, 99) <= 50 ? &paisaje2montes : &paisajemar;
  } else {
    espaisaje3 = true;
    landscape = &paisaje3desierto;
  }
  place_at_position(*landscape, posicionfondo);
}

// The chooser compares this number on every frame, so a change also redraws the button of the
// player's own castle.
void gameManegerCrearbatalla::llamarcastillo1(int numero) {
  numero1 = numero;
}

// Castle number 3 is entry 2 of the easy set, Castillo3. A number outside 1 to 8 places no castle,
// yet the interface still comes and the chooser is still hidden.
void gameManegerCrearbatalla::ponerlo() {
  invoke<&gameManegerCrearbatalla::instamciadorcanvas>(kInterfaceDelay);
  // Only the eight cannon castles the player can own go by number.
  if (numero1 >= 1 && numero1 <= 8) place_at_pose(*set(Set::PlayerEasy)[numero1 - 1], miposicion);
  if (auto* chooser = canvaselegirdificulktad.get()) chooser->set_active(false);
}

void gameManegerCrearbatalla::place_player(const std::string& castle) {
  place_at_pose(castle, miposicion);
  invoke<&gameManegerCrearbatalla::instamciadorcanvas>(kInterfaceDelay);
  if (auto* chooser = canvaselegirdificulktad.get()) chooser->set_active(false);
}

// The draw from 1 to 10 becomes index 0 to 9, so the set has to keep ten entries; the medium and
// hard operations rely on the same.
void gameManegerCrearbatalla::Creacastillomiofacil() {
  place_player(*set(Set::PlayerEasy)[world().random().range_int(1, 10) - 1]);
}

void gameManegerCrearbatalla::Creacastillomiomedio() {
  place_player(*set(Set::PlayerMedium)[world().random().range_int(1, 10) - 1]);
}

void gameManegerCrearbatalla::Creacastillomiodificil() {
  place_player(*set(Set::PlayerHard)[world().random().range_int(1, 10) - 1]);
}

void gameManegerCrearbatalla::Creacastilloenemigofacil() {
  place_enemy_side(easy_enemy);
}

void gameManegerCrearbatalla::Creacastilloenemigomedio() {
  place_enemy_side(medium_enemy);
}

void gameManegerCrearbatalla::Creacastilloenemigodificil() {
  place_enemy_side(hard_enemy);
}

// Shared by the three enemy operations, which differ only in the record they pass: bomb chance,
// reload, cannons per turn, mountain chance, castle set and wind limits.
void gameManegerCrearbatalla::place_enemy_side(const EnemySide& side) {
  Random& random = world().random();
  porcentbombasindividual = random.range_int(side.bombs_low, side.bombs_high);
  enemy_reload_seconds = side.reload;
  enemy_cannons_per_turn = side.turn_cannons;
  if (auto* a = audiomio.get()) a->play();
  // The draw runs from 1 to 99, so a limit of 0 never gives a mountain and 99 always passes; a
  // limit of 33 passes one time in three.
  if (random.range_int(1, 99) <= side.mountain_up_to) {
    const int k = random.range_int(1, 2);
    // Before on_start has chosen a landscape no flag is set by it; family 0 has no mountains, so
    // that part is skipped.
    const int family = espaisaje1 ? 1 : espaisaje2 ? 2 : espaisaje3 ? 3 : 0;
    const auto choices = mountains(family);
    if (!choices.empty())
      place_at_position(*choices[static_cast<std::size_t>(k - 1)], posicionincicialmontanacentro);
  }
  const auto castles = set(side.castles);
  const int n = random.range_int(1, static_cast<int>(castles.size()));
  place_at_pose(*castles[static_cast<std::size_t>(n - 1)], posicionEnemigo1facil);
  // Both limits are stored before creaireya spawns the wind's object, so they are in place when it
  // starts.
  ellimitemenotiemaire =
      static_cast<float>(random.range_int(side.shortest_low, side.shortest_high));
  ellimitemayortiemaire = static_cast<float>(random.range_int(side.longest_low, side.longest_high));
  creaireya();
}

void gameManegerCrearbatalla::creaireya() {
  place_at_pose(objectcreaaire, posiciondeaire);
}

// Spawned at the builder's own pose, not at a marker. Without a name for the interface nothing
// happens.
void gameManegerCrearbatalla::instamciadorcanvas() {
  if (canvasprinci.empty()) return;
  world().spawn(canvasprinci, transform().position(), transform().rotation());
}

// Used for castles and the wind's object, which take the marker's rotation as well as its
// position. A missing marker costs only this one object: it is logged and the battle goes on.
void gameManegerCrearbatalla::place_at_pose(const std::string& name, const Ref<GameObject>& at) {
  if (name.empty()) return;
  const GameObject* where = at.get();
  if (!where) {
    log_warn("individual battle: no position for \"", name, "\"; it is not placed");
    return;
  }
  world().spawn(name, where->transform().position(), where->transform().rotation());
}

// Landscapes and mountains take the marker's position but keep the builder's rotation, so turning
// their marker has no effect.
void gameManegerCrearbatalla::place_at_position(const std::string& name,
                                                const Ref<GameObject>& at) {
  if (name.empty()) return;
  const GameObject* where = at.get();
  if (!where) {
    log_warn("individual battle: no position for \"", name, "\"; it is not placed");
    return;
  }
  world().spawn(name, where->transform().position(), transform().rotation());
}

}  // namespace kb
