// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DailyPuzzleDate.h"

#include <chrono>
#include <cstdio>

#include "platform/Translation.h"

namespace Lexora {
namespace chrono = std::chrono;

namespace {

// Converts between UTC day numbers, calendar dates and the stamps stored in the save. Formatting
// goes from a day number through the calendar type to a CivilDate, which both text forms are built
// from; parsing goes the other way and refuses what is not a real date. Nothing here keeps state.
chrono::year_month_day YmdOf(long day) {
    return chrono::year_month_day{chrono::sys_days{chrono::days{day}}};
}

}  // namespace

long UtcDayOf(std::int64_t utcMillis) {
    const chrono::sys_time<chrono::milliseconds> time{chrono::milliseconds{utcMillis}};
    // Floor rounds towards the past, where a plain division would round towards zero: -1 ms gives
    // day -1, while 86,400,000 ms gives day 1.
    return static_cast<long>(chrono::floor<chrono::days>(time).time_since_epoch().count());
}

CivilDate CivilDateOf(long day) {
    const auto ymd = YmdOf(day);
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::string DayStamp(long day) {
    const CivilDate date = CivilDateOf(day);
    char text[32];
    // Zero padding keeps the years 1 to 9999 at eight characters, which ParseDayStamp can read
    // back: day 0 gives "19700101".
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

std::optional<long> ParseDayStamp(const std::string& stamp) {
    if (stamp.size() != 8) return std::nullopt;
    // Checking every character first keeps signs and spaces away from std::stoi, which would
    // accept them.
    for (const char c : stamp)
        if (c < '0' || c > '9') return std::nullopt;
    const int year = std::stoi(stamp.substr(0, 4));
    const unsigned month = static_cast<unsigned>(std::stoi(stamp.substr(4, 2)));
    const unsigned day = static_cast<unsigned>(std::stoi(stamp.substr(6, 2)));
    const chrono::year_month_day ymd{chrono::year{year}, chrono::month{month}, chrono::day{day}};
    // The ok() test refuses days the month lacks, such as "20260230"; the year test refuses
    // "00000101".
    if (year < 1 || !ymd.ok()) return std::nullopt;
    return static_cast<long>(chrono::sys_days{ymd}.time_since_epoch().count());
}

std::string DisplayDate(long day) {
    static constexpr const char* kMonths[] = {
        TrNoop("January"),   TrNoop("February"), TrNoop("March"),    TrNoop("April"),
        TrNoop("May"),       TrNoop("June"),     TrNoop("July"),     TrNoop("August"),
        TrNoop("September"), TrNoop("October"),  TrNoop("November"), TrNoop("December")};
    // The month runs from 1 to 12 and the table from 0, hence the minus one in the lookup below.
    const CivilDate date = CivilDateOf(day);
    // TRANSLATORS: a date: {0} the day of the month, {1} the month's name, {2} the year.
    return TrFormat("{0} {1} {2}", {std::to_string(date.day), Tr(kMonths[date.month - 1]),
                                    std::to_string(date.year)});
}

}  // namespace Lexora
