// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the per-frame hand-over of the dictionary, the catalogue and level starts.
#include "game/GameController.h"

#include "content/CatalogueNavigation.h"
#include "content/LoadExtraWordsWorker.h"
#include "foundation/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/TextAssets.h"

namespace Lexora {

// Brings the game up, polls the background word loaders each frame and takes a level from a
// request to a playable board. Waking reads the catalogue if Configure has not supplied one, then
// settles the letter rules, builds the levels, restores the progress and starts the word loading,
// in that order because each step uses earlier results. Level starts by number or index narrow
// down to one StartLevel, which checks the level, finds or makes its progress record and passes
// both to ShowStartedLevel. The Play variants add the lock check in front. The records in
// levelSaveDatas are shared with the level being played.
void GameController::Configure(CatalogueFile catalogue) {
    settings = std::move(catalogue.settings);
    packInfos = std::move(catalogue.packInfos);
    configured = true;
}

void GameController::OnAwake() {
    // The result is not checked: when the reading fails, the catalogue stays empty, the settings
    // keep their defaults and the start-up goes on.
    if (!configured) ReadCatalogueFromAssets();
    rules = LetterRules::ForLanguage(settings.language);
    // Falling back to English keeps the pointer from being null; it is dereferenced below and by
    // Rules().
    if (!rules) {
        LogError("[GameController] The catalogue's language \"" + settings.language +
                 "\" has no letter rules; its letters are read as English ones");
        rules = &LetterRules::English();
    }
    // The rules must be settled by now: the daily puzzle, the level building and the word file's
    // worker all receive them.
    dailyPuzzle.SetRules(*rules);
    if (auto* engine = Eng()) engine->Time().SetTargetFrameRate(settings.targetFrameRate);

    // A missing board is passed over silently here; ShowStartedLevel reports it through Need when
    // a level wants it.
    for (auto* board : {neighbours.wordBoardGrid.Get(), neighbours.wordBoardList.Get()}) {
        if (!board) continue;
        board->Initialize();
        subscriptions.push_back(board->OnWordBoardCellClicked().Connect(
            [this](int row, int col) { OnWordGridCellClicked(row, col); }));
    }
    if (auto* wheel = Need(neighbours.letterWheel, "LetterWheel")) {
        wheel->Initialize();
        subscriptions.push_back(wheel->OnWordSelected().Connect(
            [this](const std::string& text) { OnWordSelected(text); }));
        subscriptions.push_back(wheel->OnSelectedLettersUpdated().Connect(
            [this](const std::string& text) { OnSelectedLettersUpdated(text); }));
    }

    CreateCategoryLevelDatas();
    // SetUpNewPlayer overwrites the coins, the progress marker and the advert countdown, so it
    // runs only when no save was restored.
    if (!LoadSave()) SetUpNewPlayer();
    RegisterSaveSections();
    RestoreStatistics();
    RestoreDailyPuzzle();
    // The counter is filled only now because the coins come from the save or from the new player's
    // settings.
    if (auto* counter = Need(neighbours.coinController, "CoinController"))
        counter->SetCoinsText(coins);
    LoadWordFile();
    StartRoutine(LoadDailyPuzzleWordsLater());
}

void GameController::Update() {
    // Both hand-overs happen on the frame loop, so the word lists change only between frames'
    // other work and not from the loader threads.
    TakeOverExtraWords();
    // Passing false polls without blocking the frame; an unfinished list is looked at again in the
    // next one.
    TakeOverDailyPuzzleWords(false);
    if (auto* engine = Eng()) statistics.AddPlayTime(engine->Time().UnscaledDeltaTime());
}

bool GameController::ReadCatalogueFromAssets() {
    const Platform::TextAssets* folder = Content();
    if (!folder) return false;
    // The levels are read long after this returns: the loader keeps its own copy of the
    // folder.
    const Platform::TextAssets assets = *folder;
    const auto text = assets.Load(kCatalogueFile);
    if (!text) {
        LogError(std::string("[GameController] The catalogue file ") + kCatalogueFile +
                 " could not be read; there are no levels");
        return false;
    }
    std::string error;
    auto catalogue = ReadCatalogueFile(
        *text, [assets](const std::string& path) { return assets.Load(path); }, &error);
    if (!catalogue) {
        LogError(std::string("[GameController] The catalogue file ") + kCatalogueFile +
                 " cannot be read (" + error + "); there are no levels");
        return false;
    }
    Configure(std::move(*catalogue));
    return true;
}

void GameController::SetUpNewPlayer() {
    lastCompletedLevelNumber = 0;
    coins = settings.coinsToStart;
    // ShowStartedLevel counts this down: a value of 2 lets two levels start without an advert and
    // shows one with the third.
    numLevelsTillAdShows = settings.numLevelsTillFirstAd;
    if (auto* engine = Eng()) {
        // Only switches never stored are turned on: every start without a save runs this
        // step, and a choice the player made must survive it.
        auto& prefs = engine->Prefs();
        for (const char* key : {"music_enabled", "sound_enabled"})
            if (!prefs.HasKey(key)) prefs.SetInt(key, 1);
    }
}

void GameController::LoadWordFile() {
    const Platform::TextAssets* folder = Content();
    if (!folder) return;
    auto text = folder->Load(settings.wordFile);
    if (!text) {
        LogError("[GameController] The word file \"" + settings.wordFile +
                 "\" could not be read; no selection counts as an extra word");
        return;
    }
    auto job = std::make_unique<LoadExtraWordsWorker>();
    // The job gets its text and rules before the WorkerThread takes it over; afterwards
    // TakeOverExtraWords reads it only once it has stopped.
    job->wordFileContents = std::move(*text);
    job->rules = rules;
    loadExtraWordsWorker = std::make_unique<WorkerThread>(std::move(job));
}

void GameController::TakeOverExtraWords() {
    // Until Stopped() reads true the job belongs to its thread, so neither its error nor its words
    // may be touched before this check.
    if (!loadExtraWordsWorker || !loadExtraWordsWorker->Job().Stopped()) return;
    auto& job = static_cast<LoadExtraWordsWorker&>(loadExtraWordsWorker->Job());
    if (auto error = job.Error()) {
        try {
            // The stored exception is thrown again only to reach its message; the second handler
            // covers types not derived from std::exception.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            LogError(std::string("[GameController] Loading the word file failed: ") + e.what());
        } catch (...) {
            LogError("[GameController] Loading the word file failed");
        }
    } else {
        // Reached only without an error; after a failed load allWords stays as it was and
        // HasExtraWords() does not turn true.
        allWords = job.TakeWords();
    }
    // Dropping the worker after success and failure alike makes later frames return at the first
    // check, so an error is logged once.
    loadExtraWordsWorker.reset();
}

void GameController::CreateCategoryLevelDatas() {
    Lexora::CreateCategoryLevelDatas(
        packInfos, [this](const std::string& line) { LogError(line); }, *rules);
}

void GameController::StartLevel(int gameLevelNumber) {
    // A number that belongs to no level leaves place.level null, and the call does nothing.
    const auto place = Lexora::FindLevelByNumber(packInfos, gameLevelNumber);
    if (place.level) StartLevel(*place.pack, *place.category, *place.level);
}

void GameController::ResumeLevel(int gameLevelNumber) {
    // The flag makes ShowStartedLevel skip the advert countdown and its save. It is cleared after
    // the call even when the level was refused, so the next ordinary start counts again.
    resuming_ = true;
    StartLevel(gameLevelNumber);
    resuming_ = false;
}

bool GameController::PlayLevel(int gameLevelNumber) {
    const auto place = Lexora::FindLevelByNumber(packInfos, gameLevelNumber);
    // The level is tested first because the pack and category pointers are dereferenced only for a
    // place that was found.
    return place.level && PlayLevel(*place.pack, *place.category, *place.level);
}

bool GameController::PlayLevel(PackInfo& pack, CategoryInfo& category, int levelIndex) {
    // Valid indexes run from 0 to the size less one: in a category of 5 levels, 4 is played and 5
    // returns false.
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= category.LevelDatas.size())
        return false;
    return PlayLevel(pack, category, category.LevelDatas[static_cast<std::size_t>(levelIndex)]);
}

bool GameController::PlayLevel(PackInfo& pack, CategoryInfo& category, const LevelData& level) {
    if (IsLevelLocked(level) && !DebugDisableLocking()) {
        LogWarning("[GameController] Level " + std::to_string(level.GameLevelNumber) +
                   " is locked; it is not started");
        return false;
    }
    StartLevel(pack, category, level);
    // StartLevel returns nothing, so success is read from its effect: the active level must point
    // at this very LevelData object, not merely at one with an equal id.
    return currentActiveLevel && currentActiveLevel->levelData == &level;
}

void GameController::StartLevel(PackInfo& pack, CategoryInfo& category, int levelIndex) {
    if (levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < category.LevelDatas.size())
        StartLevel(pack, category, category.LevelDatas[static_cast<std::size_t>(levelIndex)]);
}

void GameController::StartLevel(PackInfo& pack, CategoryInfo& category, const LevelData& level) {
    // Refusing here, before any state changes, leaves the current level, the records and the
    // advert countdown untouched.
    if (!CanStart(level)) return;
    // The active level holds plain pointers into the catalogue, so packInfos and the level lists
    // must not be rebuilt or moved while it is in use. The record is null for a level not started
    // before.
    ActiveLevel active{&pack, &category, &level, GetLevelSaveData(level.Id())};
    // A record saved against an older version of the level file keeps what still applies.
    if (active.levelSaveData && !active.levelSaveData->FitsLevel(level)) {
        // Refit changes the record in place. The map holds the same shared object, so the stored
        // progress is mended with it.
        const auto kept = active.levelSaveData->Refit(level);
        LogWarning("[GameController] The saved progress of level " + level.Id() +
                   " does not fit its level file; " + kept.Describe());
    }
    if (!active.levelSaveData) {
        active.levelSaveData = std::make_shared<LevelSaveData>(level);
        // Storing the new record under the level's id lets a later start find it; progress made
        // through the active level shows in the map at once.
        levelSaveDatas[level.Id()] = active.levelSaveData;
    }
    ShowStartedLevel(active);
}

void GameController::ShowStartedLevel(const ActiveLevel& active) {
    const LevelData& level = *active.levelData;
    if (!resuming_) {
        // A countdown of 0 shows the advert and starts again, and this start already counts: after
        // a reset to 5 it drops to 4, so the next advert comes five starts later.
        if (numLevelsTillAdShows <= 0) {
            numLevelsTillAdShows =
                gamePoints < 1000 ? settings.numLevelsTillAd : settings.numLevelsTillAdHigher;
            if (auto* ads = Need(neighbours.adController, "AdController"))
                ads->ShowInterstitialAd();
        }
        --numLevelsTillAdShows;
        // Kept at once: a game closed before the level's first save would show the advert
        // again.
        SaveGame();
    }

    // The copy shares the progress record with the caller's. It is set before the boards, the
    // wheel and the menus are told, so anything they ask of the controller concerns the new level.
    currentActiveLevel = active;
    statistics.SetPlaying(true);
    const bool grid = level.LevelType() == LevelData::Grid;
    auto& used = grid ? neighbours.wordBoardGrid : neighbours.wordBoardList;
    auto& unused = grid ? neighbours.wordBoardList : neighbours.wordBoardGrid;
    if (auto* board = Need(used, grid ? "WordBoardGrid" : "WordBoardList")) board->Setup(active);
    // Clearing the other board removes what an earlier level left there. It is reached with Get,
    // not Need, because this level can do without it.
    if (auto* board = unused.Get()) board->Clear();
    // The record is dereferenced without a check, so callers must attach one before calling.
    if (auto* counter = Need(neighbours.extraWords, "ExtraWords"))
        counter->SetNumExtraWordsFound(active.levelSaveData->extraWords);
    if (auto* wheel = Need(neighbours.letterWheel, "LetterWheel")) wheel->Setup(active);
    if (auto* ui = Need(neighbours.uiController, "UIController")) ui->OnNewLevelStarted();
    // A save from a game closed between the last word and its completion holds a full board
    // that no word or hint can change: complete it now.
    if (IsBoardComplete(active)) CompleteLevel(active);
}

bool GameController::CanStart(const LevelData& level) {
    // A missing file was reported when the level was first needed.
    if (level.IsMissing()) return false;
    const std::string problem = level.PlayabilityProblem();
    if (problem.empty()) return true;
    // The insert succeeds only the first time for a level's address, so repeated attempts to start
    // it log the problem once.
    if (unplayableLogged.insert(&level).second)
        LogError("[GameController] Level file " + level.SourceName() +
                 " cannot be played: " + problem);
    return false;
}

const LevelData* GameController::GetLevelData(int packIndex, int categoryIndex,
                                              int levelIndex) const {
    return Lexora::GetLevelData(packInfos, packIndex, categoryIndex, levelIndex);
}

bool GameController::FindInfos(const std::string& levelId, PackInfo*& pack, CategoryInfo*& category,
                               const LevelData*& level) {
    const auto place = Lexora::FindInfos(packInfos, levelId);
    // All three outputs are overwritten even when nothing matches, so callers must not expect
    // their old values to survive a false result.
    pack = place.pack;
    category = place.category;
    level = place.level;
    return level != nullptr;
}

bool GameController::GetNextLevel(const ActiveLevel& level, PackInfo*& pack,
                                  CategoryInfo*& category, int& levelIndex) {
    return Lexora::GetNextLevel(packInfos, level, pack, category, levelIndex);
}

bool GameController::IsLastLevel(const LevelData& level) const {
    return Lexora::IsLastLevel(packInfos, level);
}

std::shared_ptr<LevelSaveData> GameController::GetLevelSaveData(const std::string& levelId) const {
    const auto it = levelSaveDatas.find(levelId);
    // Looking up with find adds no entry, so asking about a level that was not started leaves the
    // map, and with it the set of started levels, unchanged.
    return it == levelSaveDatas.end() ? nullptr : it->second;
}

IWordBoard* GameController::BoardFor(const ActiveLevel& level) {
    // The result is null when the needed board is not set, so callers must check it.
    return level.levelData->LevelType() == LevelData::List
               ? Need(neighbours.wordBoardList, "WordBoardList")
               : Need(neighbours.wordBoardGrid, "WordBoardGrid");
}

void GameController::SaveGame() {
    // Without a save manager the request is dropped silently.
    if (auto* saves = Quillfeather::SaveManager::Instance()) saves->Save();
}

void GameController::PlaySound(const std::string& id) {
    if (auto* sound = Need(neighbours.soundManager, "SoundManager")) sound->PlaySound(id);
}

void GameController::ShowPopup(const std::string& id) {
    if (auto* popups = Need(neighbours.popupController, "PopupController"))
        popups->Show(id, std::nullopt, {});
}

void GameController::SetContent(Platform::TextAssets folder) {
    content = std::move(folder);
}

const Platform::TextAssets* GameController::Content() const {
    // The configured folder wins over the engine's assets. The pointer refers to the stored object
    // and not to a copy, so code that outlives the call copies the folder, as
    // ReadCatalogueFromAssets does.
    if (content) return &*content;
    auto* engine = Eng();
    return engine ? &engine->Assets() : nullptr;
}

Platform::Engine* GameController::Eng() const {
    // The component's own engine comes first, then the current one; both may be null, so callers
    // test the result.
    if (auto* engine = GetEngine()) return engine;
    return Platform::Engine::Current();
}

Platform::Log* GameController::LogOrNull() const {
    auto* engine = Eng();
    return engine ? &engine->GetLog() : nullptr;
}

void GameController::LogWarning(const std::string& line) const {
    if (auto* log = LogOrNull()) log->Warning(line);
}

void GameController::LogError(const std::string& line) const {
    if (auto* log = LogOrNull()) log->Error(line);
}

}  // namespace Lexora
