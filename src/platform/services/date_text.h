#pragma once
// Dates as text, for the refill timers in the save file.
//
// Dates are written in one fixed, culture-independent form: ISO 8601 in UTC
// ("2026-12-23T10:00:00Z", with seven fraction digits when the moment has a fraction). Reading
// takes that form first, then the regional forms that devices have written ("23/12/2026 10:00:00",
// "12/23/2026 10:00:00 AM", "23.12.2026 10:00:00", "2026/12/23 10:00:00" and the like), read as
// the device's local time.
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/clock.h"

namespace kb {

std::string format_date_text(DateTime utc);

// ISO 8601: "yyyy-MM-ddTHH:mm:ss[.f..][Z|+hh:mm|-hh:mm]" (a space may stand for the T; the time
// may be missing). Without a zone the text is local time on `zone`.
std::optional<DateTime> parse_iso_date(std::string_view text, const DeviceClock& zone);

// Any form we know, as UTC. Where day and month could be swapped (both at most 12), the reading
// that is not later than `now` wins; if both are, the more recent one; if neither, the earlier.
// nullopt for an empty or unreadable text.
std::optional<DateTime> parse_date_text(std::string_view text, const DeviceClock& clock,
                                        DateTime now);

}  // namespace kb
