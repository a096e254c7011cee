// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's section of the save file: coins, points, advert countdown, progress marker
// and the progress records of started, uncompleted levels. Reading accepts the older
// format (a "version" other than 2), whose records exist for every level ever opened and
// may mark completed levels.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/LevelSaveData.h"

namespace Lexora {

/// Progress records by level id.
using LevelSaveDataMap = std::map<std::string, std::shared_ptr<LevelSaveData>>;

struct GameSaveFields {
    int coins = 0;
    int gamePoints = 0;
    int numLevelsTillAdShows = 0;
    int lastCompletedLevelNumber = 0;
    LevelSaveDataMap levelSaveDatas;
};

inline constexpr int kSaveVersion = 2;

/// The most coins and points a save can hold: far above anything play earns, with room to
/// add prizes without coming near the int range.
inline constexpr int kMaxCoins = 1'000'000'000;
inline constexpr int kMaxGamePoints = 1'000'000'000;

/// What the game can use of the numbers in a save.
struct GameSaveLimits {
    /// Levels in the catalogue: the highest progress marker.
    int numberOfLevels = 0;
    /// The largest advert countdown the game itself sets.
    int maxLevelsTillAd = 0;
};

/// The section in its written form: "version", "levels", "coins", "game_points",
/// "num_levels_till_ad_shown", "last_completed_level_number", in that order.
nlohmann::ordered_json WriteGameSave(const GameSaveFields& fields);

/// A language's game part (LanguageSaves.h): the section without the player's own keys,
/// "coins" and "num_levels_till_ad_shown", which stay in the top section.
nlohmann::ordered_json WriteLanguageProgress(const GameSaveFields& fields);

/// The game level number of the last catalogue level whose id is in the set (0 if none).
using LastCompletedFinder = std::function<int(const std::set<std::string>& completedIds)>;

/// Reads a section. None (with the reason) when the section is not an object or one of its
/// records breaks the record rules; nothing of a broken section is kept. An older-format
/// section drops records without progress, and when it marks levels completed the marker
/// becomes finder(those ids).
std::optional<GameSaveFields> ReadGameSave(const nlohmann::json& section,
                                           const LastCompletedFinder& finder,
                                           std::string* error = nullptr);

/// Brings every number into what the game can use: the marker into 0..numberOfLevels, coins
/// and points into 0..their maximum, the advert countdown into 0..maxLevelsTillAd, and a
/// record's extra-word count into 0..its found words (every extra word is one of them). One
/// line per value changed, naming the key, the value read and the value used.
std::vector<std::string> ClampGameSave(GameSaveFields& fields, const GameSaveLimits& limits);

}  // namespace Lexora
