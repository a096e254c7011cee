// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/DailySchedule.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "catalogue/LanguageFolder.h"
#include "content/Catalogue.h"
#include "content/CatalogueFile.h"
#include "content/Utf8.h"
#include "levelgen/DailyLevel.h"
#include "platform/CommandLine.h"
#include "platform/TextAssets.h"

namespace Lexora::Tools {

using namespace LevelGen;

namespace {

// Turns a run of days into daily puzzles, prints them as JSON Lines and measures how often their
// wheels come back. A day travels as its seed: ParseIsoDate makes the first one, MakeDailySchedule
// adds the day's index to it, and IsoDate turns it back into text. RunDailyCommand settles the
// word list and its letter rules before it looks at the dates, then generates and prints. The
// figures compare a schedule with CatalogueWheels by WheelKey, so both sides need the same letter
// rules for a shared wheel to be found.
constexpr int kUsageError = Lexora::Platform::CommandLine::kUsageExitCode;
// The bound also keeps the narrowing of --days to int in RunDailyCommand lossless. The help text
// spells the number out, so the two change together.
constexpr int kMaxDays = 100000;

const char* kDailyHelp =
    "usage: lexora-levels daily --from YYYY-MM-DD --days N [--words FILE [--language CODE]]\n"
    "       lexora-levels daily --from YYYY-MM-DD --days N ASSETS_DIR\n"
    "\n"
    "Prints the daily puzzle of N days from the given date, as the game makes it from the\n"
    "common-word list: one JSON object per line with \"date\", \"letters\" (the wheel) and\n"
    "\"words\" (longest first).\n"
    "\n"
    "  --from YYYY-MM-DD  the first day (UTC)\n"
    "  --days N           how many days, 1 to 100000\n"
    "  --words FILE       common-words list (default assets/words/common_words.txt)\n"
    "  --language CODE    the letter rules the list is spelled by (default en)\n"
    "  ASSETS_DIR         a language's assets folder instead (assets/languages/es): its\n"
    "                     catalogue's common-word list, in the catalogue's language\n"
    "\n"
    "Exit status: 0 every day has a puzzle, 1 some day has none, 2 bad arguments or an\n"
    "unreadable word list.\n";

// One line; the help says the rest.
int UsageError(const std::string& problem) {
    std::cerr << Lexora::Platform::CommandLine::UsageErrorLine("lexora-levels", problem,
                                                               "lexora-levels daily --help")
              << "\n";
    return kUsageError;
}

}  // namespace

// Checks the shape, then the ranges, then goes to a seed and back. The last step catches a day its
// month lacks: 2027-02-30 passes the range test but cannot come back from a seed unchanged.
std::optional<std::uint64_t> ParseIsoDate(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char tail = 0;
    // sscanf's widths are maximums, so it would accept "2027-1-5"; the fixed length and dash
    // positions rule that out.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // Exactly 3 means that nothing followed the day: "2027-01-1x" has the right length but also
    // fills tail, which gives 4.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3)
        return std::nullopt;
    // The seed is unsigned and counts from 1970, so earlier years have no value to map to.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const std::uint64_t seed = DailySeedForDate(year, month, day);
    const DailyDate back = DailyDateOfSeed(seed);
    if (back.year != year || back.month != month || back.day != day) return std::nullopt;
    return seed;
}

std::string IsoDate(std::uint64_t seed) {
    const DailyDate date = DailyDateOfSeed(seed);
    // A four-digit year needs 11 bytes with the terminator; snprintf would cut a longer text
    // rather than overrun.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// Gives one entry per day even when no level can be made. Such an entry keeps its date but has
// empty letters, the mark by which MeasureDaily and RunDailyCommand recognise a missing day.
std::vector<DailyEntry> MakeDailySchedule(const WordList& common, std::uint64_t firstSeed,
                                          int days) {
    std::vector<DailyEntry> schedule;
    // Without the clamp a negative count would turn into a huge size_t; with it the result is just
    // an empty schedule.
    schedule.reserve(static_cast<std::size_t>(std::max(days, 0)));
    for (int i = 0; i < days; ++i) {
        DailyEntry entry;
        entry.seed = firstSeed + static_cast<std::uint64_t>(i);
        entry.date = IsoDate(entry.seed);
        if (auto level = GenerateDailyLevel(common, entry.seed)) {
            entry.letters = level->letters;
            for (const GeneratedWord& word : level->words) entry.words.push_back(word.word);
        }
        schedule.push_back(std::move(entry));
    }
    return schedule;
}

std::string DailyJsonLine(const DailyEntry& entry) {
    // The ordered variant keeps keys as inserted; the plain json type would sort "letters" and
    // "words" by name too, but only by accident of spelling put "date" first.
    nlohmann::ordered_json line;
    line["date"] = entry.date;
    line["letters"] = entry.letters;
    line["words"] = entry.words;
    return line.dump();
}

std::u32string WheelKey(const std::string& letters, const LetterRules& rules) {
    std::u32string key = rules.Letters(letters);
    // Folding has to come before the sort, because upper and lower case have different code
    // points: "Tea" and "eAT" then end as the same three letters in the same order.
    for (char32_t& letter : key) letter = Utf8::FoldCase(letter);
    std::sort(key.begin(), key.end());
    return key;
}

WheelWords CatalogueWheels(const std::filesystem::path& assetsDir) {
    WheelWords wheels;
    const Platform::TextAssets assets(assetsDir.string());
    const auto text = assets.Load("catalogue.json");
    if (!text) return wheels;
    auto catalogue = ReadCatalogueFile(
        *text, [&](const std::string& path) { return assets.Load(path); }, nullptr);
    if (!catalogue) return wheels;
    // The loops below read LevelDatas from these same pack infos, so this call has to precede
    // them.
    CreateCategoryLevelDatas(catalogue->packInfos, nullptr);
    for (const PackInfo& pack : catalogue->packInfos) {
        for (const CategoryInfo& category : pack.categoryInfos) {
            for (const LevelData& level : category.LevelDatas) {
                if (level.IsMissing()) continue;
                // Levels with the same key share one set: a later one adds its words to those
                // already there.
                auto& words = wheels[WheelKey(level.Letters(), level.Rules())];
                // MeasureDaily compares these words with the schedule's as plain strings, so their
                // case has to match that of the generated words.
                for (const WordData& word : level.Words()) words.insert(Utf8::ToUpper(word.Word));
            }
        }
    }
    return wheels;
}

// Goes through the days once. A day without a puzzle counts in days and missing alone, so it does
// not pull the weekday means down.
DailyFigures MeasureDaily(const std::vector<DailyEntry>& schedule, const WheelWords& catalogue,
                          const LetterRules& rules) {
    DailyFigures figures;
    std::set<std::u32string> seen;
    long wordsByWeekday[7] = {};
    int daysByWeekday[7] = {};
    for (const DailyEntry& entry : schedule) {
        ++figures.days;
        if (entry.letters.empty()) {
            ++figures.missing;
            continue;
        }
        const std::u32string key = WheelKey(entry.letters, rules);
        // The first day with a wheel is no repeat: a wheel met on three days adds 2.
        if (!seen.insert(key).second) ++figures.repeats;
        if (auto found = catalogue.find(key); found != catalogue.end()) {
            ++figures.catalogueReuse;
            // Comparing as sets ignores the order of the day's words, which are a list in the
            // entry.
            const std::set<std::string> words(entry.words.begin(), entry.words.end());
            if (words == found->second) ++figures.catalogueSame;
        }
        const int count = static_cast<int>(entry.words.size());
        ++figures.wordCounts[count];
        // Monday becomes 0: seed 0 gives 3, Thursday, and seed 4, 5 January 1970, gives 0.
        const int weekday = static_cast<int>((entry.seed + 3) % 7);  // 1970-01-01: Thursday
        wordsByWeekday[weekday] += count;
        ++daysByWeekday[weekday];
    }
    // A weekday with no puzzle in the run keeps its mean of 0 instead of dividing by zero.
    for (int d = 0; d < 7; ++d)
        if (daysByWeekday[d] > 0)
            figures.meanWordsByWeekday[d] =
                static_cast<double>(wordsByWeekday[d]) / daysByWeekday[d];
    return figures;
}

std::string FormatDailyFigures(const DailyFigures& f) {
    std::ostringstream out;
    out << "daily: " << f.days << " days, " << f.missing << " without a puzzle, " << f.repeats
        << " repeated wheels, " << f.catalogueReuse << " catalogue wheels (" << f.catalogueSame
        << " with the same words)\n";
    out << "daily words per day:";
    for (const auto& [words, days] : f.wordCounts) out << " " << words << ":" << days;
    out << "\ndaily mean words Mon-Sun:";
    char number[16];
    for (double mean : f.meanWordsByWeekday) {
        std::snprintf(number, sizeof number, " %.2f", mean);
        out << number;
    }
    out << "\n";
    return out.str();
}

int RunDailyCommand(int argc, char** argv) {
    namespace CommandLine = Lexora::Platform::CommandLine;
    const CommandLine::Parsed args = CommandLine::Parse(
        {{"from", true}, {"days", true}, {"words", true}, {"language", true}, {"help", false, 'h'}},
        std::vector<std::string>(argv + 2, argv + argc));
    // Help comes before the parse error, so a line that asks for help gets it even when something
    // else in it is wrong.
    if (args.Has("help")) return std::cout << kDailyHelp, 0;
    if (!args.error.empty()) return UsageError(args.error);
    if (args.positional.size() > 1) return UsageError("unexpected argument " + args.positional[1]);
    if (!args.positional.empty() && (args.Value("words") || args.Value("language")))
        return UsageError("an ASSETS_DIR takes neither --words nor --language");
    const std::optional<std::string> from = args.Value("from"), daysText = args.Value("days");
    std::string wordsPath = args.Value("words").value_or("assets/words/common_words.txt");
    // With an ASSETS_DIR this is the default "en", replaced below by the rules of the folder's
    // catalogue.
    const LetterRules* rules = LetterRules::ForLanguage(args.Value("language").value_or("en"));
    if (!rules) return UsageError("--language must be one of en, es, fr, de");
    if (!args.positional.empty()) {
        std::string error;
        const auto folder = ReadLanguageFolder(args.positional[0], &error);
        if (!folder) return std::cerr << "lexora-levels: " << error << "\n", kUsageError;
        if (!folder->rules) {
            return std::cerr << "lexora-levels: language \"" << folder->language
                             << "\" is not one the game knows\n",
                   kUsageError;
        }
        rules = folder->rules;
        wordsPath = (std::filesystem::path(args.positional[0]) / folder->commonWordFile).string();
    }
    if (!from || !daysText) return UsageError("--from and --days are required");
    const auto first = ParseIsoDate(*from);
    if (!first) return UsageError("--from must be a date YYYY-MM-DD from 1970 on");
    const auto days = Lexora::Platform::CommandLine::IntegerValue(*daysText);
    // The range is checked on the parsed value, before the cast to int further down could change
    // it.
    if (!days || *days < 1 || *days > kMaxDays)
        return UsageError("--days must be a number from 1 to " + std::to_string(kMaxDays));
    auto words = WordList::Load(wordsPath, *rules);
    if (!words) return std::cerr << "lexora-levels: cannot read " << wordsPath << "\n", kUsageError;
    std::string out;
    bool complete = true;
    for (const DailyEntry& entry : MakeDailySchedule(*words, *first, static_cast<int>(*days))) {
        // One day without a puzzle is enough for exit status 1, yet its line is still printed,
        // with empty letters and words.
        complete = complete && !entry.letters.empty();
        out += DailyJsonLine(entry);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return complete ? 0 : 1;
}

}  // namespace Lexora::Tools
