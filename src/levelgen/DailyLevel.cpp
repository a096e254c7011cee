#include "levelgen/DailyLevel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "levelgen/LevelGenerator.h"
#include "levelgen/SplitMix64.h"

namespace Lexora::LevelGen {

namespace {

// Keeps the daily stream apart from the catalogue builder's, which also starts from small
// numbers.
constexpr std::uint64_t kDailySalt = 0x6461696C796C7678ull;

std::vector<int> FamiliarWordsOfLength(const WordList& common, int length) {
    std::vector<int> ranks;
    for (int rank = 0; rank < common.Size() && static_cast<int>(ranks.size()) < kDailySeedPool;
         ++rank) {
        if (common.Length(rank) == length) ranks.push_back(rank);
    }
    return ranks;
}

}  // namespace

std::uint64_t DailySeedForDate(int year, int month, int day) {
    // Days from the civil date with March as the first month, so the leap day ends a year.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468);
}

DailyDate DailyDateOfSeed(std::uint64_t seed) {
    // The inverse of the count above, with the same March-based years.
    const long long days = static_cast<long long>(seed) + 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shifted = (5 * dayOfYear + 2) / 153;
    DailyDate date;
    date.day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    date.month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

std::optional<GeneratedLevel> GenerateDailyLevel(const WordList& common, std::uint64_t seed) {
    SplitMix64 random(seed ^ kDailySalt);
    const int span = kDailyMaxLetters - kDailyMinLetters + 1;
    const int preferred = kDailyMinLetters + static_cast<int>(random.Below(span));
    const std::uint64_t levelSeed = random.Next();
    const std::string id = "daily-" + std::to_string(seed);

    GeneratorOptions options;
    options.maxWords = kDailyMaxWords;
    const LevelGenerator generator(common, options);

    std::optional<GeneratedLevel> best;
    // The other wheel size only for a list that has no word of the preferred one.
    for (int step = 0; step < span && !best; ++step) {
        const int length = kDailyMinLetters + (preferred - kDailyMinLetters + step) % span;
        std::vector<int> pool = FamiliarWordsOfLength(common, length);
        // A partial Fisher-Yates shuffle: the seeds tried, in a random order, none twice.
        const int tries = std::min<int>(kDailyAttempts, static_cast<int>(pool.size()));
        for (int i = 0; i < tries; ++i) {
            const auto pick = i + static_cast<int>(random.Below(pool.size() - i));
            std::swap(pool[i], pool[pick]);
            auto level = generator.Generate(common.Word(pool[i]), id, LevelKind::Grid, levelSeed);
            if (!level) continue;
            const bool fuller = !best || level->words.size() > best->words.size();
            if (fuller) best = std::move(level);
            if (best->words.size() >= static_cast<std::size_t>(kDailyMinWords)) break;
        }
    }
    return best;
}

}  // namespace Lexora::LevelGen
