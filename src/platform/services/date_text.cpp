/*
 * Writes moments as fixed ISO text and reads them back from ISO or regional forms. Parsing moves a
 * cursor over the trimmed text and gathers civil fields, which are checked by building a DateTime;
 * only then is the zone applied, so callers get UTC. parse_date_text tries the ISO reader first
 * and falls back to three numbers with one separator, where day and month may be ambiguous and the
 * current time decides. Unreadable text gives nullopt.
 */
#include "platform/services/date_text.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace kb {
namespace {

// A cursor over the text with the few token kinds the date forms need.
struct Scan {
  std::string_view s;
  std::size_t i = 0;

  bool done() const { return i >= s.size(); }
  char peek() const { return done() ? '\0' : s[i]; }
  bool eat(char c) {
    if (peek() != c) return false;
    ++i;
    return true;
  }
  // Plain spaces, tabs, no-break spaces (U+00A0) and narrow no-break spaces (U+202F), which some
  // devices put before AM/PM.
  bool eat_space() {
    bool any = false;
    for (;;) {
      if (peek() == ' ' || peek() == '\t') {
        ++i;
      } else if (s.substr(i, 2) == "\xC2\xA0") {
        i += 2;
      } else if (s.substr(i, 3) == "\xE2\x80\xAF") {
        i += 3;
      } else {
        return any;
      }
      any = true;
    }
  }
  // Up to `max_digits` digits; false if none. `count` gets how many were read.
  bool number(int max_digits, long long* value, int* count = nullptr) {
    // A run longer than max_digits fails instead of being split: "12345" with a limit of 4 is
    // refused, not read as 1234. On failure the cursor may already have moved, so callers give up
    // rather than try another form from there.
    long long v = 0;
    int n = 0;
    while (!done() && std::isdigit(static_cast<unsigned char>(peek())) && n < max_digits) {
      v = v * 10 + (peek() - '0');
      ++i;
      ++n;
    }
    if (n == 0) return false;
    if (!done() && std::isdigit(static_cast<unsigned char>(peek()))) return false;  // too long
    *value = v;
    if (count) *count = n;
    return true;
  }
};

std::string_view trim(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return t;
}

// A fraction of a second after the point: any number of digits, the first seven kept.
bool fraction(Scan& sc, std::int64_t* ticks) {
  std::int64_t f = 0;
  int n = 0;
  while (!sc.done() && std::isdigit(static_cast<unsigned char>(sc.peek()))) {
    // Later digits are consumed but dropped, so the value is cut, not rounded. For ".5" f is 5
    // after one digit, and the six multiplications below make it 5000000 ticks, half a second.
    if (n < 7) f = f * 10 + (sc.peek() - '0');
    ++n;
    ++sc.i;
  }
  if (n == 0) return false;
  for (int k = n; k < 7; ++k) f *= 10;
  *ticks = f;
  return true;
}

// The defaults mean midnight, which is what a date without a time gets.
struct ClockTime {
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
};

// "H:mm[:ss[.f]]" followed, optionally, by an AM/PM marker ("AM", "p.m.", "a. m.", any case).
bool clock_time(Scan& sc, ClockTime* out) {
  long long h = 0, m = 0, s = 0;
  if (!sc.number(2, &h) || !sc.eat(':') || !sc.number(2, &m)) return false;
  if (sc.eat(':')) {
    if (!sc.number(2, &s)) return false;
    if (sc.eat('.') || sc.eat(',')) {
      if (!fraction(sc, &out->fraction)) return false;
    }
  }
  const std::size_t before_marker = sc.i;
  sc.eat_space();
  std::string marker;
  // Dots and spaces are skipped between letters, so "a. m." collects as "am". If no letters turn
  // up, the cursor goes back to before_marker and the caller sees those characters again.
  while (!sc.done()) {
    const char c = sc.peek();
    if (std::isalpha(static_cast<unsigned char>(c))) {
      marker += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (c != '.' && c != ' ') {
      break;
    }
    ++sc.i;
  }
  if (marker.empty()) {
    sc.i = before_marker;
  } else if (marker == "am" || marker == "pm") {
    if (h < 1 || h > 12) return false;
    // 12 wraps to 0 before the afternoon is added: 12 AM is 0, 12 PM is 12, 1 PM is 13.
    h = h % 12 + (marker == "pm" ? 12 : 0);
  } else {
    return false;
  }
  if (h > 23 || m > 59 || s > 59) return false;
  out->hour = static_cast<int>(h);
  out->minute = static_cast<int>(m);
  out->second = static_cast<int>(s);
  return true;
}

// Does no zone conversion: the fields are taken as they stand, and the caller applies the zone
// afterwards.
bool make_local(int y, int mo, int d, const ClockTime& t, DateTime* out) {
  return DateTime::from_civil(y, mo, d, t.hour, t.minute, t.second, t.fraction, out);
}

}  // namespace

std::string format_date_text(DateTime utc) {
  int y, mo, d, h, mi, s;
  std::int64_t f;
  utc.to_civil(&y, &mo, &d, &h, &mi, &s, &f);
  char buf[48];
  if (f > 0) {
    // Seven padded digits keep the tick count exact: 5 ticks print as ".0000005", which fraction()
    // reads back as 5.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", y, mo, d, h, mi, s,
                  static_cast<long long>(f));
  } else {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", y, mo, d, h, mi, s);
  }
  return buf;
}

std::optional<DateTime> parse_iso_date(std::string_view text, const DeviceClock& zone) {
  Scan sc{trim(text)};
  long long y = 0, mo = 0, d = 0;
  int ny = 0;
  // The year must have four digits. Otherwise "23-12-26" would pass here as year 23 and never
  // reach the day-first reading in parse_date_text.
  if (!sc.number(4, &y, &ny) || ny != 4 || !sc.eat('-') || !sc.number(2, &mo) || !sc.eat('-') ||
      !sc.number(2, &d))
    return std::nullopt;
  ClockTime t;
  if (sc.eat('T') || sc.eat('t') || sc.eat(' ')) {
    long long h = 0, mi = 0, s = 0;
    if (!sc.number(2, &h) || !sc.eat(':') || !sc.number(2, &mi)) return std::nullopt;
    if (sc.eat(':')) {
      if (!sc.number(2, &s)) return std::nullopt;
      if ((sc.eat('.') || sc.eat(',')) && !fraction(sc, &t.fraction)) return std::nullopt;
    }
    if (h > 23 || mi > 59 || s > 59) return std::nullopt;
    t.hour = static_cast<int>(h);
    t.minute = static_cast<int>(mi);
    t.second = static_cast<int>(s);
  }
  DateTime civil;
  if (!make_local(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d), t, &civil))
    return std::nullopt;
  // No zone at the end means device time, so a bare "2026-12-23" is local midnight converted to
  // UTC.
  if (sc.done()) return zone.local_to_utc(civil);
  if ((sc.eat('Z') || sc.eat('z')) && sc.done()) return civil;
  const char sign = sc.peek();
  if (sign != '+' && sign != '-') return std::nullopt;
  ++sc.i;
  long long oh = 0, om = 0;
  if (!sc.number(2, &oh)) return std::nullopt;
  // Minutes need the colon: "+02" and "+02:00" are read, while "+0200" fails above as too many
  // digits.
  if (sc.eat(':') && !sc.number(2, &om)) return std::nullopt;
  if (!sc.done() || oh > 14 || om > 59) return std::nullopt;
  // A positive offset is ahead of UTC, so it is subtracted: 10:00+02:00 gives 120 minutes and
  // 08:00 UTC.
  const std::int64_t offset = (oh * 60 + om) * kTicksPerMinute * (sign == '+' ? 1 : -1);
  const DateTime utc = add_span(civil, {-offset});
  if (utc.ticks == DateTime::kMinTicks || utc.ticks == DateTime::kMaxTicks) return std::nullopt;
  return utc;
}

std::optional<DateTime> parse_date_text(std::string_view text, const DeviceClock& clock,
                                        DateTime now) {
  text = trim(text);
  if (text.empty()) return std::nullopt;
  if (auto iso = parse_iso_date(text, clock)) return iso;

  Scan sc{text};
  long long a = 0, b = 0, c = 0;
  int na = 0, nc = 0;
  if (!sc.number(4, &a, &na)) return std::nullopt;
  const char sep = sc.peek();
  if (sep != '/' && sep != '.' && sep != '-') return std::nullopt;
  ++sc.i;
  // Both separators must be the same character, so "23/12.2026" is refused.
  if (!sc.number(2, &b) || !sc.eat(sep) || !sc.number(4, &c, &nc)) return std::nullopt;
  sc.eat('.');  // "23.12.2026." in some regions
  ClockTime t;
  // A clock time must be set off from the date by a space, a comma or a T; the next line also
  // takes the space in "23/12/2026, 10:00".
  const bool spaced = sc.eat_space() || sc.eat(',') || sc.eat('T');
  sc.eat_space();
  if (!sc.done()) {
    if (!spaced || !clock_time(sc, &t)) return std::nullopt;
    sc.eat_space();
    if (!sc.done()) return std::nullopt;
  }

  // (year, month, day) readings of the three numbers.
  std::vector<DateTime> readings;
  // Adds a reading only if the calendar accepts it. For "12/23/2026" the day-first try has month
  // 23 and adds nothing, which leaves the month-first one.
  auto consider = [&](long long y, long long mo, long long d) {
    DateTime local;
    if (make_local(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d), t, &local))
      readings.push_back(clock.local_to_utc(local));
  };
  if (na == 4) {
    if (nc > 2) return std::nullopt;
    consider(a, b, c);
  } else {
    if (na > 2 || (nc != 2 && nc != 4)) return std::nullopt;
    // Two-digit years belong to the 2000s: 26 becomes 2026.
    const long long year = nc == 2 ? 2000 + c : c;
    consider(year, b, a);              // day first
    // With equal numbers, as in "05/05/2026", both orders are the same date, so one reading is
    // enough.
    if (a != b) consider(year, a, b);  // month first
  }
  if (readings.empty()) return std::nullopt;
  if (readings.size() == 1) return readings[0];
  // Both readings are valid here, day first in x and month first in y. "03/04/2026" is 3 April or
  // 4 March: on 10 March only 4 March is past and wins; on 1 May both are, and the later, 3 April,
  // wins; on 1 February neither is, and the earlier, 4 March, wins.
  const DateTime x = readings[0], y = readings[1];
  const bool x_past = x <= now, y_past = y <= now;
  if (x_past && y_past) return x > y ? x : y;
  if (x_past) return x;
  if (y_past) return y;
  return x < y ? x : y;
}

}  // namespace kb
