// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A level as the generator makes it, and its level-file JSON.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Lexora::LevelGen {

/// The level file's "type" numbers.
enum class LevelKind { Grid = 0, List = 1 };

struct GeneratedWord {
    std::string word;  ///< upper-case
    bool awardCoins = false;
    bool vertical = false;
    int row = 0;
    int col = 0;
    std::vector<int> coinIndices;  ///< letter positions whose cells carry a coin
};

struct GeneratedLevel {
    std::string id;
    LevelKind kind = LevelKind::Grid;
    std::string letters;  ///< the wheel, upper-case
    int rows = 0;         ///< grid levels only
    int cols = 0;
    std::vector<GeneratedWord> words;
    int crossings = 0;    ///< grid levels: cells shared by two words
    int letterCells = 0;  ///< grid levels: cells holding a letter
};

/// The level file: "id", "type", "letters", for grids "rowCount" and "colCount", then
/// "words"; grid words carry "vertical", "rowIndex", "colIndex" and "coinIndices", list words
/// only "word" and "awardCoins".
nlohmann::ordered_json ToJson(const GeneratedLevel& level);

}  // namespace Lexora::LevelGen
