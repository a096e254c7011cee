// SPDX-License-Identifier: GPL-3.0-or-later
#include "levelgen/DailyLevel.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>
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
// The weeks' step through a pool: a prime, so it visits every entry of a pool of any size
// it does not divide before coming back.
constexpr std::uint64_t kWeekStep = 331;

GeneratorOptions TierOptions(const DailyTier& tier) {
    GeneratorOptions options;
    options.maxWords = tier.maxWords;
    options.maxRank = tier.maxRank;
    return options;
}

// The words under the cap the word at `rank` spells, itself included: what the generator's
// Candidates would offer, counted without making them. The word's letters are those its
// language's rules give (TAMBIÉN's wheel is TAMBIEN in Spanish), as the generator's are.
int SpelledUnder(const WordList& common, int rank, int maxRank) {
    const auto letters =
        LetterCounts::OfKnown(common.Rules().Letters(common.Word(rank)), common.Letters());
    if (!letters) return 0;
    const std::vector<int> spelled =
        common.SpellableFrom(*letters, GeneratorOptions{}.minWordLength);
    return static_cast<int>(std::lower_bound(spelled.begin(), spelled.end(), maxRank) -
                            spelled.begin());
}

// Whether the word at `rank` makes a level of all the tier's words: it offers them (two
// spellings of the same letters, ESTA and ESTÁ, are one word of a level) and, when it
// offers few more, its grid holds them all. The layout does not depend on the day, only
// the wheel's order and the coins do.
bool HoldsTierWords(const LevelGenerator& generator, const WordList& common, int rank,
                    const DailyTier& tier) {
    constexpr int kSureSpare = 3;  // with this many more words to choose from, the grid fits
    const int offered = static_cast<int>(generator.Candidates(common.Word(rank)).size());
    if (offered < tier.maxWords) return false;
    if (offered >= tier.maxWords + kSureSpare) return true;
    const auto level = generator.Generate(common.Word(rank), "", LevelKind::Grid, 0);
    return level && static_cast<int>(level->words.size()) == tier.maxWords;
}

// The wheel's letters in code point order: one key for every anagram and every spelling of
// the same letters (TAMBIÉN, TAMBIEN).
std::u32string SortedLetters(const WordList& common, const std::string& word) {
    std::u32string letters = common.Rules().Letters(word);
    std::sort(letters.begin(), letters.end());
    return letters;
}

// The weekdays of each wheel size, Monday first.
std::map<int, std::vector<int>> TiersOfSize(const DailyTier (&tiers)[7]) {
    std::map<int, std::vector<int>> bySize;
    for (int t = 0; t < 7; ++t) bySize[tiers[t].letters].push_back(t);
    return bySize;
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

int DailyWeekday(std::uint64_t seed) {
    return static_cast<int>((seed + 3) % 7);  // 1970-01-01 was a Thursday
}

DailyPool::DailyPool(const WordList& common) {
    full = FillFullTiers(common);
    if (!full) FillListTiers(common);
}

// Tiers of one wheel size deal the eligible seeds of that size in turn, so their pools never
// share a wheel; a seed is eligible when it is the first word of its letters in familiarity
// order, under the tier's cap and beyond its minSeedRank, and spells the tier's words.
bool DailyPool::FillFullTiers(const WordList& common) {
    std::copy(std::begin(kDailyTiers), std::end(kDailyTiers), tiers);
    for (const auto& [letters, sizeTiers] : TiersOfSize(tiers)) {
        std::set<std::u32string> wheels;
        size_t turn = 0;
        for (int rank = 0; rank < common.Size(); ++rank) {
            if (common.Length(rank) != letters) continue;
            if (!wheels.insert(SortedLetters(common, common.Word(rank))).second) continue;
            bool filled = true;
            for (int t : sizeTiers) filled = filled && seeds[t].size() >= kDailyCycleWeeks;
            if (filled) break;
            const int t = sizeTiers[turn % sizeTiers.size()];
            const DailyTier& tier = tiers[t];
            if (rank < tier.minSeedRank || rank >= tier.maxRank) continue;
            if (SpelledUnder(common, rank, tier.maxRank) < tier.maxWords) continue;
            if (seeds[t].size() < kDailyCycleWeeks) seeds[t].push_back(rank);
            ++turn;
        }
    }
    for (const std::vector<int>& pool : seeds)
        if (pool.size() < kDailyCycleWeeks) return false;
    cycleWeeks = kDailyCycleWeeks;
    return true;
}

// The catalogue takes the most familiar seeds of a size first, so the pools take the least
// familiar: of the size's wheels (each at its most familiar spelling) that can seed one of
// its tiers, the less familiar half, each to the tier with the fewest seeds that it can
// seed. Every pool is then cut to the smallest one's size, so no weekday's wheel comes back
// before another's and the seeds past the cycle go back to the catalogue.
void DailyPool::FillListTiers(const WordList& common) {
    for (int t = 0; t < 7; ++t) {
        tiers[t] = kDailyTiers[t];
        tiers[t].maxRank = std::min(tiers[t].maxRank, common.Size());
        tiers[t].minSeedRank = 0;
        seeds[t].clear();
    }
    std::vector<std::unique_ptr<LevelGenerator>> generators;
    for (const DailyTier& tier : tiers)
        generators.push_back(std::make_unique<LevelGenerator>(common, TierOptions(tier)));
    for (const auto& [letters, sizeTiers] : TiersOfSize(tiers)) {
        std::vector<int> wheels;  // most familiar first
        std::set<std::u32string> seen;
        for (int rank = 0; rank < common.Size(); ++rank)
            if (common.Length(rank) == letters &&
                seen.insert(SortedLetters(common, common.Word(rank))).second)
                wheels.push_back(rank);
        std::vector<std::pair<int, std::vector<int>>> eligible;  // a seed and its tiers
        for (auto wheel = wheels.rbegin(); wheel != wheels.rend(); ++wheel) {
            std::vector<int> fits;
            for (int t : sizeTiers)
                if (*wheel < tiers[t].maxRank &&
                    HoldsTierWords(*generators[t], common, *wheel, tiers[t]))
                    fits.push_back(t);
            if (!fits.empty()) eligible.emplace_back(*wheel, std::move(fits));
        }
        eligible.resize(eligible.size() / 2);
        for (const auto& [rank, fits] : eligible) {
            const int t = *std::min_element(fits.begin(), fits.end(), [&](int a, int b) {
                return seeds[a].size() < seeds[b].size();
            });
            seeds[t].push_back(rank);
        }
    }
    size_t cycle = kDailyCycleWeeks;
    for (const std::vector<int>& pool : seeds)
        if (!pool.empty()) cycle = std::min(cycle, pool.size());
    for (int t = 0; t < 7; ++t) {
        if (seeds[t].size() > cycle) seeds[t].resize(cycle);
        if (!seeds[t].empty()) {
            tiers[t].minSeedRank = *std::min_element(seeds[t].begin(), seeds[t].end());
            cycleWeeks = static_cast<int>(cycle);
        }
    }
}

int DailyPool::SeedRankFor(std::uint64_t seed, int* tier) const {
    const int weekday = DailyWeekday(seed);
    const std::uint64_t week = (seed + 3) / 7;
    // The weekday's own pool, else the nearest one that has seeds.
    for (int distance = 0; distance < 7; ++distance) {
        for (int t : {weekday - distance, weekday + distance}) {
            if (t < 0 || t > 6 || seeds[t].empty()) continue;
            const std::uint64_t size = seeds[t].size();
            const std::uint64_t step = size % kWeekStep == 0 ? kWeekStep + 6 : kWeekStep;
            SplitMix64 offset(kDailySalt ^ static_cast<std::uint64_t>(t));
            if (tier) *tier = t;
            return seeds[t][(week * step + offset.Next()) % size];
        }
    }
    return -1;
}

std::optional<GeneratedLevel> GenerateDailyLevel(const WordList& common, const DailyPool& pool,
                                                 std::uint64_t seed) {
    int tier = 0;
    const int rank = pool.SeedRankFor(seed, &tier);
    if (rank < 0) return std::nullopt;
    SplitMix64 random(seed ^ kDailySalt);
    const LevelGenerator generator(common, TierOptions(pool.Tier(tier)));
    return generator.Generate(common.Word(rank), "daily-" + std::to_string(seed), LevelKind::Grid,
                              random.Next());
}

std::shared_ptr<const DailyPool> DailyPoolOf(const WordList& common) {
    // One pool per list, told apart by the list's address, size and a sample of its words:
    // a list freed and another made at the same address gets a pool of its own. The sample
    // keeps the check to a few microseconds a day.
    struct Cached {
        const WordList* list = nullptr;
        std::uint64_t words = 0;
        std::shared_ptr<const DailyPool> pool;
    };
    static std::mutex mutex;
    static Cached cached;
    std::uint64_t words = HashText(std::to_string(common.Size()));
    constexpr int kSampleStep = 97;
    for (int rank = 0; rank < common.Size(); rank += kSampleStep)
        words = (words ^ HashText(common.Word(rank))) * 0x100000001B3ull;
    if (common.Size() > 0) words ^= HashText(common.Word(common.Size() - 1));
    std::lock_guard<std::mutex> lock(mutex);
    if (!cached.pool || cached.list != &common || cached.words != words)
        cached = {&common, words, std::make_shared<const DailyPool>(common)};
    return cached.pool;
}

std::optional<GeneratedLevel> GenerateDailyLevel(const WordList& common, std::uint64_t seed) {
    return GenerateDailyLevel(common, *DailyPoolOf(common), seed);
}

}  // namespace Lexora::LevelGen
