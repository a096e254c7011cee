// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player meets in the shipped words, pack by pack: how familiar the level words are
// (their ranks in the common list, the list's order), whether any breaks the content policy
// or the one spelling, how long the curve stays on one (letters, words) shape, how many
// level words have a definition, and how large the board shows the grids' cells. Also the
// daily puzzles of ten years: repeated wheels and catalogue wheels.

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/ContentPolicy.h"
#include "catalogue/DailySchedule.h"

namespace Lexora::Tools {

struct PackContentFigures {
    std::string packName;
    int levels = 0;
    /// Ranks of every level word (a word missing from the common list counts as its size):
    /// the median, 90th and 99th percentile and the largest.
    int rankP50 = 0, rankP90 = 0, rankP99 = 0, rankMax = 0;
    /// The same over each level's rarest word.
    int rarestP50 = 0, rarestP90 = 0;
    int policyViolations = 0;       ///< level words the policy keeps out (British aside)
    int spellingViolations = 0;     ///< British spellings among the level words
    int longestShapeRun = 0;        ///< levels in a row of one (letters, words), within the pack
    double definitionCoverage = 0;  ///< percent of distinct level words with a definition
    double meanCellSize = 0;        ///< the cell size the board gives the grid levels
    double minCellSize = 0;
};

struct ContentFigures {
    bool readable = false;
    std::string error;
    std::vector<PackContentFigures> packs;
    PackContentFigures all;
    int longestShapeRun = 0;  ///< across pack boundaries
    DailyFigures daily;
    std::string dailyFrom;  ///< first day of the daily figures
};

/// Reads `assetsDir`: its catalogue and levels, the common list (the catalogue's daily
/// puzzle word file), words/definitions.txt when there is one, and makes the daily puzzles
/// of the ten years (3653 days) from `dailyFrom`.
ContentFigures MeasureContent(const std::filesystem::path& assetsDir, const ContentPolicy& policy,
                              const std::string& dailyFrom = "2027-01-01");

std::string FormatContentFigures(const ContentFigures& figures);

/// The cell size the board gives a grid: the board area is about 1000 x 790 units, cells are
/// 12 apart and at most 150.
double BoardCellSize(int rows, int cols);

}  // namespace Lexora::Tools
