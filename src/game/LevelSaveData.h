// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's progress inside one started, uncompleted level: the words found, the
// letters revealed by hints, what the crossword grid shows and the extra words found. The
// controller keeps one per level id; the active level shares the same object.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/LevelData.h"

namespace Lexora {

class LevelSaveData {
public:
    /// Grid cells: 0 for no cell, a space for a hidden cell, else the revealed letter (a
    /// Unicode code point).
    using CharacterGrid = std::vector<std::vector<char32_t>>;
    /// Per level word, one flag per letter (true once a hint revealed it), kept in
    /// insertion order so a record written, read and written again keeps its order.
    using HintIndices = std::vector<std::pair<std::string, std::vector<bool>>>;

    static constexpr char32_t kNoCell = 0;
    static constexpr char32_t kHiddenCell = U' ';

    /// Every word counted as found, in the order found (level words as written in the
    /// level, extra words as selected).
    std::vector<std::string> foundWords;
    HintIndices hintIndicesUsed;
    /// Grid levels only: BoardRows rows of BoardCols cells; empty for list levels.
    CharacterGrid characterGrid;
    int extraWords = 0;

    LevelSaveData() = default;
    /// A fresh record for a level: all flags false and, on a grid level, every word's
    /// cells hidden.
    explicit LevelSaveData(const LevelData& level);
    /// A record read from its save form; none (with the reason) when the form breaks the
    /// record's rules: a hint key listed twice, or a grid row that is not an array.
    static std::optional<LevelSaveData> FromSave(const nlohmann::json& node,
                                                 std::string* error = nullptr);

    void Initialize(const LevelData& level);
    /// One all-false flag list per word, in Words order. A word already present keeps its
    /// first entry (playable levels list no word twice).
    void InitializeHintIndices(const LevelData& level);
    /// BoardRows rows of BoardCols empty cells, then each word's cells hidden.
    void InitializeCharacterGrid(const LevelData& level);

    /// The save form, keys in their fixed order.
    nlohmann::ordered_json Save() const;
    /// Replaces the fields with those read from the save form; false (with the reason)
    /// when the form breaks the rules above, the fields then being unspecified.
    bool LoadSave(const nlohmann::json& node, std::string* error = nullptr);
    /// True once anything was found or hinted; the grid is not consulted.
    bool HasChanged() const;

    bool IsFound(const std::string& word) const;
    /// The word's flag list, or null when the record has no entry for it.
    std::vector<bool>* HintFlags(const std::string& word);
    const std::vector<bool>* HintFlags(const std::string& word) const;
    /// The cell's value; kNoCell for a cell outside the grid.
    char32_t Cell(int row, int col) const;
    /// Writes a cell; a cell outside the grid is left alone (false).
    bool SetCell(int row, int col, char32_t value);
    /// Whether the record fits the level: a hint list of the right length for every word
    /// and, on a grid level, a grid of the level's size whose cells agree with the level
    /// (a cell exactly where a word runs, a shown cell holding that word's letter, every
    /// found word's cells shown). A record saved against an older version of a level file
    /// may not.
    bool FitsLevel(const LevelData& level) const;

    /// What Refit kept and dropped, for the log.
    struct RefitSummary {
        int foundWords = 0;     ///< level words still found
        int extraWords = 0;     ///< extra words kept
        int hintedLetters = 0;  ///< hinted letters kept
        int droppedWords = 0;   ///< found words that are no longer words of the level
        bool grid = false;      ///< the grid was rebuilt
        /// "kept 2 found words, 1 extra word and 0 hinted letters, ... and rebuilt the grid".
        std::string Describe() const;
    };
    /// Makes the record fit the level, keeping what still applies: found words that are
    /// still level words (taking the level's spelling), the extra words, and the hint flags
    /// of words that still exist. Found words the old record listed as level words (its hint
    /// keys) are dropped. The grid is rebuilt from the found words and the hints, and a word
    /// whose cells (grid) or letters (list) are now all shown counts as found. The extra-word
    /// count is kept as it is.
    RefitSummary Refit(const LevelData& level);
};

}  // namespace Lexora
