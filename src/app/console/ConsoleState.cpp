// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/console/ConsoleState.h"

namespace Lexora::Console {

namespace {

// Turns a GameState into the JSON object that answers one console command. MakeAnswer lays out the
// fields in a fixed order, with OrNull and LevelJson filling the optional ones. A missing popup,
// advert, prompt or level stays in the answer as null, so a reader finds the same state keys each
// time.
nlohmann::ordered_json OrNull(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json LevelJson(const LevelState& level) {
    // Starts as an explicit object, since a default-made value would print as null: a level
    // without hints gives {}.
    nlohmann::ordered_json hints = nlohmann::ordered_json::object();
    for (const auto& [word, used] : level.hintIndicesUsed) hints[word] = used;
    return {{"GameLevelNumber", level.gameLevelNumber},
            {"Id", level.id},
            {"LevelType", level.levelType},
            {"Letters", level.letters},
            {"foundWords", level.foundWords},
            {"extraWords", level.extraWords},
            {"hintIndicesUsed", std::move(hints)},
            {"characterGrid", level.characterGrid}};
}

}  // namespace

nlohmann::ordered_json MakeAnswer(const GameState& state, bool ok, const std::string& error,
                                  const std::vector<std::string>& log) {
    nlohmann::ordered_json out = {
        {"Coins", state.coins},
        {"GamePoints", state.gamePoints},
        {"LastCompletedLevelNumber", state.lastCompletedLevelNumber},
        {"NumLevelsTillAdShows", state.numLevelsTillAdShows},
        {"CoinsText", state.coinsText},
        {"Scene", state.scene},
        {"CurrentScreenId", state.currentScreenId},
        {"Popup", OrNull(state.popup)},
        {"Ad", OrNull(state.ad)},
        {"Prompt", OrNull(state.prompt)},
        {"PlayerSelectingHint", state.playerSelectingHint},
        {"DictionaryLoaded", state.dictionaryLoaded},
        {"CurrentLevel",
         state.currentLevel ? LevelJson(*state.currentLevel) : nlohmann::ordered_json(nullptr)},
        {"ok", ok}};
    // The key is there just for a failure, between "ok" and "log"; with ok true, text passed in
    // error is dropped.
    if (!ok) out["error"] = error;
    out["log"] = log;
    return out;
}

}  // namespace Lexora::Console
