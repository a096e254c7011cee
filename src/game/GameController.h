// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hub of the game: owns the catalogue, the progress records of started levels, the coin
// and point totals and the extra-words dictionary; starts levels, resolves the words the
// wheel reports, sells hints, completes levels and keeps the game's section of the save.
// It reaches its neighbours only through GameNeighbours.
//
// Configure it before it wakes (create its element inactive, add the component, set the
// neighbours and the catalogue, then activate): start-up initialises the boards and the
// wheel, builds the catalogue, restores the save and starts loading the word list. Without
// an explicit catalogue it reads "catalogue.json" from its content folder.
//
// The content folder (the catalogue, the levels, the word lists) is the assets folder, or a
// language's folder inside it. The progress of the assets' own catalogue (English) is kept in
// the save's top sections; another language's, in its part of the "languages" section
// (LanguageSaves.h), with the coins and the advert countdown shared in the top section.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/ActiveLevel.h"
#include "content/Catalogue.h"
#include "content/CatalogueFile.h"
#include "content/WordList.h"
#include "foundation/ISaveable.h"
#include "foundation/SingletonComponent.h"
#include "foundation/WorkerThread.h"
#include "game/DailyPuzzle.h"
#include "game/GameNeighbours.h"
#include "game/GameSaveDocument.h"
#include "game/LanguageSaves.h"
#include "game/LevelSaveData.h"
#include "game/PopupData.h"
#include "game/Statistics.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/TextAssets.h"

namespace Lexora {

class GameController : public SingletonComponent<GameController>, public Quillfeather::ISaveable {
public:
    static constexpr int SaveVersion = kSaveVersion;
    /// The catalogue file read when none was configured.
    static constexpr const char* kCatalogueFile = "catalogue.json";

    // ---- configuration (before the component wakes) ----
    /// Takes the catalogue tree and the settings.
    void Configure(CatalogueFile catalogue);
    /// Reads the content (the catalogue when none was configured, the word lists) from this
    /// folder instead of the engine's assets folder.
    void SetContent(Platform::TextAssets content);
    /// Keeps the progress as language `code`'s part of the save, and the player's coins and
    /// advert countdown in the top game section `topSaveId` (the English catalogue's save
    /// id). Without it, the progress is the top's own.
    void SetProgressLanguage(std::string code, std::string topSaveId);
    /// The language whose part of the save holds the progress; empty for the top's.
    const std::string& ProgressLanguage() const { return progressLanguage; }
    GameNeighbours& Neighbours() { return neighbours; }
    const GameSettings& Settings() const { return settings; }
    /// The letter rules of the catalogue's language (GameSettings::language); English when
    /// the language has none.
    const LetterRules& Rules() const { return *rules; }

    // ---- read-only properties ----
    std::vector<PackInfo>& PackInfos() { return packInfos; }
    int CoinCostPerHint() const { return settings.coinCostPerHint; }
    int CoinCostPerTargetHint() const { return settings.coinCostPerTargetHint; }
    int CoinCostPerMultiHint() const { return settings.coinCostPerMultiHint; }
    /// Locking is always on; the configured switch never takes effect.
    bool DebugDisableLocking() const { return false; }
    /// Whether the dictionary has been handed over from its loader.
    bool HasExtraWords() const { return allWords != nullptr; }

    // ---- read-write properties (plain field access) ----
    const std::optional<ActiveLevel>& CurrentActiveLevel() const { return currentActiveLevel; }
    void SetCurrentActiveLevel(std::optional<ActiveLevel> level) {
        currentActiveLevel = std::move(level);
    }
    int GamePoints() const { return gamePoints; }
    void SetGamePoints(int value) { gamePoints = value; }
    int Coins() const { return coins; }
    void SetCoins(int value) { coins = value; }
    int NumLevelsTillAdShows() const { return numLevelsTillAdShows; }
    void SetNumLevelsTillAdShows(int value) { numLevelsTillAdShows = value; }
    bool PlayerSelectingHint() const { return playerSelectingHint; }
    void SetPlayerSelectingHint(bool value) { playerSelectingHint = value; }
    int LastCompletedLevelNumber() const { return lastCompletedLevelNumber; }
    void SetLastCompletedLevelNumber(int value) { lastCompletedLevelNumber = value; }

    // ---- catalogue and navigation ----
    /// Builds every category's levels and numbers them; run once at start-up.
    void CreateCategoryLevelDatas();
    /// Starts the level with that game level number; nothing past the last level.
    void StartLevel(int gameLevelNumber);
    /// Shows the level again after the screens were made anew (a change of look): as
    /// StartLevel, but not counted as a start towards the next interstitial advert.
    void ResumeLevel(int gameLevelNumber);
    /// Starts the category's level at the index; nothing for an index past its levels.
    void StartLevel(PackInfo& pack, CategoryInfo& category, int levelIndex);
    /// Starts the level. A level that cannot be played (missing file, broken content) is
    /// reported once in the log and not started. The lock is the caller's business: this is
    /// also the developer's and the console's way to any level.
    void StartLevel(PackInfo& pack, CategoryInfo& category, const LevelData& level);
    /// The player's ways in (menus, links, the level-complete popup's next button): as
    /// StartLevel, but a locked level is logged and not started. True when it started.
    bool PlayLevel(int gameLevelNumber);
    bool PlayLevel(PackInfo& pack, CategoryInfo& category, int levelIndex);
    const LevelData* GetLevelData(int packIndex, int categoryIndex, int levelIndex) const;
    /// Searches by id in catalogue order; false with all three null when none matches.
    bool FindInfos(const std::string& levelId, PackInfo*& pack, CategoryInfo*& category,
                   const LevelData*& level);
    bool GetNextLevel(const ActiveLevel& level, PackInfo*& pack, CategoryInfo*& category,
                      int& levelIndex);
    bool IsLastLevel(const LevelData& level) const;
    /// Levels in the catalogue, which is also the highest progress marker.
    int NumberOfLevels() const;
    /// The record stored under the level id, or null.
    std::shared_ptr<LevelSaveData> GetLevelSaveData(const std::string& levelId) const;
    const LevelSaveDataMap& LevelSaveDatas() const { return levelSaveDatas; }

    // ---- word resolution ----
    /// Resolves a selection: already found, a word of the level, an extra word, or wrong.
    void OnWordSelected(const std::string& text);
    /// Shows the letters being dragged in the banner, in the pack's colour.
    void OnSelectedLettersUpdated(const std::string& text);
    void FoundWord(const ActiveLevel& level, const WordData& word);
    void FoundExtraWord(const ActiveLevel& level, const std::string& text);
    /// Writes the word into the grid, plays "success" and saves.
    void PlaceWordOnCharacterGrid(const ActiveLevel& level, const WordData& word);
    void PlaceLetterOnCharacterGrid(const ActiveLevel& level, const WordData& word,
                                    int letterIndex);
    /// The crossing words the word's letters have just completed (each is recorded as
    /// found), in the order of the word's letters.
    std::vector<const WordData*> CheckForFoundWords(const ActiveLevel& level, const WordData& word);
    /// True, recording the word as found, when none of its cells is hidden.
    bool CheckIsFoundWord(const ActiveLevel& level, const WordData& word);
    void ShowWordOnBoard(const ActiveLevel& level, const WordData& word);
    void ShowWordsOnBoard(const ActiveLevel& level, const std::vector<const WordData*>& words);
    bool IsBoardComplete(const ActiveLevel& level) const;

    // ---- hints and coins ----
    /// The hint button: one letter chosen by the game, for coinCostPerHint.
    void ShowHint();
    void ShowHint(const ActiveLevel& level);
    /// The letter a hint would reveal next in the word, or -1.
    int GetHintIndex(const ActiveLevel& level, const WordData& word) const;
    void ShowLetterForHint(const ActiveLevel& level, const WordData& word, int letterIndex);
    /// The multi-hint button: numToShowForMultiHint random letters, for coinCostPerMultiHint.
    void ShowMultiHint();
    void ShowMultiHint(const ActiveLevel& level, int count);
    void ShowMultiHintForGrid(const ActiveLevel& level, int count);
    /// Random unrevealed letters of unfound words; saves, as the grid variant does.
    void ShowMultiHintForList(const ActiveLevel& level, int count);
    /// The target-hint button: starts or ends the choice of a cell.
    void TogglePlayerSelectingHint();
    void EndPlayerSelectingHint();
    /// A tapped board cell while choosing: reveals that letter.
    void OnWordGridCellClicked(int row, int col);
    /// Checks the coins again (they may have been spent since the choice began): without
    /// enough it opens "not_enough_coins", ends the choice and takes nothing.
    void ShowLetterForTargetHint(const WordData& word, int letterIndex);
    /// Adds amount × coinsMultiplier, holds them back on the counter and saves; the caller
    /// shows them arriving.
    void GiveCoins(int amount);
    /// The daily gift and rewarded adverts: adds, shows, plays "iap", saves, animates.
    void GiveBonusCoins(int amount);

    // ---- completion, locking and progression ----
    void CompleteLevel(const ActiveLevel& level);
    int CalculateGamePointsAwardedForLevel(const ActiveLevel& level) const;
    /// The popup's answer for the level being played.
    void OnLevelCompletePopupClosed(bool cancelled, const std::optional<PopupData>& outData);
    void PlayNextLevel(const ActiveLevel& level);
    bool IsLevelLocked(const LevelData& level) const;
    bool IsCategoryLocked(const CategoryInfo& category) const;
    bool IsPackLocked(const PackInfo& pack) const;
    bool IsLevelCompleted(const LevelData& level) const;
    bool IsCategoryCompleted(const CategoryInfo& category) const;
    bool IsPackCompleted(const PackInfo& pack) const;
    bool IsLastLevelInGameCompleted() const;
    /// Developer shortcut: raises the marker by one (up to the last level) and refreshes the
    /// menus; awards and saves nothing.
    void GoToNewLevelCheat();

    // ---- statistics ----
    Statistics& GetStatistics() { return statistics; }
    const Statistics& GetStatistics() const { return statistics; }
    /// The screens say whether the game screen is showing: play time runs only while it
    /// is and the current level is unfinished.
    void SetLevelOnScreen(bool onScreen);

    // ---- the daily puzzle ----
    DailyPuzzle& GetDailyPuzzle() { return dailyPuzzle; }
    const DailyPuzzle& GetDailyPuzzle() const { return dailyPuzzle; }
    /// The UTC day by the engine's wall clock.
    long Today() const;
    /// Starts today's daily puzzle, with the day's progress so far; false (logged) when the
    /// common-word list cannot be read or makes no level. Its completion pays the daily
    /// prize when the solve counts and leaves the progress marker alone; its popup leads
    /// home, whatever the answer.
    bool StartDailyPuzzle();
    bool IsDailyPuzzle(const ActiveLevel& level) const { return dailyPuzzle.IsDailyLevel(level); }

    // ---- save ----
    std::string SaveId() const override {
        return progressLanguage.empty() ? settings.saveFileName : topSaveId;
    }
    nlohmann::ordered_json Save() override;
    /// Restores the section at start-up; false when there was no save (a new player).
    bool LoadSave();
    /// Reads a game section into the fields and records; false (fields unchanged) when
    /// the section is broken.
    bool ParseSaveData(const nlohmann::json& section, std::string* error = nullptr);
    int FindLastCompletedLevelNumber(const std::set<std::string>& levelIds) const;
    /// The legacy save file: the data folder, "/", saveFileName, ".json"; empty when the
    /// name would lead out of the data folder.
    std::string SaveFilePath() const;

protected:
    void OnAwake() override;
    /// Takes the dictionary over once its loader has finished.
    void Update() override;

private:
    Platform::Routine ShowLevelCompletePopup(LevelCompleteRecord record);
    void LoadWordFile();
    void TakeOverExtraWords();
    bool ReadCatalogueFromAssets();
    void SetUpNewPlayer();
    void RestoreStatistics();
    void RestoreDailyPuzzle();
    /// The part of a level start shared by catalogue levels and the daily puzzle: the
    /// advert countdown, the boards, the wheel and the menus.
    void ShowStartedLevel(const ActiveLevel& active);
    /// Set while ResumeLevel starts its level.
    bool resuming_ = false;
    void CompleteDailyPuzzle(const ActiveLevel& level);
    /// Starts reading the common-word list on a worker; without the file nothing starts
    /// (the daily puzzle's start reports it).
    void LoadDailyPuzzleWords();
    /// Starts indexing the common-word list a while after start-up, off the start's path.
    Platform::Routine LoadDailyPuzzleWordsLater();
    /// Hands the list over once the worker has finished, or, with `wait`, as soon as it has.
    void TakeOverDailyPuzzleWords(bool wait);
    bool LoadLegacySave();
    /// The save's sections when another language than the top's is played.
    bool LoadLanguageSave();
    /// Keeps the top's statistics and daily puzzle sections as they were read.
    void CarryTopSections(int topLastCompletedLevel);
    /// The language's part of the "languages" section, from the live progress.
    nlohmann::ordered_json LanguagePart();
    void ReadLanguageSaves();
    void RegisterSaveSections();
    /// The section of the statistics or the daily puzzle to restore from; null for none.
    std::optional<nlohmann::json> ProgressSection(Quillfeather::ISaveable& saveable);
    /// Where the content is read from: the configured folder, else the engine's assets.
    const Platform::TextAssets* Content() const;
    bool LegacyFileIsRegistryFile() const;
    void KeepUnusableFileAside(const std::string& name, const std::string& reason);
    bool CanStart(const LevelData& level);
    bool PlayLevel(PackInfo& pack, CategoryInfo& category, const LevelData& level);
    /// Completes a full board saved for a day before `today`; true when there was one.
    bool CompleteEarlierFullBoard(long today);
    /// The popup's answer for the completed level: "play_next" leads on from it, whatever
    /// level a link started while the popup showed.
    void OnLevelCompletePopupClosed(const ActiveLevel* completed, bool cancelled,
                                    const std::optional<PopupData>& outData);
    IWordBoard* BoardFor(const ActiveLevel& level);
    bool Pay(int price);
    void SaveGame();
    void PlaySound(const std::string& id);
    void ShowPopup(const std::string& id);
    Platform::Engine* Eng() const;
    Platform::Log* LogOrNull() const;
    void LogWarning(const std::string& line) const;
    void LogError(const std::string& line) const;

    /// The neighbour, or null after logging (once per neighbour) that it is missing.
    template <typename I>
    I* Need(const NeighbourRef<I>& neighbour, const char* name);

    GameNeighbours neighbours;
    std::optional<Platform::TextAssets> content;
    std::string progressLanguage;
    std::string topSaveId;
    LanguageSaves languageSaves;
    /// While another language plays: the top game section as read (none for a player who
    /// has only played other languages), and the top's statistics and daily puzzle.
    std::optional<nlohmann::ordered_json> topSection;
    CarriedSection topStatistics{Statistics::kSaveId};
    CarriedSection topDailyPuzzle{DailyPuzzle::kSaveId};
    GameSettings settings;
    const LetterRules* rules = &LetterRules::English();
    bool configured = false;
    std::vector<PackInfo> packInfos;

    LevelSaveDataMap levelSaveDatas;
    std::unique_ptr<WorkerThread> loadExtraWordsWorker;
    std::unique_ptr<WordSet> allWords;
    std::unique_ptr<WorkerThread> dailyWordsWorker;
    std::optional<ActiveLevel> currentActiveLevel;
    int gamePoints = 0;
    int coins = 0;
    int numLevelsTillAdShows = 0;
    bool playerSelectingHint = false;
    int lastCompletedLevelNumber = 0;
    Statistics statistics;
    DailyPuzzle dailyPuzzle;

    std::vector<Platform::Connection> subscriptions;
    std::set<std::string> missingNeighboursLogged;
    std::set<const LevelData*> unplayableLogged;
};

template <typename I>
I* GameController::Need(const NeighbourRef<I>& neighbour, const char* name) {
    if (I* live = neighbour.Get()) return live;
    if (missingNeighboursLogged.insert(name).second)
        LogWarning(std::string("[GameController] No ") + name + " is set; its calls are skipped");
    return nullptr;
}

}  // namespace Lexora
