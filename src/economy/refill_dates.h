#pragma once
// The start dates of the main menu's refill waits (tickets, supplies, videos), as the store keeps
// them: text in the fixed form we write, or any form a device once wrote (see date_text.h).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/clock.h"

namespace kb {

class DatosSobreJuego;
class World;

namespace refill_dates {

// The stored date as a moment, or nothing when it is absent or cannot be read.
std::optional<DateTime> read(World& world, const std::optional<std::string>& stored, DateTime now);

// The start of a running wait. An absent or unreadable date, or one still to come (a clock set
// back, a date from elsewhere, year 9999), would hold the refill back for ever or crash a reader:
// the wait starts again from now instead. The new start is written into `stored` and `copy` and
// saved. Never earlier than what was stored, so no refill comes sooner than it should.
DateTime wait_start(World& world, DatosSobreJuego* store, std::optional<std::string>& stored,
                    std::string& copy, DateTime now);

// Starts a wait now: writes the date into `stored` and `copy`.
void start_wait(std::optional<std::string>& stored, std::string& copy, DateTime now);

// One allowance of the main menu and its wait, as the store keeps them, with the component's own
// copies: the last date written, the start read back and the span since then.
struct Allowance {
  std::int32_t& count;
  std::optional<std::string>& date;
  bool& waiting;
  std::string& copy;
  DateTime& start;
  TimeSpan& span;
};

// What the span since a wait began says: not yet, refill, or refill and save at once.
enum class Due { No, Refill, RefillAndSave };

// The refill check the main menu runs every frame: with 1 or fewer left and the wait running, the
// span since its start may refill the allowance to `refill_to` and end the wait; then, with 1 or
// fewer left and no wait running, a wait starts now and is saved.
void check(World& world, DatosSobreJuego& store, const Allowance& a, std::int32_t refill_to,
           const std::function<Due(const TimeSpan&)>& due);

}  // namespace refill_dates
}  // namespace kb
