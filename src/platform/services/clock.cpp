/*
 * Turns wall-clock time into 64-bit tick counts and back, and supplies the clocks that produce
 * them. Calendar dates pass through a day count for years that start in March, and date sums go
 * through add_span, which clamps to the valid dates. A clock is either the system's or one with a
 * fixed start plus the seconds an elapsed-time function reports; the latter borrows the system's
 * zone. The world holds the clock in use, and a time source can be attached to it later.
 */
#include "platform/services/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/date_text.h"

namespace kb {
namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date (year 1..9999).
std::int64_t days_from_civil(int y, int m, int d) {
  // January and February count towards the previous year, so a leap day falls at the very end of
  // the counted year and shifts no later month.
  y -= m <= 2;
  const std::int64_t era = y / 400;  // y >= 0 here
  const std::int64_t yoe = y - era * 400;
  // Days before the month, counted from March: April (1) gives 155 / 5 = 31, May (2) gives 308 / 5
  // = 61.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Days from 0000-03-01, shifted so that 0001-01-01 is day 0.
  return era * 146097 + doe - 306;
}

// Inverse of days_from_civil. The day must not be negative, because the divisions truncate towards
// zero; to_civil clamps first.
void civil_from_days(std::int64_t z, int* y, int* m, int* d) {
  z += 306;
  const std::int64_t era = z / 146097;
  const std::int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing by 365. Day 1460, a 29 February, gives
  // (1460 - 1) / 365 = year 3; uncorrected it would spill into year 4.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(yoe + era * 400 + (*m <= 2));
}

std::int64_t clamp_ticks(std::int64_t t) {
  return t < DateTime::kMinTicks ? DateTime::kMinTicks
                                 : (t > DateTime::kMaxTicks ? DateTime::kMaxTicks : t);
}

}  // namespace

TimeSpan TimeSpan::from_seconds(double s) {
  // NaN becomes an empty span. The limits lie just inside the 64-bit range, so the cast below
  // stays defined, and the low end is -INT64_MAX so that the result can be negated, as follow()
  // does.
  if (std::isnan(s)) return {};
  const double t = s * static_cast<double>(kTicksPerSecond);
  if (t >= 9.2e18) return {INT64_MAX};
  if (t <= -9.2e18) return {-INT64_MAX};
  return {static_cast<std::int64_t>(t)};
}

std::string TimeSpan::to_string() const {
  // INT64_MIN has no positive counterpart; spans never get there, but the text stays defined.
  const std::uint64_t mag =
      ticks < 0 ? static_cast<std::uint64_t>(-(ticks + 1)) + 1u : static_cast<std::uint64_t>(ticks);
  const std::uint64_t day = static_cast<std::uint64_t>(kTicksPerDay);
  const std::uint64_t d = mag / day;
  const std::uint64_t rest = mag % day;
  const auto h = rest / kTicksPerHour;
  const auto mi = rest / kTicksPerMinute % 60;
  const auto s = rest / kTicksPerSecond % 60;
  const auto f = rest % kTicksPerSecond;
  char buf[64];
  std::string out = ticks < 0 ? "-" : "";
  // Days are not padded: 93784 s prints as "1.02:03:04".
  if (d > 0) out += std::to_string(d) + ".";
  std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", static_cast<unsigned>(h),
                static_cast<unsigned>(mi), static_cast<unsigned>(s));
  out += buf;
  if (f > 0) {
    // Seven digits, since a tick is a ten-millionth of a second: 1.5 s ends in ".5000000".
    std::snprintf(buf, sizeof buf, ".%07u", static_cast<unsigned>(f));
    out += buf;
  }
  return out;
}

bool is_leap_year(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_month(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Zero days for an impossible month, which also keeps the table index in range.
  if (m < 1 || m > 12) return 0;
  return m == 2 && is_leap_year(y) ? 29 : kDays[m - 1];
}

bool DateTime::from_civil(int year, int month, int day, int hour, int minute, int second,
                          std::int64_t fraction_ticks, DateTime* out) {
  // The month is checked before days_in_month uses it. A leap second (second 60) is refused.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > days_in_month(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59 || fraction_ticks < 0 || fraction_ticks >= kTicksPerSecond)
    return false;
  out->ticks = days_from_civil(year, month, day) * kTicksPerDay + hour * kTicksPerHour +
               minute * kTicksPerMinute + second * kTicksPerSecond + fraction_ticks;
  return true;
}

DateTime DateTime::from_unix_seconds(double s) {
  return add_span(DateTime{kUnixEpochTicks}, TimeSpan::from_seconds(s));
}

void DateTime::to_civil(int* year, int* month, int* day, int* hour, int* minute, int* second,
                        std::int64_t* fraction_ticks) const {
  // Ticks can be set directly to anything, so they are clamped before the calendar arithmetic,
  // which needs a non-negative day.
  const std::int64_t t = clamp_ticks(ticks);
  civil_from_days(t / kTicksPerDay, year, month, day);
  const std::int64_t rest = t % kTicksPerDay;
  *hour = static_cast<int>(rest / kTicksPerHour);
  *minute = static_cast<int>(rest / kTicksPerMinute % 60);
  *second = static_cast<int>(rest / kTicksPerSecond % 60);
  *fraction_ticks = rest % kTicksPerSecond;
}

TimeSpan span_between(DateTime a, DateTime b) {
  std::int64_t out = 0;
  // A difference overflows only when the signs differ, so comparing the operands tells which end
  // to stop at.
  if (__builtin_sub_overflow(a.ticks, b.ticks, &out))
    out = a.ticks > b.ticks ? INT64_MAX : -INT64_MAX;
  return {out};
}

DateTime add_span(DateTime d, TimeSpan s) {
  std::int64_t out = 0;
  // The span's sign gives the direction of the overflow; the clamp then brings the result to the
  // first or last valid date.
  if (__builtin_add_overflow(d.ticks, s.ticks, &out)) out = s.ticks > 0 ? INT64_MAX : INT64_MIN;
  return {clamp_ticks(out)};
}

DateTime DeviceClock::local_to_utc(DateTime local) const {
  // Guess the offset at the local reading, then once more at the corrected moment.
  DateTime guess = add_span(local, {-std::int64_t{utc_offset_minutes(local)} * kTicksPerMinute});
  // Say the offset goes from 60 to 120 at 01:00 UTC. Local 01:30 first reads 120, giving 23:30 the
  // day before; the offset there is 60, so the result is 00:30 UTC.
  return add_span(local, {-std::int64_t{utc_offset_minutes(guess)} * kTicksPerMinute});
}

DateTime SystemClock::now() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return add_span(DateTime{DateTime::kUnixEpochTicks}, {ticks});
}

int SystemClock::utc_offset_minutes(DateTime utc) const {
  const std::int64_t secs = (utc.ticks - DateTime::kUnixEpochTicks) / kTicksPerSecond;
  std::time_t t = static_cast<std::time_t>(secs);
  std::tm tm{};
  // Falls back to UTC when the C library cannot convert the moment.
  if (!localtime_r(&t, &tm)) return 0;
  return static_cast<int>(tm.tm_gmtoff / 60);
}

DateTime SystemClock::local_to_utc(DateTime local) const {
  int y, mo, d, h, mi, s;
  std::int64_t f;
  local.to_civil(&y, &mo, &d, &h, &mi, &s, &f);
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // A negative value lets mktime decide whether daylight saving applies.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  // -1 is both mktime's failure value and the real second before 1970, so either case goes to the
  // offset-based method.
  if (t == static_cast<std::time_t>(-1)) return DeviceClock::local_to_utc(local);
  // time_t holds whole seconds, so the fraction set aside above is added back.
  return add_span(DateTime::from_unix_seconds(static_cast<double>(t)), {f});
}

FixedStartClock::FixedStartClock(DateTime start) : start_(start) {
  const auto t0 = std::chrono::steady_clock::now();
  elapsed_ = [t0] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  };
}

DateTime FixedStartClock::now() const {
  // Once a reading has been handed out, follow() must continue from it instead of restarting at
  // the fixed start.
  read_ = true;
  return add_span(start_, TimeSpan::from_seconds(elapsed_ ? elapsed_() : 0.0));
}

int FixedStartClock::utc_offset_minutes(DateTime utc) const {
  return zone_.utc_offset_minutes(utc);
}

DateTime FixedStartClock::local_to_utc(DateTime local) const {
  return zone_.local_to_utc(local);
}

void FixedStartClock::follow(std::function<double()> elapsed_seconds) {
  // The clock runs on without a jump: the new source's reading now maps to the current moment
  // (the fixed start itself when nobody has read the clock yet).
  const DateTime at = read_ ? now() : start_;
  if (!elapsed_seconds) {
    const auto t0 = std::chrono::steady_clock::now();
    elapsed_seconds = [t0] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
  }
  // The old source had to be read before this replaces it. If the clock stands at 10:00:05 and the
  // new source reads 3 s, start_ becomes 10:00:02 and now() still gives 10:00:05. The new source
  // is called at once, so it must be ready.
  elapsed_ = std::move(elapsed_seconds);
  start_ = add_span(at, {-TimeSpan::from_seconds(elapsed_()).ticks});
}

DeviceClock& device_clock(World& world) {
  auto& c = world.services().clock;
  // The default is stored in the world's services, so later calls return the same clock.
  if (!c) c = std::make_shared<SystemClock>();
  return *c;
}

std::unique_ptr<DeviceClock> make_device_clock(const std::string& start_text, std::string* error) {
  if (start_text.empty()) return std::make_unique<SystemClock>();
  // Supplies the local zone for a start text that names no offset.
  SystemClock zone;
  auto start = parse_iso_date(start_text, zone);
  if (!start) {
    if (error)
      *error = "--clock needs a date-time like 2026-12-23T10:00:00, not '" + start_text + "'";
    return nullptr;
  }
  log_info("device clock starts at ", format_date_text(*start));
  return std::make_unique<FixedStartClock>(*start);
}

void device_clock_follow(World& world, std::function<double()> elapsed_seconds) {
  // Clocks of other kinds are left as they are and the time source is dropped.
  if (auto* fixed = dynamic_cast<FixedStartClock*>(&device_clock(world)))
    fixed->follow(std::move(elapsed_seconds));
}

}  // namespace kb
