#pragma once
// The two prize draws outside battle, as tables: the reward box (a poor or a middle prize) and
// the luck draw of the main menu's video (a middle or a good prize). Each makes a left and a
// right part; the components that run them show and credit the parts (recompensaaleatoia,
// suerteeward). Every draw goes through the world's one generator, in a fixed order, so a seed
// means the same prizes everywhere.
#include <array>
#include <cstdint>
#include <string>

namespace kb {

class DatosSobreJuego;
class Random;

namespace prizes {

enum class Prize {
  BigBomb,
  TimeBomb,
  TripleBomb,
  QuintupleBomb,
  ComboBomb,
  DemolitionBomb,
  PenetratingBomb,
  NuclearBomb,
  Gold
};
inline constexpr std::size_t kPrizeKinds = 9;

// What each prize is called on screen, in the order of Prize.
using PrizeNames = std::array<std::string, kPrizeKinds>;
const std::string& name_of(const PrizeNames& names, Prize prize);

// One choice of a table: the prize and its amount, drawn from `min` to `max`, both included.
struct Choice {
  Prize prize;
  std::int32_t min, max;
};

struct Part {
  Prize prize = Prize::Gold;
  std::int32_t amount = 0;
};

// The reward box: a draw from 0 to 199 gives the poor prize at 90 or more (110 chances in 200),
// the middle prize otherwise; each part then takes its table's first choice when a draw from 1 to
// 199 comes out below 100 (99 chances in 199), the second otherwise.
struct BoxDraw {
  bool poor = false;
  Part left, right;
};
BoxDraw draw_box(Random& random);

// The luck draw: a draw from 0 to 99 gives the middle prize above 50 (49 chances in 100), the good
// prize otherwise; each part takes its first choice when a draw from 1 to 199 comes out below 100,
// else its second when a draw from 0 to 99 comes out not above 50, else its third.
struct LuckDraw {
  bool middle = false;
  Part left, right;
};
LuckDraw draw_luck(Random& random);

// An integer between the two ends, both included, whichever end is given first.
std::int32_t draw_between(Random& random, std::int32_t a, std::int32_t b);

// The store's count of a bomb prize; nullptr for gold.
std::int32_t* count_of(DatosSobreJuego& store, Prize prize);

}  // namespace prizes
}  // namespace kb
