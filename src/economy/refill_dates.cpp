/*
 * Keeps refill waits as date text in the store and works out from it whether an allowance is due.
 * check runs the cycle: it reads the start through wait_start, refills when the caller's rule says
 * so, and begins a new wait when the count is still low.
 */
#include "economy/refill_dates.h"

#include "data/datos_sobre_juego.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/date_text.h"

namespace kb::refill_dates {

std::optional<DateTime> read(World& world, const std::optional<std::string>& stored, DateTime now) {
  if (!stored) return std::nullopt;
  return parse_date_text(*stored, device_clock(world), now);
}

void start_wait(std::optional<std::string>& stored, std::string& copy, DateTime now) {
  copy = format_date_text(now);
  stored = copy;
}

DateTime wait_start(World& world, DatosSobreJuego* store, std::optional<std::string>& stored,
                    std::string& copy, DateTime now) {
  if (auto t = read(world, stored, now)) {
    // A start equal to now is accepted and gives a span of zero.
    if (*t <= now) return *t;
    log_warn("refill start date '", *stored, "' lies in the future; the wait restarts from now");
  } else {
    log_warn("refill start date '", stored ? *stored : std::string("(none)"),
             "' cannot be read; the wait restarts");
  }
  start_wait(stored, copy, now);
  if (store) store->Guardar();
  return now;
}

void check(World& world, DatosSobreJuego& store, const Allowance& a, std::int32_t refill_to,
           const std::function<Due(const TimeSpan&)>& due) {
  const DateTime now = device_clock(world).now();
  if (a.count <= 1 && a.waiting) {
    a.start = wait_start(world, &store, a.date, a.copy, now);
    a.span = span_between(now, a.start);
    if (const Due d = due(a.span); d != Due::No) {
      a.count = refill_to;
      a.waiting = false;
      // A plain Refill is not saved here; the caller's rule decides that.
      if (d == Due::RefillAndSave) store.Guardar();
    }
  }
  // Runs after the refill on purpose: refilled to 3, the count skips this block, but refilled to
  // 1, it starts the next wait in the same call.
  if (a.count <= 1 && !a.waiting) {
    start_wait(a.date, a.copy, now);
    a.waiting = true;
    store.Guardar();
  }
}

}  // namespace kb::refill_dates
