// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTC calendar days for the daily puzzle: a day is its number of days since 1970-01-01
// (proleptic Gregorian), so consecutive days are consecutive numbers whatever the local
// time zone, and the form stored in the save is "yyyyMMdd".

#include <cstdint>
#include <optional>
#include <string>

namespace Lexora {

struct CivilDate {
    int year = 1970;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31
};

/// The UTC day of a wall-clock time in milliseconds since the epoch.
long UtcDayOf(std::int64_t utcMillis);
CivilDate CivilDateOf(long day);
/// "yyyyMMdd".
std::string DayStamp(long day);
/// The day of a "yyyyMMdd" stamp; none unless it is exactly eight digits naming a real date
/// from the year 1 on.
std::optional<long> ParseDayStamp(const std::string& stamp);
/// "15 March 2026", for the screens.
std::string DisplayDate(long day);

}  // namespace Lexora
