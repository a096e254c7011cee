#pragma once
// The daily puzzle's level: one medium-sized crossword (a six- or seven-letter wheel) made
// from a seed number, the same on every machine for the same seed and word list. The game
// derives the seed from the UTC date; everything after that is the generator's fixed
// arithmetic (SplitMix64), so no standard distribution or hash order can change the level.

#include <cstdint>
#include <optional>

#include "levelgen/GeneratedLevel.h"
#include "levelgen/WordList.h"

namespace Lexora::LevelGen {

/// Wheel sizes of the daily level.
constexpr int kDailyMinLetters = 6;
constexpr int kDailyMaxLetters = 7;
/// Words a daily level holds at most, and at least when any of the seeds tried allows it.
constexpr int kDailyMaxWords = 8;
constexpr int kDailyMinWords = 6;
/// Seeds are drawn among this many of the most familiar words of the chosen length, so the
/// longest word of the day is one every player knows.
constexpr int kDailySeedPool = 1000;
/// Seeds tried before the fullest level seen so far is taken.
constexpr int kDailyAttempts = 24;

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

/// The grid level for `seed` from the common-words list `common` (familiarity order), with
/// the id "daily-<seed>". The seed number picks the wheel size and a seed word among the
/// familiar words of that size; the first seed word whose grid holds kDailyMinWords words
/// or more wins. None when the list has no word of six or seven letters that makes a grid.
std::optional<GeneratedLevel> GenerateDailyLevel(const WordList& common, std::uint64_t seed);

}  // namespace Lexora::LevelGen
