// SPDX-License-Identifier: GPL-3.0-or-later
#include "levelgen/LevelRules.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <utility>

namespace Lexora::LevelGen {

namespace {

using Cell = std::pair<int, int>;  // row, column

// Checks a parsed level against the rules for levels and takes the measurements of a grid layout.
// CheckLevel gathers messages in one list, first from the level's own fields, then from CheckWords
// and, for grids, CheckGrid. CheckGrid and MeasureGrid each build a GridMap, which lays the words
// onto cells and groups words that share one. The run, crossing and connection checks then read
// that map instead of the words' raw positions.
std::string Quoted(const std::string& word) {
    return "\"" + word + "\"";
}

std::string At(const Cell& cell) {
    return "row " + std::to_string(cell.first) + ", column " + std::to_string(cell.second);
}

// One slot per direction, -1 while no word of that direction runs through the cell. Both slots
// filled means a crossing.
struct CellUse {
    char32_t letter = 0;
    int across = -1;  // index of the word running across through the cell
    int down = -1;
};

// The cells of a grid level, built from the words that lie inside the grid.
class GridMap {
public:
    // The words member is a reference, not a copy, so the level has to outlive the map.
    explicit GridMap(const LevelData& level) : words(level.Words()) {
        rows = level.BoardRows();
        cols = level.BoardCols();
        inside.assign(words.size(), true);
        for (size_t w = 0; w < words.size(); ++w) {
            for (int i = 0; i < words[w].Length(); ++i) {
                GridCell cell = words[w].CellOfLetter(i);
                // One cell outside rules out the whole word: it is never added in part, so it
                // fills no cells and links to no other word.
                if (cell.row < 0 || cell.col < 0 || cell.row >= rows || cell.col >= cols) {
                    inside[w] = false;
                }
            }
        }
        // Each word starts as its own group. This has to come before the Add calls, which join
        // groups through parent.
        parent.resize(words.size());
        std::iota(parent.begin(), parent.end(), 0);
        for (size_t w = 0; w < words.size(); ++w) {
            if (inside[w]) Add(static_cast<int>(w));
        }
    }

    const std::vector<WordData>& words;
    int rows = 0;
    int cols = 0;
    std::vector<bool> inside;
    // Sorted by row, then column, so checks that walk the cells report in reading order.
    std::map<Cell, CellUse> cells;
    std::set<std::pair<int, int>> disagreeing;  // word pairs, lower index first
    std::set<std::pair<int, int>> overlapping;
    std::vector<Cell> disagreeingAt;

    // Follows parents to the word that stands for w's group. Each step also hangs w on its
    // grandparent, which shortens later walks without changing the groups; that write is why the
    // method is not const.
    int Root(int w) {
        while (parent[w] != w) w = parent[w] = parent[parent[w]];
        return w;
    }

    // Counts the distinct group roots. Words outside the grid are skipped, as they were never
    // joined to anything and would each count as a separate part.
    int Parts() {
        std::set<int> roots;
        for (size_t w = 0; w < words.size(); ++w) {
            if (inside[w]) roots.insert(Root(static_cast<int>(w)));
        }
        return static_cast<int>(roots.size());
    }

    bool Occupied(int row, int col) const { return cells.count({row, col}) != 0; }

private:
    void Add(int w) {
        const WordData& word = words[w];
        for (int i = 0; i < word.Length(); ++i) {
            GridCell at = word.CellOfLetter(i);
            Cell cell{at.row, at.col};
            auto [use, fresh] = cells.try_emplace(cell);
            CellUse& u = use->second;
            if (!fresh) {
                // Either slot will do for joining groups, since words already sharing this cell
                // are in one group.
                int other = u.across >= 0 ? u.across : u.down;
                if (u.letter != word.Letter(i) && disagreeing.insert(Pair(other, w)).second) {
                    disagreeingAt.push_back(cell);
                }
                // Read before the slot is overwritten with w below; afterwards the earlier word of
                // this direction would be lost and w would seem to overlap itself.
                int same = word.IsVerticalOnBoard ? u.down : u.across;
                if (same >= 0) overlapping.insert(Pair(same, w));
                parent[Root(w)] = Root(other);
            } else {
                u.letter = word.Letter(i);
            }
            (word.IsVerticalOnBoard ? u.down : u.across) = w;
        }
    }

    static std::pair<int, int> Pair(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

    std::vector<int> parent;
};

// Letters are code points: "CAFÉ" needs an É on the wheel, not the two bytes of one.
void CheckWords(const LevelData& level, std::vector<std::string>& errors) {
    const auto& words = level.Words();
    std::map<char32_t, int> available;
    for (char32_t c : level.WheelLetters()) ++available[c];
    std::set<std::string> seen;
    std::set<std::string> reported;
    for (const WordData& word : words) {
        if (word.Word.empty()) {
            errors.push_back("empty word");
            continue;
        }
        std::string folded = level.Rules().MatchKey(word.Word);
        // The second set limits a repeat to one message: of three equal words, the second is
        // reported and the third is not.
        if (!seen.insert(folded).second && reported.insert(folded).second) {
            errors.push_back("duplicate word " + Quoted(word.Word));
        }
        std::map<char32_t, int> needed;
        for (char32_t c : word.Letters()) {
            // The needed counts start afresh for each word, so every word may use the whole wheel.
            // A letter missing from the wheel counts as 0 and fails at its first use; with A, N, N
            // on the wheel, ANNA fails at its second A.
            if (++needed[c] > available[c]) {
                errors.push_back("word " + Quoted(word.Word) +
                                 " cannot be spelled from the letters " + Quoted(level.Letters()));
                break;
            }
        }
    }
}

// Every maximal run of two or more letters must be exactly one listed word of its direction.
void CheckRuns(GridMap& grid, bool vertical, std::vector<std::string>& errors) {
    for (const auto& [cell, use] : grid.cells) {
        // Plain copies: clang 14 cannot capture structured bindings in the lambda below.
        const auto [cellRow, cellCol] = cell;
        const int row = cellRow, col = cellCol;
        int dr = vertical ? 1 : 0;
        int dc = vertical ? 0 : 1;
        // Only the first cell of a run goes on: a filled cell before it means the run began
        // earlier, and an empty cell after it means a lone letter.
        if (grid.Occupied(row - dr, col - dc) || !grid.Occupied(row + dr, col + dc)) continue;
        int length = 1;
        while (grid.Occupied(row + dr * length, col + dc * length)) ++length;
        // Start, direction and length must all match. CAT in columns 0-2 and DOG in columns 3-5 of
        // one row form a run of length 6, which neither word matches, so columns 0-5 are reported.
        bool listed = std::any_of(grid.words.begin(), grid.words.end(), [&](const WordData& w) {
            return w.IsVerticalOnBoard == vertical && w.BoardRowStartIndex == row &&
                   w.BoardColStartIndex == col && w.Length() == length;
        });
        if (listed) continue;
        std::string span = vertical
                               ? "column " + std::to_string(col) + ", rows " + std::to_string(row) +
                                     "-" + std::to_string(row + length - 1)
                               : "row " + std::to_string(row) + ", columns " + std::to_string(col) +
                                     "-" + std::to_string(col + length - 1);
        errors.push_back(std::string("letters ") + (vertical ? "down" : "across") + " at " + span +
                         " are not one listed word");
    }
}

void CheckGrid(const LevelData& level, std::vector<std::string>& errors) {
    GridMap grid(level);
    const auto& words = grid.words;
    const std::string size = std::to_string(grid.rows) + " x " + std::to_string(grid.cols);
    if (grid.rows > kMaxGridSide || grid.cols > kMaxGridSide) {
        errors.push_back("grid " + size + " is larger than " + std::to_string(kMaxGridSide) +
                         " x " + std::to_string(kMaxGridSide));
    }
    for (size_t w = 0; w < words.size(); ++w) {
        // Empty words are left out here because CheckWords has already reported them.
        if (!grid.inside[w] && !words[w].Word.empty()) {
            errors.push_back("word " + Quoted(words[w].Word) + " has a cell outside the " + size +
                             " grid");
        }
        // Valid indices run from 0 to Length() - 1, and a word without coin indices is treated as
        // having an empty list. Words outside the grid are checked too.
        for (int index : words[w].CoinIndices.value_or(std::vector<int>{})) {
            if (index < 0 || index >= words[w].Length()) {
                errors.push_back("coin index " + std::to_string(index) + " is outside word " +
                                 Quoted(words[w].Word));
            }
        }
    }
    size_t n = 0;
    for (auto [a, b] : grid.disagreeing) {
        errors.push_back("crossing words " + Quoted(words[a].Word) + " and " +
                         Quoted(words[b].Word) + " need different letters at " +
                         At(grid.disagreeingAt[n++]));
    }
    // Holds each pair once, so two words sharing several cells give one message.
    for (auto [a, b] : grid.overlapping) {
        errors.push_back("words " + Quoted(words[a].Word) + " and " + Quoted(words[b].Word) +
                         " overlap in the same direction");
    }
    CheckRuns(grid, false, errors);
    CheckRuns(grid, true, errors);
    // A single word has nothing to cross, so the check starts at two.
    if (words.size() >= 2) {
        std::vector<bool> crosses(words.size(), false);
        for (const auto& [cell, use] : grid.cells) {
            if (use.across >= 0 && use.down >= 0) crosses[use.across] = crosses[use.down] = true;
        }
        for (size_t w = 0; w < words.size(); ++w) {
            if (grid.inside[w] && !crosses[w]) {
                errors.push_back("word " + Quoted(words[w].Word) + " crosses no other word");
            }
        }
    }
    // Crossing another word is not enough: if A crosses B and C crosses D, with no cell shared
    // between the pairs, every word passes the check above, yet there are two parts.
    if (int parts = grid.Parts(); parts > 1) {
        errors.push_back("grid is not connected: " + std::to_string(parts) + " separate parts");
    }
}

}  // namespace

std::vector<std::string> CheckLevel(const LevelData& level) {
    // A parse error is returned alone, and no other rule is checked.
    if (!level.ParseError().empty()) return {level.ParseError()};
    std::vector<std::string> errors;
    if (level.Id().empty()) errors.push_back("no id");
    const int type = static_cast<int>(level.LevelType());
    const bool knownType = type == LevelData::Grid || type == LevelData::List;
    if (!knownType) errors.push_back("unknown type " + std::to_string(type));
    if (level.Letters().empty()) errors.push_back("no letters");
    if (level.Words().empty()) {
        errors.push_back("no words");
    } else if (level.Words().size() < static_cast<std::size_t>(kMinLevelWords)) {
        errors.push_back("only " + std::to_string(level.Words().size()) +
                         " word: a level needs at least " + std::to_string(kMinLevelWords));
    }
    CheckWords(level, errors);
    // An unknown type still has its words checked, but no grid rules apply to it.
    if (type == LevelData::Grid) CheckGrid(level, errors);
    return errors;
}

// Reports no broken rules; a word with any cell outside the grid simply adds nothing. CAT across
// and COT down sharing their C give 5 letter cells, 1 crossing and 1 part.
GridFigures MeasureGrid(const LevelData& level) {
    GridMap grid(level);
    GridFigures figures;
    for (const auto& [cell, use] : grid.cells) {
        ++figures.letterCells;
        if (use.across >= 0 && use.down >= 0) ++figures.crossings;
    }
    figures.parts = grid.Parts();
    return figures;
}

}  // namespace Lexora::LevelGen
