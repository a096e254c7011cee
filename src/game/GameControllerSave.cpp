// SPDX-License-Identifier: GPL-3.0-or-later
// The game's section of the save file, its restore at start-up and the one-time pick-up
// of the legacy save file.
#include <algorithm>
#include <climits>
#include <filesystem>

#include "content/LenientJson.h"
#include "foundation/SaveManager.h"
#include "game/GameController.h"
#include "platform/Clock.h"
#include "platform/DataDirectory.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"

namespace Lexora {
namespace {

// Both paths are normalised as text before comparing, so "data/./save.json" and "data/save.json"
// count as the same file. The disk is not consulted, which lets this work for files that do not
// exist yet; links are not followed.
bool SamePath(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

}  // namespace

nlohmann::ordered_json GameController::Save() {
    if (progressLanguage.empty())
        return WriteGameSave(
            {coins, gamePoints, numLevelsTillAdShows, lastCompletedLevelNumber, levelSaveDatas});
    // Another language plays: the top's progress stays as it was, with the player's coins
    // and advert countdown brought up to date.
    nlohmann::ordered_json top =
        topSection ? *topSection : WriteGameSave({coins, 0, numLevelsTillAdShows, 0, {}});
    top["coins"] = coins;
    top["num_levels_till_ad_shown"] = numLevelsTillAdShows;
    return top;
}

bool GameController::LoadSave() {
    levelSaveDatas.clear();
    if (!progressLanguage.empty()) return LoadLanguageSave();
    const bool found = [this] {
        if (LoadLegacySave()) return true;
        auto* saves = Quillfeather::SaveManager::Instance();
        if (!saves) return false;
        const auto section = saves->LoadSave(this);
        if (!section) return false;
        std::string error;
        if (ParseSaveData(*section, &error)) return true;
        // The registry keeps the unusable file aside; the player starts afresh.
        saves->QuarantineSaveFile("the game section \"" + SaveId() + "\" is unusable: " + error);
        return false;
    }();
    // After any quarantine: a file moved aside has no languages to carry either.
    ReadLanguageSaves();
    return found;
}

// All or nothing: the controller's fields are assigned after reading and clamping have succeeded,
// so a refused section leaves them as they were. Both the registry's section and the legacy file
// pass through here.
bool GameController::ParseSaveData(const nlohmann::json& section, std::string* error) {
    auto fields = ReadGameSave(
        section,
        [this](const std::set<std::string>& ids) { return FindLastCompletedLevelNumber(ids); },
        error);
    if (!fields) return false;
    // The limits come from the loaded catalogue and settings, so both must be in place before a
    // save is parsed. With advert settings of 3, 5 and 4 levels, the countdown may be at most 5.
    const GameSaveLimits limits{NumberOfLevels(),
                                std::max({settings.numLevelsTillAd, settings.numLevelsTillAdHigher,
                                          settings.numLevelsTillFirstAd})};
    for (const auto& line : ClampGameSave(*fields, limits)) LogWarning("[GameController] " + line);
    gamePoints = fields->gamePoints;
    numLevelsTillAdShows = fields->numLevelsTillAdShows;
    coins = fields->coins;
    lastCompletedLevelNumber = fields->lastCompletedLevelNumber;
    levelSaveDatas = std::move(fields->levelSaveDatas);
    return true;
}

int GameController::NumberOfLevels() const {
    std::size_t count = 0;
    for (const auto& pack : packInfos)
        for (const auto& category : pack.categoryInfos) count += category.LevelDatas.size();
    // Capped before the cast, because a larger count would not fit the int.
    return static_cast<int>(std::min<std::size_t>(count, INT_MAX));
}

// Walks the catalogue in order and lets each match overwrite the previous one. The result is
// therefore the number of the last match in catalogue order, not the highest number, and 0 when no
// id matches.
int GameController::FindLastCompletedLevelNumber(const std::set<std::string>& levelIds) const {
    int last = 0;
    for (const auto& pack : packInfos)
        for (const auto& category : pack.categoryInfos)
            for (const auto& level : category.LevelDatas)
                if (levelIds.contains(level.Id())) last = level.GameLevelNumber;
    return last;
}

std::string GameController::SaveFilePath() const {
    auto* engine = Eng();
    // The id comes from the catalogue: held to the data folder's name rule like every other
    // name there, so "../elsewhere/file" can never make start-up read and delete a file
    // outside it.
    return engine ? engine->Data().PathOf(settings.saveFileName + ".json") : std::string();
}

bool GameController::LegacyFileIsRegistryFile() const {
    auto* engine = Eng();
    // Without an engine no path can be built; answering true makes LoadLegacySave stop before it
    // touches a file.
    if (!engine) return true;
    // An empty path is not the registry's file. Answering false lets LoadLegacySave go on to its
    // own check, which logs the unusable save id.
    if (SaveFilePath().empty()) return false;
    // Before a save manager exists, its file is taken to be save.json in the data folder.
    const std::string registryFile = Quillfeather::SaveManager::Exists()
                                         ? Quillfeather::SaveManager::Instance()->SaveFilePath()
                                         : engine->Data().Root() + "/save.json";
    return SamePath(SaveFilePath(), registryFile);
}

bool GameController::LoadLegacySave() {
    // With the default save id the legacy path is the registry's own file: never read it as
    // a game section, never delete it.
    if (LegacyFileIsRegistryFile()) return false;
    namespace FileSystem = Platform::FileSystem;
    const std::string path = SaveFilePath();
    if (path.empty()) {
        LogWarning("[GameController] The save id \"" + settings.saveFileName +
                   "\" does not name a file in the data folder; no legacy save file is read");
        return false;
    }
    const FileSystem::Kind kind = FileSystem::KindOf(path);
    // No legacy file is the ordinary case and passes without a log line.
    if (kind == FileSystem::Kind::Missing) return false;
    std::string error;
    std::optional<std::string> text;
    if (kind == FileSystem::Kind::File)
        text = FileSystem::ReadAll(path, &error);
    else
        error = kind == FileSystem::Kind::Directory ? "it is a directory, not a file"
                                                    : "it is not a regular file";
    if (!text) {
        KeepUnusableFileAside(path, "the file cannot be read: " + error);
        return false;
    }
    const auto section = LenientJson::Parse(*text, &error);
    // Broken JSON and an unusable section end the same way, with the reason in error. The
    // discarded check must come first so that a failed parse is not handed on as a section.
    if (!section.is_discarded() && ParseSaveData(section, &error)) {
        // A file left here would be picked up again at the next start and win over the newer
        // registry save.
        FileSystem::Delete(path);
        return true;
    }
    KeepUnusableFileAside(path, error);
    return false;
}

void GameController::KeepUnusableFileAside(const std::string& path, const std::string& reason) {
    // Not checked for null: LoadLegacySave gets this far only with an engine, since
    // LegacyFileIsRegistryFile answers true without one. A new caller must ensure the same.
    auto* engine = Eng();
    const std::string stem = engine->Data().Root() + "/" + settings.saveFileName + ".corrupt-" +
                             Lexora::Platform::FormatUtcStamp(engine->Clock().NowUtcMillis());
    std::string problem;
    if (const auto aside = Platform::FileSystem::MoveAside(path, stem, &problem))
        LogError("[GameController] The legacy save file could not be used (" + reason +
                 "); it was moved to " + *aside);
    else
        LogError("[GameController] The legacy save file could not be used (" + reason +
                 ") and could not be moved aside (" + problem + ")");
}

}  // namespace Lexora
