// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily puzzles of a run of days, as the game makes them, for editors and checks: the
// `lexora-levels daily` command prints them, and the figures tell how often a wheel comes
// back and whether a day reuses a catalogue level's wheel.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/LetterRules.h"
#include "levelgen/WordList.h"

namespace Lexora::Tools {

struct DailyEntry {
    std::uint64_t seed = 0;  ///< days since 1970-01-01
    std::string date;        ///< YYYY-MM-DD
    std::string letters;     ///< the wheel, empty when the word list makes no level that day
    std::vector<std::string> words;
};

/// The day of a YYYY-MM-DD text; none unless it is a real date from the year 1 on.
std::optional<std::uint64_t> ParseIsoDate(const std::string& text);
std::string IsoDate(std::uint64_t seed);

std::vector<DailyEntry> MakeDailySchedule(const LevelGen::WordList& common, std::uint64_t firstSeed,
                                          int days);

/// {"date": ..., "letters": ..., "words": [...]} on one line.
std::string DailyJsonLine(const DailyEntry& entry);

/// The catalogue's wheels: each level's letters by its language's rules, case-folded and
/// sorted, with its words.
using WheelWords = std::map<std::u32string, std::set<std::string>>;
/// Empty when the catalogue cannot be read.
WheelWords CatalogueWheels(const std::filesystem::path& assetsDir);
/// One key for every wheel of the same letters (in any order and case) by the rules: a
/// Spanish TAMBIÉN and TAMBIEN are one wheel.
std::u32string WheelKey(const std::string& letters,
                        const LetterRules& rules = LetterRules::English());

struct DailyFigures {
    int days = 0;
    int missing = 0;                    ///< days without a level
    int repeats = 0;                    ///< days whose wheel an earlier day of the run had
    int catalogueReuse = 0;             ///< days with a catalogue level's wheel
    int catalogueSame = 0;              ///< of those, days with exactly that level's words
    std::map<int, int> wordCounts;      ///< days by number of words
    double meanWordsByWeekday[7] = {};  ///< Monday first
};

DailyFigures MeasureDaily(const std::vector<DailyEntry>& schedule, const WheelWords& catalogue,
                          const LetterRules& rules = LetterRules::English());
std::string FormatDailyFigures(const DailyFigures& figures);

/// `lexora-levels daily ...` (argv[1] is "daily"): the exit status.
int RunDailyCommand(int argc, char** argv);

}  // namespace Lexora::Tools
