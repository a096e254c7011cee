// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lays a level's words out as a crossword grid.
//
// Rules every layout keeps: each word after the first crosses at least one word already
// placed (so the crossword is connected), crossing cells hold the same letter, two words of
// the same direction never share a cell, and no letter touches a word's side or its ends
// unless it is a crossing, so every run of two or more letters across or down is exactly
// one word. The bounding box stays within maxRows x maxCols.
//
// Search: a beam over partial layouts, one word added per step. Every way of adding any
// unplaced word across an existing letter is scored (crossings first, then a small
// box on the board's shape, then the words' preference order) and the best distinct layouts go on
// to the next step, so words that can cross two others and dense shapes win over a long chain.
// Words are dropped only when no layout in the beam can take them.

#include <optional>
#include <string>
#include <vector>

namespace Lexora::LevelGen {

struct WordPlacement {
    int word = 0;  ///< index into the words given to Build
    int row = 0;   ///< first letter's cell, 0-based from the layout's top-left
    int col = 0;
    bool vertical = false;
};

struct CrosswordLayout {
    int rows = 0;
    int cols = 0;
    /// words[0] first, then the others in the order they were placed.
    std::vector<WordPlacement> placements;
    int crossings = 0;    ///< cells shared by two words
    int letterCells = 0;  ///< cells holding a letter
};

struct CrosswordOptions {
    int maxRows = 10;
    int maxCols = 10;
    /// Partial layouts kept per step: wider finds denser layouts, linearly slower.
    int beamWidth = 8;
    /// The shape of the board the grid is shown on (the game's board area is about 1000 x
    /// 790 units): a layout is scored by the area of the smallest box of that shape around
    /// it, which is what sets its cell size, so a wide layout beats a tall one of the same
    /// area. 0 for either scores the layout's own area.
    int boardWidth = 1000;
    int boardHeight = 790;
};

class CrosswordBuilder {
public:
    static constexpr int kMaxSide = 10;
    static constexpr int kMaxCandidates = 32;
    static constexpr int kMaxWords = 16;

    /// Sides above kMaxSide are lowered to it.
    explicit CrosswordBuilder(CrosswordOptions options = {});

    /// Lays out up to `maxWords` of `words` (upper-case UTF-8; a letter is a code point, and
    /// letters are compared as they are). words[0] is always placed, across unless only a
    /// column can hold it; the rest are candidates in order of preference, of which only the
    /// first kMaxCandidates are considered (words that are empty, longer than both sides or
    /// past the 31 different letters a layout numbers are skipped). None when words is empty
    /// or words[0] cannot be placed.
    std::optional<CrosswordLayout> Build(const std::vector<std::string>& words, int maxWords) const;

private:
    CrosswordOptions options;
};

}  // namespace Lexora::LevelGen
