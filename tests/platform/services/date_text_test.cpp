// Dates and spans of the refill timers: the written form, every regional form read back, the
// day/month swap, unreadable texts and the span text.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/services/clock.h"
#include "platform/services/date_text.h"

namespace kb {
namespace {

DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, std::int64_t f = 0) {
  DateTime t;
  EXPECT_TRUE(DateTime::from_civil(y, mo, d, h, mi, s, f, &t));
  return t;
}

TEST(DateText, WritesIsoUtcAndReadsItBackExactly) {
  ManualClock clock(at(2026, 12, 23, 10), 120);  // a zone two hours east of UTC
  EXPECT_EQ(format_date_text(at(2026, 12, 23, 10, 0, 0)), "2026-12-23T10:00:00Z");
  const DateTime odd = at(2024, 2, 29, 23, 59, 59, 1234567);
  EXPECT_EQ(format_date_text(odd), "2024-02-29T23:59:59.1234567Z");
  // The zone of the device does not change what was written: it is UTC.
  for (DateTime t : {odd, at(1, 1, 1), at(9999, 12, 31, 23, 59, 59, 9999999)})
    EXPECT_EQ(parse_date_text(format_date_text(t), clock, clock.now()), t);
}

TEST(DateText, ReadsRegionalFormsAsLocalTime) {
  // Device zone: UTC+1. Every text means 2026-12-23 10:05:03 local = 09:05:03 UTC.
  ManualClock clock(at(2026, 12, 24), 60);
  const DateTime expected = at(2026, 12, 23, 9, 5, 3);
  for (const char* text :
       {"23/12/2026 10:05:03", "12/23/2026 10:05:03 AM", "23.12.2026 10:05:03",
        "2026/12/23 10:05:03", "23-12-2026 10:05:03", "2026-12-23 10:05:03", "2026-12-23T10:05:03",
        "2026-12-23T09:05:03Z", "2026-12-23T11:05:03+02:00", "12/23/2026 10:05:03 a. m.",
        "23/12/26 10:05:03", "  23.12.2026. 10:05:03 ",
        "12/23/2026 10:05:03\xE2\x80\xAF"
        "AM"}) {
    auto t = parse_date_text(text, clock, clock.now());
    ASSERT_TRUE(t.has_value()) << text;
    EXPECT_EQ(*t, expected) << text;
  }
  // 12 AM is midnight, 12 PM noon.
  EXPECT_EQ(parse_date_text("12/23/2026 12:00:00 AM", clock, clock.now()), at(2026, 12, 22, 23));
  EXPECT_EQ(parse_date_text("12/23/2026 12:00:00 PM", clock, clock.now()), at(2026, 12, 23, 11));
  EXPECT_EQ(parse_date_text("12/23/2026 1:00 PM", clock, clock.now()), at(2026, 12, 23, 12));
}

TEST(DateText, SwappableDayAndMonthTakeTheReadingNotInTheFuture) {
  ManualClock clock(at(2026, 3, 5, 12), 0);
  // 04/03: 4 March (past) or 3 April (future) -> 4 March.
  EXPECT_EQ(parse_date_text("04/03/2026 10:00:00", clock, clock.now()), at(2026, 3, 4, 10));
  // 03/04: 3 April (future) or 4 March (past) -> 4 March, whichever order the device used.
  EXPECT_EQ(parse_date_text("03/04/2026 10:00:00", clock, clock.now()), at(2026, 3, 4, 10));
  // Both in the past: the more recent one.
  EXPECT_EQ(parse_date_text("01/02/2026 10:00:00", clock, clock.now()), at(2026, 2, 1, 10));
  // Both in the future: the nearer one.
  EXPECT_EQ(parse_date_text("06/07/2026 10:00:00", clock, clock.now()), at(2026, 6, 7, 10));
  // Not swappable: 13 cannot be a month.
  EXPECT_EQ(parse_date_text("13/04/2026 10:00:00", clock, clock.now()), at(2026, 4, 13, 10));
  // Year first is never swapped.
  EXPECT_EQ(parse_date_text("2026/04/03 10:00:00", clock, clock.now()), at(2026, 4, 3, 10));
}

TEST(DateText, UnreadableTextsGiveNothing) {
  ManualClock clock(at(2026, 12, 23), 0);
  for (const char* text :
       {"", "   ", "yesterday", "31/02/2026 10:00:00", "2026-13-01T00:00:00Z",
        "2026-12-23T24:00:00Z", "23/12/2026 10:61:00", "23/12/2026 13:00:00 PM",
        "23/12/2026 10:00:00 XM", "23/12/2026 10:00:00 trailing", "23/12/2026garbage",
        "2026-12-23T10:00:00+99:00", "0000-01-01T00:00:00Z", "99999/12/23 10:00:00",
        "23/12/-2026 10:00:00", "23/12/2026 10", "\xFF\xFE", "2026-12-23T10:00:00Zjunk"}) {
    EXPECT_FALSE(parse_date_text(text, clock, clock.now()).has_value()) << text;
  }
}

TEST(TimeSpan, PartsAndStandardText) {
  struct Case {
    std::int64_t ticks;
    const char* text;
  };
  const std::int64_t d = kTicksPerDay, h = kTicksPerHour, m = kTicksPerMinute, s = kTicksPerSecond;
  const Case cases[] = {
      {0, "00:00:00"},
      {5 * s, "00:00:05"},
      {h + 2 * m + 3 * s, "01:02:03"},
      {d + 2 * h + 3 * m + 4 * s, "1.02:03:04"},
      {d + 2 * h + 3 * m + 4 * s + 5, "1.02:03:04.0000005"},
      {-(d + 2 * h + 3 * m + 4 * s), "-1.02:03:04"},
      {-(30 * s + 1234567), "-00:00:30.1234567"},
      {365 * d, "365.00:00:00"},
      {INT64_MAX, "10675199.02:48:05.4775807"},
      {INT64_MIN, "-10675199.02:48:05.4775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeSpan{c.ticks}.to_string(), c.text);
  const TimeSpan neg{-(d + 2 * h + 3 * m + 4 * s)};
  EXPECT_EQ(neg.days(), -1);
  EXPECT_EQ(neg.hours(), -2);
  EXPECT_EQ(neg.minutes(), -3);
  EXPECT_EQ(neg.seconds(), -4);
}

TEST(TimeSpan, ArithmeticStaysInRange) {
  const DateTime lo{DateTime::kMinTicks}, hi{DateTime::kMaxTicks};
  EXPECT_EQ(span_between(hi, lo).ticks, DateTime::kMaxTicks);
  EXPECT_EQ(span_between(lo, hi).ticks, -DateTime::kMaxTicks);
  EXPECT_EQ(span_between(DateTime{INT64_MAX}, DateTime{INT64_MIN}).ticks, INT64_MAX);
  EXPECT_EQ(add_span(hi, TimeSpan{INT64_MAX}), hi);
  EXPECT_EQ(add_span(lo, TimeSpan{INT64_MIN}), lo);
  EXPECT_EQ(TimeSpan::from_seconds(1e300).ticks, INT64_MAX);
  EXPECT_EQ(TimeSpan::from_seconds(0.0 / 0.0).ticks, 0);
}

TEST(DeviceClock, CommandLineStartFixesTheClock) {
  std::string error;
  Services services;
  services.clock = make_device_clock("2026-12-23T10:00:00Z", &error);
  ASSERT_TRUE(services.clock) << error;
  World world(WorldOptions(1, services));
  double elapsed = 0.0;
  device_clock_follow(world, [&] { return elapsed; });
  const DateTime start = device_clock(world).now();
  EXPECT_EQ(start, at(2026, 12, 23, 10));
  elapsed = 90.5;
  EXPECT_EQ(span_between(device_clock(world).now(), start).to_string(), "00:01:30.5000000");
  device_clock_follow(world, nullptr);
  EXPECT_GE(device_clock(world).now(), add_span(start, TimeSpan::from_seconds(90.5)));
  EXPECT_FALSE(make_device_clock("tomorrow", &error));
  EXPECT_NE(error.find("--clock"), std::string::npos);
  auto real = make_device_clock("", &error);  // the real clock
  ASSERT_TRUE(real);
  EXPECT_GT(real->now(), at(2025, 1, 1));
  World plain;  // a world handed no clock reads the real one
  EXPECT_GT(device_clock(plain).now(), at(2025, 1, 1));
}

}  // namespace
}  // namespace kb
