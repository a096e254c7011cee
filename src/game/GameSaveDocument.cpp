// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameSaveDocument.h"

#include <algorithm>
#include <climits>

#include "content/LenientJson.h"

namespace Lexora {
namespace J = LenientJson;

// Converts the game's progress to and from its JSON section and brings the numbers read into
// range. Writing builds one full section, from which a language's part is made by removing the
// shared keys. Reading gives either complete fields or none, and does not check the ranges of the
// top-level numbers; callers pass the result to ClampGameSave before using it.
nlohmann::ordered_json WriteGameSave(const GameSaveFields& fields) {
    nlohmann::ordered_json section = nlohmann::ordered_json::object();
    section["version"] = kSaveVersion;
    auto levels = nlohmann::ordered_json::array();
    for (const auto& [id, record] : fields.levelSaveDatas) {
        nlohmann::ordered_json level = nlohmann::ordered_json::object();
        level["id"] = id;
        // A null record is written as a fresh one, so each level entry carries its "data".
        level["data"] = record ? record->Save() : LevelSaveData().Save();
        levels.push_back(std::move(level));
    }
    section["levels"] = std::move(levels);
    section["coins"] = fields.coins;
    section["game_points"] = fields.gamePoints;
    section["num_levels_till_ad_shown"] = fields.numLevelsTillAdShows;
    section["last_completed_level_number"] = fields.lastCompletedLevelNumber;
    return section;
}

// Builds the full section and removes two keys, so a new key in WriteGameSave also appears in each
// language's part unless it is erased here.
nlohmann::ordered_json WriteLanguageProgress(const GameSaveFields& fields) {
    nlohmann::ordered_json section = WriteGameSave(fields);
    section.erase("coins");
    section.erase("num_levels_till_ad_shown");
    return section;
}

std::optional<GameSaveFields> ReadGameSave(const nlohmann::json& section,
                                           const LastCompletedFinder& finder, std::string* error) {
    if (!section.is_object()) {
        if (error) *error = "the game section is not a JSON object";
        return std::nullopt;
    }
    GameSaveFields fields;
    fields.gamePoints = J::Int(section, "game_points");
    fields.numLevelsTillAdShows = J::Int(section, "num_levels_till_ad_shown");
    fields.coins = J::Int(section, "coins");
    fields.lastCompletedLevelNumber = J::Int(section, "last_completed_level_number");
    // Tests for inequality, so a version of 3 is read by the older rules just as 1 is.
    const bool olderFormat = J::Int(section, "version") != kSaveVersion;

    std::set<std::string> completed;
    for (const auto& level : J::Array(section, "levels")) {
        std::string id = J::Text(level, "id");
        static const nlohmann::json kNoData;
        const auto* data = J::Member(level, "data");
        std::string reason;
        auto record = LevelSaveData::FromSave(data ? *data : kNoData, &reason);
        if (!record) {
            if (error) *error = "the record of level \"" + id + "\" is broken: " + reason;
            return std::nullopt;
        }
        if (olderFormat) {
            // Must come before the skip below: a completed level whose record holds no progress is
            // dropped, yet its id still counts towards the marker.
            if (data && J::Bool(*data, "completed")) completed.insert(id);
            if (!record->HasChanged()) continue;
        }
        // If an id appears twice, the later record replaces the earlier one.
        fields.levelSaveDatas[id] = std::make_shared<LevelSaveData>(std::move(*record));
    }
    // The finder's result replaces the stored marker. If the completed ids belong to levels 3 and
    // 7, with 7 last in the catalogue, the controller's finder gives 7.
    if (olderFormat && !completed.empty() && finder)
        fields.lastCompletedLevelNumber = finder(completed);
    return fields;
}

std::vector<std::string> ClampGameSave(GameSaveFields& fields, const GameSaveLimits& limits) {
    std::vector<std::string> changed;
    const auto clamp = [&changed](int& value, int lo, int hi, const std::string& key,
                                  const std::string& where) {
        // std::clamp needs its upper bound not to be below the lower one, so a negative limit is
        // raised to lo. Coins of -5 become 0, and 1,200,000,000 becomes 1,000,000,000.
        const int used = std::clamp(value, lo, std::max(lo, hi));
        if (used == value) return;
        changed.push_back("The saved \"" + key + "\" " + std::to_string(value) + where +
                          " is out of range; it is read as " + std::to_string(used));
        value = used;
    };
    clamp(fields.lastCompletedLevelNumber, 0, limits.numberOfLevels, "last_completed_level_number",
          "");
    clamp(fields.coins, 0, kMaxCoins, "coins", "");
    clamp(fields.gamePoints, 0, kMaxGamePoints, "game_points", "");
    clamp(fields.numLevelsTillAdShows, 0, limits.maxLevelsTillAd, "num_levels_till_ad_shown", "");
    for (auto& [id, record] : fields.levelSaveDatas) {
        if (!record) continue;
        // The size is capped at INT_MAX before the cast so that it cannot turn negative. A record
        // with 4 found words and an extra-word count of 6 is cut to 4.
        const int found = static_cast<int>(
            std::min<std::size_t>(record->foundWords.size(), static_cast<std::size_t>(INT_MAX)));
        clamp(record->extraWords, 0, found, "extra_words", " of level " + id);
    }
    return changed;
}

}  // namespace Lexora
