// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One word of a level, as read from its level file. A letter is a Unicode code point: the
// word's text is UTF-8 as the file spells it, and its letters are what the level's letter
// rules make of that text, so "CAFÉ" has four letters (and four cells on a grid) in five
// bytes, and a German "STRAßE" has the seven of STRASSE.

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "content/LetterRules.h"
#include "content/Utf8.h"

namespace Lexora {

/// A grid position: rows and columns count from 0.
struct GridCell {
    int row = 0;
    int col = 0;
    bool operator==(const GridCell&) const = default;
};

/// a + b held inside the int range, so positions read from a damaged file cannot overflow.
constexpr int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

struct WordData {
    /// The word as the file spells it (UTF-8, composed): what the definition shows. Set it
    /// with SetWord, which keeps the letters in step.
    std::string Word;
    bool AwardCoins = false;
    bool IsVerticalOnBoard = false;
    int BoardRowStartIndex = 0;
    int BoardColStartIndex = 0;
    int BoardRowEndIndex = 0;
    int BoardColEndIndex = 0;
    /// Grid levels only: letter positions whose cells carry a coin. Absent for list levels.
    std::optional<std::vector<int>> CoinIndices;

    void SetWord(std::string text, const LetterRules& rules = LetterRules::English()) {
        Word = Utf8::Compose(std::move(text));
        letters = rules.Letters(Word);
    }
    /// The word's letters, in order: what its cells show and the wheel spells.
    const std::u32string& Letters() const { return letters; }
    /// Letter i (0 <= i < Length()).
    char32_t Letter(int i) const { return letters[static_cast<std::size_t>(i)]; }
    /// The number of letters (not of bytes).
    int Length() const { return static_cast<int>(letters.size()); }

    /// The grid cell of letter i: down the column when vertical, along the row otherwise.
    GridCell CellOfLetter(int i) const {
        return IsVerticalOnBoard
                   ? GridCell{SaturatingAdd(BoardRowStartIndex, i), BoardColStartIndex}
                   : GridCell{BoardRowStartIndex, SaturatingAdd(BoardColStartIndex, i)};
    }

    /// Whether the word's span (start to end cell, inclusive) covers the cell.
    bool Covers(int row, int col) const {
        return BoardRowStartIndex <= row && row <= BoardRowEndIndex && BoardColStartIndex <= col &&
               col <= BoardColEndIndex;
    }

private:
    std::u32string letters;
};

}  // namespace Lexora
