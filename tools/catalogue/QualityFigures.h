// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How good a generator's levels are over a set of seed words: each level goes through its
// level-file JSON and the game's parser, then the level rules, as shipped levels do.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "levelgen/LevelGenerator.h"

namespace Lexora::Tools {

struct QualityFigures {
    int levels = 0;        ///< seeds given
    int notGenerated = 0;  ///< seeds the generator refused
    int invalid = 0;       ///< generated levels breaking any level rule
    int disconnected = 0;  ///< grid levels in more than one piece
    int full = 0;          ///< levels holding maxWords words
    double wordsPerLevel = 0;
    double crossingsPerWord = 0;  ///< all shared cells over all words (grid levels)
    double fillPercent = 0;       ///< mean of letter cells / (rows x cols) (grid levels)
};

/// Generates one level per seed (ids "q-1", "q-2", ...) and measures them.
QualityFigures MeasureQuality(const LevelGen::LevelGenerator& generator,
                              const std::vector<std::string>& seeds, LevelGen::LevelKind kind,
                              uint64_t seed, int maxWords);

std::string FormatQuality(const QualityFigures& figures);

/// Seed words from a file: one per line, surrounding white space ignored, blank lines and
/// lines starting with '#' skipped. None if the file cannot be read.
std::optional<std::vector<std::string>> ReadSeedWords(const std::string& path);

}  // namespace Lexora::Tools
