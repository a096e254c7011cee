#include "game/GameSaveDocument.h"

#include "content/LenientJson.h"

namespace Lexora {
namespace J = LenientJson;

nlohmann::ordered_json WriteGameSave(const GameSaveFields& fields) {
    nlohmann::ordered_json section = nlohmann::ordered_json::object();
    section["version"] = kSaveVersion;
    auto levels = nlohmann::ordered_json::array();
    for (const auto& [id, record] : fields.levelSaveDatas) {
        nlohmann::ordered_json level = nlohmann::ordered_json::object();
        level["id"] = id;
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
            if (data && J::Bool(*data, "completed")) completed.insert(id);
            if (!record->HasChanged()) continue;
        }
        fields.levelSaveDatas[id] = std::make_shared<LevelSaveData>(std::move(*record));
    }
    if (olderFormat && !completed.empty() && finder)
        fields.lastCompletedLevelNumber = finder(completed);
    return fields;
}

}  // namespace Lexora
