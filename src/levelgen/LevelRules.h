// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every rule a shipped level keeps, checked on the game's own parse of the level file
// (Lexora::LevelData), so the tools and the game cannot disagree about what a file says.

#include <string>
#include <vector>

#include "content/LevelData.h"

namespace Lexora::LevelGen {

/// The largest grid the phone layout shows.
constexpr int kMaxGridSide = 10;
/// The fewest words a level holds: one word is no puzzle (its letters give it away).
constexpr int kMinLevelWords = 2;

/// Short texts, one per broken rule (empty when the level is sound): text that is not a
/// JSON object, no id, an unknown type, no letters, fewer than kMinLevelWords words, an
/// empty or repeated word (ignoring case, by the level's letter rules), a word the letters
/// cannot spell. Grid levels also: a grid larger than
/// kMaxGridSide a side, a word cell outside the grid, a coin index outside its word,
/// crossing words that need different letters, two words of one direction sharing a cell,
/// a run of two or more letters across or down that is not exactly one listed word of that
/// direction (accidental words, words touching end to end or side by side), a word that
/// crosses no other (with two or more words), and a grid in more than one piece.
std::vector<std::string> CheckLevel(const LevelData& level);

struct GridFigures {
    int crossings = 0;    ///< cells two words run through
    int letterCells = 0;  ///< cells holding a letter
    int parts = 0;        ///< groups of words linked by shared cells
};

/// Figures of a grid level's layout, over the words' cells inside the grid.
GridFigures MeasureGrid(const LevelData& level);

}  // namespace Lexora::LevelGen
