#pragma once
// The battle end's arithmetic and the league table it pays and rates through, apart from the
// controller so each rule reads on its own.
#include <cstdint>

#include "data/safe_array.h"

namespace kb {

class DatosSobreJuego;
class Random;

namespace battle_rules {

// The gold a watched video adds at the end, by the gold earned in the battle.
std::int32_t video_bonus(std::int32_t battle_gold);
// The share of the battle gold a defeat pays (nothing below 800; not monotonic at the borders).
std::int32_t consolation_gold(std::int32_t battle_gold);
// Stars of a won league level from the enemy pieces counted and destroyed: 1, 2 or 3.
int stars(std::int32_t counted, std::int32_t destroyed);
// Whether the battle end with this count (since the app started) shows an interstitial: the
// 3rd, 5th, 7th and 9th always, from the 10th on 34 times in 100 (one draw from `random`).
bool interstitial_due(std::int32_t battles_ended, Random& random);
// The video offer's draw: 49 chances in 100 (one draw from `random`).
bool video_offer_drawn(Random& random);

// One league's fields in the store and its scenes; a league outside 1..5 has none.
struct League {
  std::int32_t* wins = nullptr;
  std::int32_t* losses = nullptr;
  LevelStars* stars = nullptr;
  void (DatosSobreJuego::*open_next)() = nullptr;
  const char* battle_scene = nullptr;
  const char* map_scene = nullptr;
  explicit operator bool() const { return wins != nullptr; }
};
League league(DatosSobreJuego& store, int number);
// The scene of a league's battle and of its map (nullptr outside 1..5), without a store.
const char* league_battle_scene(int number);
const char* league_map_scene(int number);
// A league's open-level flags in the store (nullptr outside 1..5).
const LevelFlags* open_levels(const DatosSobreJuego& store, int number);
LevelFlags* open_levels(DatosSobreJuego& store, int number);

}  // namespace battle_rules
}  // namespace kb
