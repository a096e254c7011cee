#pragma once
// One word of a level, as read from its level file. Letters are single bytes: level files
// spell their words in ASCII letters (the level tool guarantees it), so a word's length is
// its byte count and letter i is Word[i].

#include <climits>
#include <optional>
#include <string>
#include <vector>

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
    std::string Word;
    bool AwardCoins = false;
    bool IsVerticalOnBoard = false;
    int BoardRowStartIndex = 0;
    int BoardColStartIndex = 0;
    int BoardRowEndIndex = 0;
    int BoardColEndIndex = 0;
    /// Grid levels only: letter positions whose cells carry a coin. Absent for list levels.
    std::optional<std::vector<int>> CoinIndices;

    int Length() const { return static_cast<int>(Word.size()); }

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
};

}  // namespace Lexora
