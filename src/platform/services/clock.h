#pragma once
// The device clock, and the date and span values the refill timers measure with.
//
// Both values count 100 ns ticks in 64 bits: dates from 0001-01-01 00:00:00 UTC, spans as signed
// differences. Every operation checks its range and stops at the ends instead of overflowing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kb {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

struct TimeSpan {
  std::int64_t ticks = 0;

  static TimeSpan from_seconds(double s);
  static constexpr TimeSpan from_hours(std::int64_t h) { return {h * kTicksPerHour}; }
  static constexpr TimeSpan from_days(std::int64_t d) { return {d * kTicksPerDay}; }

  // Parts with the span's sign, truncated towards zero: 1 day 2 h 3 min 4 s reads days 1,
  // hours 2, minutes 3, seconds 4; the same span negated reads -1, -2, -3, -4.
  std::int64_t days() const { return ticks / kTicksPerDay; }
  int hours() const { return static_cast<int>((ticks / kTicksPerHour) % 24); }
  int minutes() const { return static_cast<int>((ticks / kTicksPerMinute) % 60); }
  int seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
  double total_seconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  // "[-][d.]hh:mm:ss[.fffffff]": the days and a point only with at least one whole day, the
  // fraction only when there is one.
  std::string to_string() const;

  constexpr auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
  // 0001-01-01 00:00:00 .. 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kMinTicks = 0;
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // 1970-01-01 00:00:00 in ticks.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  std::int64_t ticks = 0;  // UTC

  // Civil date and time to ticks; false (and *out untouched) for an impossible date.
  static bool from_civil(int year, int month, int day, int hour, int minute, int second,
                         std::int64_t fraction_ticks, DateTime* out);
  static DateTime from_unix_seconds(double s);
  void to_civil(int* year, int* month, int* day, int* hour, int* minute, int* second,
                std::int64_t* fraction_ticks) const;

  constexpr auto operator<=>(const DateTime&) const = default;
};

// a - b, clamped to the span range (cannot overflow for valid dates, but inputs are checked).
TimeSpan span_between(DateTime a, DateTime b);
// date + span, clamped to the valid dates.
DateTime add_span(DateTime d, TimeSpan s);
bool is_leap_year(int year);
int days_in_month(int year, int month);

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual DateTime now() const = 0;
  // Minutes to add to UTC to get the device's local time at that moment (daylight saving
  // included).
  virtual int utc_offset_minutes(DateTime utc) const = 0;
  // The UTC moment of a local civil date-time (a local time that does not exist or exists twice
  // around a daylight-saving change resolves like the C library does).
  virtual DateTime local_to_utc(DateTime local_as_ticks) const;
};

// The real clock and the system's time zone.
class SystemClock final : public DeviceClock {
 public:
  DateTime now() const override;
  int utc_offset_minutes(DateTime utc) const override;
  DateTime local_to_utc(DateTime local_as_ticks) const override;
};

// A clock that starts at a fixed moment and runs on from there. By default it runs at the pace of
// the machine's steady clock; `follow` makes it run on another time source (seconds elapsed), so a
// headless run at a fixed frame time is reproducible. Its zone is the system's unless given.
class FixedStartClock final : public DeviceClock {
 public:
  explicit FixedStartClock(DateTime start);
  DateTime now() const override;
  int utc_offset_minutes(DateTime utc) const override;
  DateTime local_to_utc(DateTime local_as_ticks) const override;
  void follow(std::function<double()> elapsed_seconds);

 private:
  DateTime start_;
  std::function<double()> elapsed_;
  mutable bool read_ = false;
  SystemClock zone_;
};

// A clock the tests set by hand, with a fixed zone offset.
class ManualClock final : public DeviceClock {
 public:
  explicit ManualClock(DateTime start, int offset_minutes = 0)
      : now_(start), offset_(offset_minutes) {}
  DateTime now() const override { return now_; }
  int utc_offset_minutes(DateTime) const override { return offset_; }
  void set(DateTime t) { now_ = t; }
  void advance(TimeSpan s) { now_ = add_span(now_, s); }
  void set_offset_minutes(int m) { offset_ = m; }

 private:
  DateTime now_;
  int offset_;
};

class World;

// The clock of the world's services (the system clock when none was given).
DeviceClock& device_clock(World& world);

// The device clock the command line asks for: empty gives the real clock; otherwise an ISO
// date-time (UTC when it ends in Z or carries an offset, local time otherwise) becomes the fixed
// start. nullptr with a message for an unreadable value.
std::unique_ptr<DeviceClock> make_device_clock(const std::string& start_text, std::string* error);
// Makes the world's clock, if it has a fixed start, run on the given time source instead of the
// machine's steady clock; nullptr goes back to the steady clock.
void device_clock_follow(World& world, std::function<double()> elapsed_seconds);

}  // namespace kb
