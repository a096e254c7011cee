// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the console reports after every command: the game's own numbers and texts as a
// player (or a bot) would read them off the screen, in a fixed member order.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Lexora::Console {

struct LevelState {
    int gameLevelNumber = 0;
    std::string id;
    int levelType = 0;  // 0 grid, 1 list
    std::string letters;
    std::vector<std::string> foundWords;  // in the order found
    int extraWords = 0;
    /// One entry per level word with hinted letters, in the level's word order.
    std::vector<std::pair<std::string, std::vector<bool>>> hintIndicesUsed;
    /// One text per row: '.' no cell, '_' hidden, the letter when shown; empty on a list.
    std::vector<std::string> characterGrid;
};

struct GameState {
    int coins = 0;
    int gamePoints = 0;
    int lastCompletedLevelNumber = 0;
    int numLevelsTillAdShows = 0;
    std::string coinsText;
    std::string scene;
    std::string currentScreenId;
    std::optional<std::string> popup;
    std::optional<std::string> ad;
    std::optional<std::string> prompt;
    bool playerSelectingHint = false;
    bool dictionaryLoaded = false;
    std::optional<LevelState> currentLevel;
};

/// The answer line to one command: the state, whether it worked, why not, and the log
/// lines written since the previous answer.
nlohmann::ordered_json MakeAnswer(const GameState& state, bool ok, const std::string& error,
                                  const std::vector<std::string>& log);

}  // namespace Lexora::Console
