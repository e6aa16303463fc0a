#pragma once
// Dates as the player reads them, in the chosen language: "23 Dec 2026, 10:00" in English,
// "23 dic 2026, 10:00" in Spanish, in the device's local time. The month names are the table's
// "date.months" (twelve words, space-separated); a table without a usable entry gives the
// numeric form "2026-12-23", which no language misreads.
#include <string>

#include "platform/services/clock.h"

namespace kb {

class StringTable;
class World;

// A local civil date (and, with `with_time`, its hours and minutes) in the table's language.
std::string date_words(const StringTable& table, int year, int month, int day, int hour, int minute,
                       bool with_time);

// A moment in the device's local time, in the world's language.
std::string local_date_words(World& world, DateTime utc, bool with_time = true);

}  // namespace kb
