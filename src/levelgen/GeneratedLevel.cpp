// SPDX-License-Identifier: GPL-3.0-or-later
#include "levelgen/GeneratedLevel.h"

namespace Lexora::LevelGen {

// Writes a generated level out as its level-file JSON, with keys in insertion order, leaving out
// the position fields when the kind is not Grid.
nlohmann::ordered_json ToJson(const GeneratedLevel& level) {
    const bool grid = level.kind == LevelKind::Grid;
    nlohmann::ordered_json json;
    json["id"] = level.id;
    json["type"] = static_cast<int>(level.kind);
    json["letters"] = level.letters;
    if (grid) {
        json["rowCount"] = level.rows;
        json["colCount"] = level.cols;
    }
    // Holds a reference into json, whose ordered storage may move when a key is added, so any new
    // top-level key has to be set before this line.
    auto& words = json["words"] = nlohmann::ordered_json::array();
    for (const GeneratedWord& word : level.words) {
        nlohmann::ordered_json entry;
        entry["word"] = word.word;
        entry["awardCoins"] = word.awardCoins;
        if (grid) {
            entry["vertical"] = word.vertical;
            entry["rowIndex"] = word.row;
            entry["colIndex"] = word.col;
            entry["coinIndices"] = word.coinIndices;
        }
        words.push_back(std::move(entry));
    }
    return json;
}

}  // namespace Lexora::LevelGen
