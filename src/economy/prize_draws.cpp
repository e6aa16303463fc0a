/*
 * Draws the prizes from constant tables: a first draw picks the table pair, then the left part and
 * the right part each pick a choice and an amount. The parts come back as plain data; crediting
 * them is left to the caller, which can use count_of to find the store's field. The order and
 * number of generator calls are part of the result, so moving or adding one changes what a seed
 * gives.
 */
#include "economy/prize_draws.h"

#include <algorithm>

#include "data/datos_sobre_juego.h"
#include "platform/core/random.h"

namespace kb::prizes {
namespace {

using P = Prize;

// Reward box parts: {first choice, second choice}.
constexpr Choice kPoorLeft[2] = {{P::BigBomb, 1, 3}, {P::TimeBomb, 2, 4}};
constexpr Choice kPoorRight[2] = {{P::BigBomb, 2, 4}, {P::TripleBomb, 2, 4}};
constexpr Choice kMiddleLeft[2] = {{P::QuintupleBomb, 2, 4}, {P::TimeBomb, 2, 4}};
constexpr Choice kMiddleRight[2] = {{P::BigBomb, 2, 4}, {P::ComboBomb, 2, 4}};

// Luck draw parts: {first, second, third choice}. Gold is a fixed amount.
constexpr Choice kLuckMiddleLeft[3] = {
    {P::Gold, 1000, 1000}, {P::ComboBomb, 2, 5}, {P::Gold, 2000, 2000}};
constexpr Choice kLuckMiddleRight[3] = {
    {P::ComboBomb, 2, 5}, {P::Gold, 3000, 3000}, {P::NuclearBomb, 2, 3}};
constexpr Choice kLuckGoodLeft[3] = {
    {P::DemolitionBomb, 2, 5}, {P::PenetratingBomb, 2, 5}, {P::NuclearBomb, 2, 3}};
constexpr Choice kLuckGoodRight[3] = {
    {P::PenetratingBomb, 2, 5}, {P::DemolitionBomb, 2, 5}, {P::NuclearBomb, 2, 3}};

// A table passes when each amount is at least 1, no range is reversed, and gold has equal ends,
// since amount_of reads only its min.
template <std::size_t N>
constexpr bool well_formed(const Choice (&table)[N]) {
  for (const Choice& c : table)
    if (c.min < 1 || c.min > c.max || (c.prize == P::Gold && c.min != c.max)) return false;
  return true;
}
// Checked while compiling, so a bad table entry stops the build. A new table has to be added here
// by hand.
static_assert(well_formed(kPoorLeft) && well_formed(kPoorRight) && well_formed(kMiddleLeft) &&
              well_formed(kMiddleRight) && well_formed(kLuckMiddleLeft) &&
              well_formed(kLuckMiddleRight) && well_formed(kLuckGoodLeft) &&
              well_formed(kLuckGoodRight));

// A draw for gold would give the same amount but move the generator on, changing the later prizes
// of a seed.
Part amount_of(Random& random, const Choice& c) {
  // Gold comes in fixed amounts: no draw for it.
  return {c.prize, c.prize == P::Gold ? c.min : draw_between(random, c.min, c.max)};
}

// A draw of 99 takes the first choice, 100 the second.
Part box_part(Random& random, const Choice (&table)[2]) {
  return amount_of(random, table[random.range_int(1, 199) < 100 ? 0 : 1]);
}

// The second draw happens only when the first choice fails. Overall the choices have 99, 51 and 49
// chances in 199, as 0 to 50 is 51 values of 100.
Part luck_part(Random& random, const Choice (&table)[3]) {
  if (random.range_int(1, 199) < 100) return amount_of(random, table[0]);
  return amount_of(random, table[random.range_int(0, 99) <= 50 ? 1 : 2]);
}

}  // namespace

std::int32_t draw_between(Random& random, std::int32_t a, std::int32_t b) {
  return random.range_int(std::min(a, b), std::max(a, b));
}

BoxDraw draw_box(Random& random) {
  BoxDraw d;
  d.poor = random.range_int(0, 199) >= 90;
  // Separate statements keep the left part's draws ahead of the right part's.
  d.left = box_part(random, d.poor ? kPoorLeft : kMiddleLeft);
  d.right = box_part(random, d.poor ? kPoorRight : kMiddleRight);
  return d;
}

LuckDraw draw_luck(Random& random) {
  LuckDraw d;
  d.middle = random.range_int(0, 99) > 50;
  d.left = luck_part(random, d.middle ? kLuckMiddleLeft : kLuckGoodLeft);
  d.right = luck_part(random, d.middle ? kLuckMiddleRight : kLuckGoodRight);
  return d;
}

const std::string& name_of(const PrizeNames& names, Prize prize) {
  const auto i = static_cast<std::size_t>(prize);
  // Static, so the reference returned for a prize outside the array stays valid.
  static const std::string none;
  return i < names.size() ? names[i] : none;
}

// The pointer leads into the store itself, so adding through it changes the saved count; it lasts
// as long as the store.
std::int32_t* count_of(DatosSobreJuego& d, Prize prize) {
  switch (prize) {
    case P::BigBomb:
      return &d.bombagranded;
    case P::TimeBomb:
      return &d.bombatiempod;
    case P::TripleBomb:
      return &d.bombatripled;
    case P::QuintupleBomb:
      return &d.bombaquintuple;
    case P::ComboBomb:
      return &d.bombacombo;
    case P::DemolitionBomb:
      return &d.bombademolition;
    case P::PenetratingBomb:
      return &d.bombapenetrante;
    case P::NuclearBomb:
      return &d.bombanuclear;
    case P::Gold:
      break;
  }
  return nullptr;
}

}  // namespace kb::prizes
