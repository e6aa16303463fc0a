/*
 * Holds the battle's reward, star and advert rules as functions of their arguments, and maps a
 * league number to its fields in the store and its scenes. The league lookups share one table,
 * apart from the open levels, which have their own switch; a new league must be added to both.
 */
#include "battle/battle_rules.h"

#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/core/random.h"

namespace kb::battle_rules {

// Each upper bound belongs to its own step: 1500 gives 500 and 1501 gives 800.
std::int32_t video_bonus(std::int32_t x) {
  if (x <= 1500) return 500;
  if (x <= 2500) return 800;
  if (x <= 5000) return 1500;
  if (x <= 10000) return 2000;
  return 2500;
}

// Integer division, rounding down. The share shrinks at each step, so more can give less: 1500
// gives 750, 1501 gives 500.
std::int32_t consolation_gold(std::int32_t x) {
  if (x < 800) return 0;
  if (x <= 1500) return x / 2;
  if (x <= 2500) return x / 3;
  if (x <= 5000) return x / 4;
  if (x <= 10000) return x / 5;
  return x / 6;
}

// One star is the least. With 10 counted the limits are 5 and 6, so 5 destroyed gives one star, 6
// two and 7 three.
int stars(std::int32_t counted, std::int32_t destroyed) {
  // 64-bit, so no count from a builder can overflow the thresholds.
  const std::int64_t t = counted, d = destroyed;
  int s = 1;
  if (d > t / 2) s = 2;
  if (d > 3 * (t / 4)) s = 3;
  return s;
}

// Up to 9 the answer is fixed and draws no random number; only a larger n advances the generator.
bool interstitial_due(std::int32_t n, Random& random) {
  if (n == 3 || n == 5 || n == 7 || n == 9) return true;
  if (n > 9) return random.range_int(0, 99) > 65;
  return false;
}

bool video_offer_drawn(Random& random) {
  return random.range_int(0, 99) > 50;
}

namespace {
// Pointers to members, so the constant table is tied to no store; league applies them to the one
// it is given.
struct LeagueRow {
  std::int32_t DatosSobreJuego::*wins;
  std::int32_t DatosSobreJuego::*losses;
  LevelStars DatosSobreJuego::*stars;
  void (DatosSobreJuego::*open_next)();
  const char* battle;
  const char* map;
};
constexpr LeagueRow kLeagues[5] = {
    {&DatosSobreJuego::facilnivelganar, &DatosSobreJuego::facilnivelperder,
     &DatosSobreJuego::puntos1, &DatosSobreJuego::subirnivel, escenas::kLiga1Batalla,
     escenas::kLiga1Mapa},
    {&DatosSobreJuego::medionivelganar, &DatosSobreJuego::medionivelperder,
     &DatosSobreJuego::puntos2, &DatosSobreJuego::subirnivel2, escenas::kLiga2Batalla,
     escenas::kLiga2Mapa},
    {&DatosSobreJuego::dificilnivelganar, &DatosSobreJuego::dificilnivelperder,
     &DatosSobreJuego::puntos3, &DatosSobreJuego::subirnivel3, escenas::kLiga3Batalla,
     escenas::kLiga3Mapa},
    {&DatosSobreJuego::lasernganar, &DatosSobreJuego::lasernperder, &DatosSobreJuego::puntos4,
     &DatosSobreJuego::subirnivel4, escenas::kLiga4Batalla, escenas::kLiga4Mapa},
    {&DatosSobreJuego::misilnganar, &DatosSobreJuego::misilnperder, &DatosSobreJuego::puntos5,
     &DatosSobreJuego::subirnivel5, escenas::kLiga5Batalla, escenas::kLiga5Mapa},
};
const LeagueRow* row(int number) {
  return number >= 1 && number <= 5 ? &kLeagues[number - 1] : nullptr;
}
}  // namespace

// The result points into store, which must outlive it. An unknown number gives a League with its
// default values.
League league(DatosSobreJuego& store, int number) {
  League l;
  if (const LeagueRow* r = row(number)) {
    l.wins = &(store.*(r->wins));
    l.losses = &(store.*(r->losses));
    l.stars = &(store.*(r->stars));
    l.open_next = r->open_next;
    l.battle_scene = r->battle;
    l.map_scene = r->map;
  }
  return l;
}

const char* league_battle_scene(int number) {
  const LeagueRow* r = row(number);
  return r ? r->battle : nullptr;
}
const char* league_map_scene(int number) {
  const LeagueRow* r = row(number);
  return r ? r->map : nullptr;
}

const LevelFlags* open_levels(const DatosSobreJuego& store, int number) {
  switch (number) {
    case 1:
      return &store.recorrer;
    case 2:
      return &store.recorrer2;
    case 3:
      return &store.recorrer3;
    case 4:
      return &store.recorrer4;
    case 5:
      return &store.recorrer5;
    default:
      return nullptr;
  }
}

LevelFlags* open_levels(DatosSobreJuego& store, int number) {
  // Casting const away is allowed because the store passed in is not const.
  return const_cast<LevelFlags*>(open_levels(static_cast<const DatosSobreJuego&>(store), number));
}

}  // namespace kb::battle_rules
