// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily puzzle's level: one crossword per UTC day, the same on every machine for the same
// day and word list. The game derives the seed from the UTC date (days since 1970-01-01);
// everything after that is the generator's fixed arithmetic (SplitMix64), so no standard
// distribution or hash order can change the level.
//
// Difficulty follows the week: each weekday has its tier (wheel size, words, familiarity
// cap), from five letters on Monday to eight on Sunday. Each tier draws its seed words from
// a pool of its own (familiar words of its size that spell enough words under its cap,
// every pool wheel a different set of letters), and the weeks walk through the pool in a
// fixed permutation, so a wheel comes back only after the pool's cycle of weeks. The
// catalogue builder leaves every pool wheel out of the catalogue.
//
// A list of English's size fills the full tiers (kDailyTiers): pools of kDailyCycleWeeks
// seeds, more than ten years. A smaller list (Spanish, French and German are ranked by
// frequency lists of 10,000 to 16,000 words) cannot, so it gets the list's tiers: the same
// wheel sizes and words, the same caps as far as the list reaches, and for each wheel size
// the less familiar half of the wheels that can be a seed, the more familiar half staying
// with the catalogue, whose levels take the most familiar seeds first. The cycle is then
// the weeks the smallest of those pools holds.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levelgen/GeneratedLevel.h"
#include "levelgen/WordList.h"

namespace Lexora::LevelGen {

struct DailyTier {
    int letters;      ///< wheel size
    int maxWords;     ///< words of the level at most, and at least spelled by every seed
    int maxRank;      ///< familiarity cap of every word, the seed's too
    int minSeedRank;  ///< seeds more familiar than this are left to the catalogue's first packs
};

/// The full tiers, Monday first.
inline constexpr DailyTier kDailyTiers[7] = {
    {5, 5, 9000, 2500},  {6, 6, 11000, 3500},  {6, 7, 12000, 3500},   {7, 7, 13000, 7000},
    {7, 8, 14000, 7000}, {8, 9, 16000, 10000}, {8, 10, 18000, 10000},
};
/// Weeks before a weekday's wheel can come back: ten years hold at most 522 of each weekday.
constexpr int kDailyCycleWeeks = 530;

/// The seed of a UTC calendar day: the days since 1970-01-01 (proleptic Gregorian), so
/// consecutive days have consecutive seeds and every player's day gives the same number.
std::uint64_t DailySeedForDate(int year, int month, int day);

struct DailyDate {
    int year = 1970;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31
};

/// The calendar day of a seed: the inverse of DailySeedForDate.
DailyDate DailyDateOfSeed(std::uint64_t seed);
/// 0 for Monday ... 6 for Sunday.
int DailyWeekday(std::uint64_t seed);

/// Every weekday's tier and seed words (ranks into the list it was built from), in pool
/// order.
class DailyPool {
public:
    explicit DailyPool(const WordList& common);
    const std::vector<int>& Seeds(int weekday) const { return seeds[weekday]; }
    const DailyTier& Tier(int weekday) const { return tiers[weekday]; }
    /// Whether the list fills the full tiers; otherwise the tiers are the list's own.
    bool FullTiers() const { return full; }
    /// Weeks before a weekday's wheel comes back: kDailyCycleWeeks with the full tiers,
    /// the smallest pool's size with the list's tiers, 0 when no tier has a seed.
    int CycleWeeks() const { return cycleWeeks; }
    /// The seed word the day's puzzle is made from, or -1 when no tier has a seed. A tier
    /// without seeds (a small list) borrows from the nearest tier that has some.
    int SeedRankFor(std::uint64_t seed, int* tier = nullptr) const;

private:
    bool FillFullTiers(const WordList& common);
    void FillListTiers(const WordList& common);

    DailyTier tiers[7] = {};
    std::vector<int> seeds[7];
    bool full = false;
    int cycleWeeks = 0;
};

/// The grid level for `seed` from the common-words list `common` (familiarity order), with
/// the id "daily-<seed>". None when the list makes no grid from any pool seed.
std::optional<GeneratedLevel> GenerateDailyLevel(const WordList& common, const DailyPool& pool,
                                                 std::uint64_t seed);
/// As above with the pool of `common`, built on the first call for a list and kept for the
/// calls with the same list.
std::optional<GeneratedLevel> GenerateDailyLevel(const WordList& common, std::uint64_t seed);
/// The pool GenerateDailyLevel(common, seed) uses: building it takes a scan of the list, so
/// a loader thread can call this ahead of the first puzzle.
std::shared_ptr<const DailyPool> DailyPoolOf(const WordList& common);

}  // namespace Lexora::LevelGen
