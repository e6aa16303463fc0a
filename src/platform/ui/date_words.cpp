/*
 * Builds a readable date from civil fields, with a month name when the string table supplies
 * usable ones and digits otherwise. local_date_words() shifts a UTC moment by the device's offset,
 * splits it into fields and hands them to date_words().
 */
#include "platform/ui/date_words.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/string_table.h"

namespace kb {

namespace {

std::vector<std::string> month_names(const StringTable& table) {
  std::vector<std::string> names;
  if (!table.has("date.months")) return names;
  std::istringstream words(table.get("date.months"));
  // Extraction skips any run of whitespace, so extra spaces add no empty names.
  for (std::string w; words >> w;) names.push_back(w);
  return names;
}

}  // namespace

std::string date_words(const StringTable& table, int year, int month, int day, int hour, int minute,
                       bool with_time) {
  char buf[64];
  const std::vector<std::string> months = month_names(table);
  // The count and range checks guard the index below: month 12 reads element 11.
  if (months.size() == 12 && month >= 1 && month <= 12)
    std::snprintf(buf, sizeof buf, "%d %s %d", day,
                  months[static_cast<std::size_t>(month - 1)].c_str(), year);
  else
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  std::string out = buf;
  if (with_time) {
    std::snprintf(buf, sizeof buf, ", %02d:%02d", hour, minute);
    out += buf;
  }
  return out;
}

std::string local_date_words(World& world, DateTime utc, bool with_time) {
  const DeviceClock& clock = device_clock(world);
  // The offset is asked for this very moment, not for now, so a date in another season can get its
  // own.
  const DateTime local =
      add_span(utc, {static_cast<std::int64_t>(clock.utc_offset_minutes(utc)) * kTicksPerMinute});
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  std::int64_t fraction = 0;
  local.to_civil(&y, &mo, &d, &h, &mi, &s, &fraction);
  return date_words(strings(world), y, mo, d, h, mi, with_time);
}

}  // namespace kb
