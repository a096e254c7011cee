// SPDX-License-Identifier: GPL-3.0-or-later
// The save's sections when the progress is a language's part of the save: the top game
// section keeps the coins and the advert countdown, the "languages" section the progress.
#include <algorithm>

#include "foundation/SaveManager.h"
#include "game/GameController.h"

namespace Lexora {

// Splits the player's save between two places while a language's progress plays: coins and the
// advert countdown come from the top game section, while points, the progress marker and the level
// records come from the language's stored part. The top's other values are held unchanged so that
// the next save can write them back. An empty progressLanguage selects the plain layout, so the
// language must be set before the save is loaded and the sections are registered. LanguagePart
// gathers the live progress whenever the language's part is to be written.
void GameController::SetProgressLanguage(std::string code, std::string topId) {
    progressLanguage = std::move(code);
    topSaveId = std::move(topId);
}

void GameController::RegisterSaveSections() {
    auto* saves = Quillfeather::SaveManager::Instance();
    if (!saves) return;
    // The controller is registered in both modes; its Save() checks progressLanguage again and
    // returns either the full progress or the carried top section with fresh coins and countdown.
    saves->Register(this);
    if (progressLanguage.empty()) {
        saves->Register(&statistics);
        saves->Register(&dailyPuzzle);
    } else {
        // The carried copies take the place of the live objects here. The live statistics and
        // daily puzzle belong to the language and reach the save through LanguagePart instead.
        saves->Register(&topStatistics);
        saves->Register(&topDailyPuzzle);
        // The callback reads the controller's fields when it is called, not now, and it captures
        // this, so the controller must outlive any call to it.
        languageSaves.SetPlaying(progressLanguage, [this] { return LanguagePart(); });
    }
    // A player who has only ever played English keeps a save without the section.
    if (languageSaves.HasContent()) saves->Register(&languageSaves);
}

void GameController::ReadLanguageSaves() {
    auto* saves = Quillfeather::SaveManager::Instance();
    std::vector<std::string> notes;
    languageSaves.Read(saves ? saves->LoadSave(LanguageSaves::kSaveId) : nullptr, &notes);
    for (const auto& line : notes) LogWarning("[GameController] " + line);
}

// Looks the section up where the current mode keeps it and returns a copy. For a language the
// saveable's SaveId is the key within the part, so it has to match the key LanguagePart writes
// that object under.
std::optional<nlohmann::json> GameController::ProgressSection(Quillfeather::ISaveable& saveable) {
    if (!progressLanguage.empty())
        return languageSaves.StoredPart(progressLanguage, saveable.SaveId().c_str());
    auto* saves = Quillfeather::SaveManager::Instance();
    const nlohmann::json* section = saves ? saves->LoadSave(&saveable) : nullptr;
    return section ? std::optional<nlohmann::json>(*section) : std::nullopt;
}

bool GameController::LoadLanguageSave() {
    auto* saves = Quillfeather::SaveManager::Instance();
    if (!saves) return false;
    bool known = false;
    int topLastCompleted = 0;
    if (const nlohmann::json* top = saves->LoadSave(topSaveId)) {
        std::string error;
        // No finder is passed, so a top section in the older format keeps the marker it stores.
        auto fields = ReadGameSave(*top, nullptr, &error);
        if (!fields) {
            // As when English plays: the registry keeps the file aside, the player starts
            // afresh.
            saves->QuarantineSaveFile("the game section \"" + topSaveId +
                                      "\" is unusable: " + error);
        } else {
            // Only the two shared numbers are clamped. With the level limit at 0, clamping the
            // whole section would cut a top marker of 40 to 0 and log a needless warning.
            GameSaveFields shared;
            shared.coins = fields->coins;
            shared.numLevelsTillAdShows = fields->numLevelsTillAdShows;
            const GameSaveLimits limits{
                0, std::max({settings.numLevelsTillAd, settings.numLevelsTillAdHigher,
                             settings.numLevelsTillFirstAd})};
            for (const auto& line : ClampGameSave(shared, limits))
                LogWarning("[GameController] " + line);
            coins = shared.coins;
            numLevelsTillAdShows = shared.numLevelsTillAdShows;
            topLastCompleted = std::max(0, fields->lastCompletedLevelNumber);
            // The whole section is kept, because Save() starts from this copy and replaces just
            // the coins and the countdown; the top's levels, points and marker survive through it.
            topSection = nlohmann::ordered_json(*top);
            known = true;
        }
    }
    // Runs after any quarantine above; topLastCompleted is still 0 if the top section was absent
    // or unusable.
    CarryTopSections(topLastCompleted);
    ReadLanguageSaves();
    // Without the top section the coins are a new player's, even where the language has
    // progress of its own.
    if (!known) SetUpNewPlayer();
    // Reset after SetUpNewPlayer, so points and marker start at 0 unless the language's part
    // supplies them. LoadSave has already emptied the level records.
    gamePoints = 0;
    lastCompletedLevelNumber = 0;
    const auto part = languageSaves.StoredPart(progressLanguage, LanguageSaves::kGame);
    if (!part) return known;
    std::string error;
    auto fields = ReadGameSave(
        *part,
        [this](const std::set<std::string>& ids) { return FindLastCompletedLevelNumber(ids); },
        &error);
    if (!fields) {
        LogError("[GameController] The saved progress of language \"" + progressLanguage +
                 "\" is unusable (" + error + "); it is kept aside in the save as \"" +
                 progressLanguage + ".unusable\" and the language starts again");
        languageSaves.KeepAside(progressLanguage);
        return known;
    }
    const GameSaveLimits limits{NumberOfLevels(), 0};
    // These two belong to the top section. Zeroing them keeps a stray value in the part from
    // causing a clamp warning, and neither is copied to the controller below.
    fields->coins = 0;
    fields->numLevelsTillAdShows = 0;
    for (const auto& line : ClampGameSave(*fields, limits))
        LogWarning("[GameController] " + line + " (language \"" + progressLanguage + "\")");
    gamePoints = fields->gamePoints;
    lastCompletedLevelNumber = fields->lastCompletedLevelNumber;
    levelSaveDatas = std::move(fields->levelSaveDatas);
    return true;
}

void GameController::CarryTopSections(int topLastCompletedLevel) {
    auto* saves = Quillfeather::SaveManager::Instance();
    // Takes the stored section if there is one, otherwise the fallback, so each carried section
    // has a value to write back.
    const auto carry = [saves](CarriedSection& carried, nlohmann::ordered_json fallback) {
        const nlohmann::json* section = saves ? saves->LoadSave(carried.SaveId()) : nullptr;
        carried.value = section ? nlohmann::ordered_json(*section) : std::move(fallback);
    };
    // Without a section of their own the figures are what English's start would seed.
    Statistics seeded;
    seeded.SeedFromProgress(topLastCompletedLevel);
    carry(topStatistics, seeded.Save());
    carry(topDailyPuzzle, DailyPuzzle().Save());
}

nlohmann::ordered_json GameController::LanguagePart() {
    nlohmann::ordered_json part = nlohmann::ordered_json::object();
    part[LanguageSaves::kGame] = WriteLanguageProgress(
        {coins, gamePoints, numLevelsTillAdShows, lastCompletedLevelNumber, levelSaveDatas});
    part[LanguageSaves::kStatistics] = statistics.Save();
    part[LanguageSaves::kDailyPuzzle] = dailyPuzzle.Save();
    return part;
}

}  // namespace Lexora
