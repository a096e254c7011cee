// SPDX-License-Identifier: GPL-3.0-or-later
// Completion, points and prizes, locking and progression, the advert countdown's neighbour
// calls and the developer shortcut.
#include <algorithm>
#include <variant>

#include "game/GameController.h"
#include "platform/Engine.h"

namespace Lexora {

void GameController::CompleteLevel(const ActiveLevel& level) {
    if (IsDailyPuzzle(level)) {
        CompleteDailyPuzzle(level);
        return;
    }
    const int number = level.levelData->GameLevelNumber;
    if (auto* log = LogOrNull())
        log->Info("[GameController] Level " + std::to_string(number) + " complete");
    const int previous = lastCompletedLevelNumber;
    const bool replay = number <= previous;
    const int extra = level.levelSaveData->extraWords;
    lastCompletedLevelNumber = std::max(previous, number);
    levelSaveDatas.erase(level.levelData->Id());
    statistics.LevelCompleted();
    statistics.SetPlaying(false);

    LevelCompleteRecord record;
    record.level = level;
    record.replay = replay;
    record.currentGamePoints = gamePoints;
    if (!replay) {
        record.awardedGamePoints = CalculateGamePointsAwardedForLevel(level);
        gamePoints = SaturatingAdd(gamePoints, record.awardedGamePoints);
        if (IsCategoryCompleted(*level.categoryInfo)) {
            record.categoryCoinsAwarded = level.categoryInfo->coinsAwarded;
            record.categoryCoinsAmountFrom = coins;
            GiveCoins(record.categoryCoinsAwarded);
            record.categoryCoinsAmountTo = coins;
        }
        if (extra >= 1) {
            record.extraWordsCoinsAwarded = extra;
            record.extraWordsCoinsAmountFrom = coins;
            GiveCoins(extra);
            record.extraWordsCoinsAmountTo = coins;
        }
    }
    record.isLastLevel = IsLastLevel(*level.levelData);
    // The completion is saved now, not with the popup: a game closed within the popup's delay
    // would otherwise keep a full board that can never be completed again.
    SaveGame();
    StartRoutine(ShowLevelCompletePopup(std::move(record)));
}

Platform::Routine GameController::ShowLevelCompletePopup(LevelCompleteRecord record) {
    co_await Platform::WaitSeconds(0.5);
    if (auto* popups = Need(neighbours.popupController, "PopupController")) {
        Platform::Ref<GameController> self(this);
        popups->Show("level_complete", record.ToPopupData(),
                     [self, completed = record.level](bool cancelled,
                                                      const std::optional<PopupData>& outData) {
                         if (auto* controller = self.Get())
                             controller->OnLevelCompletePopupClosed(&completed, cancelled, outData);
                     });
    }
    SaveGame();
}

int GameController::CalculateGamePointsAwardedForLevel(const ActiveLevel& level) const {
    return static_cast<int>(level.levelData->Words().size());
}

void GameController::OnLevelCompletePopupClosed(bool cancelled,
                                                const std::optional<PopupData>& outData) {
    OnLevelCompletePopupClosed(currentActiveLevel ? &*currentActiveLevel : nullptr, cancelled,
                               outData);
}

void GameController::OnLevelCompletePopupClosed(const ActiveLevel* completed, bool cancelled,
                                                const std::optional<PopupData>& outData) {
    if (completed && IsDailyPuzzle(*completed)) {
        if (auto* screens = Need(neighbours.screenController, "ScreenController")) screens->Home();
        if (auto* ui = Need(neighbours.uiController, "UIController")) ui->UpdateUI();
        return;
    }
    if (!outData || cancelled || outData->size() != 1) {
        if (auto* screens = Need(neighbours.screenController, "ScreenController")) screens->Back();
        return;
    }
    const auto* answer = std::get_if<std::string>(&outData->front());
    // A copy: starting the next level replaces the current one the pointer may name.
    if (answer && *answer == "play_next" && completed) PlayNextLevel(ActiveLevel(*completed));
}

void GameController::PlayNextLevel(const ActiveLevel& level) {
    PackInfo* pack = nullptr;
    CategoryInfo* category = nullptr;
    int index = 0;
    if (GetNextLevel(level, pack, category, index)) {
        PlayLevel(*pack, *category, index);
        return;
    }
    if (auto* screens = Need(neighbours.screenController, "ScreenController")) screens->Home();
    if (auto* ui = Need(neighbours.uiController, "UIController")) ui->UpdateUI();
}

bool GameController::IsLevelLocked(const LevelData& level) const {
    return level.GameLevelNumber > lastCompletedLevelNumber + 1;
}

bool GameController::IsCategoryLocked(const CategoryInfo& category) const {
    return !category.LevelDatas.empty() &&
           category.LevelDatas.FirstGameLevelNumber() > lastCompletedLevelNumber + 1;
}

bool GameController::IsPackLocked(const PackInfo& pack) const {
    return !pack.categoryInfos.empty() && IsCategoryLocked(pack.categoryInfos.front());
}

bool GameController::IsLevelCompleted(const LevelData& level) const {
    return lastCompletedLevelNumber >= level.GameLevelNumber;
}

bool GameController::IsCategoryCompleted(const CategoryInfo& category) const {
    return !category.LevelDatas.empty() &&
           lastCompletedLevelNumber >= category.LevelDatas.LastGameLevelNumber();
}

bool GameController::IsPackCompleted(const PackInfo& pack) const {
    return !pack.categoryInfos.empty() && IsCategoryCompleted(pack.categoryInfos.back());
}

bool GameController::IsLastLevelInGameCompleted() const {
    // The last level is the last one that exists: empty categories and packs after it (content
    // still to come) must not keep a finished game open for ever.
    for (auto pack = packInfos.rbegin(); pack != packInfos.rend(); ++pack)
        for (auto category = pack->categoryInfos.rbegin(); category != pack->categoryInfos.rend();
             ++category)
            if (!category->LevelDatas.empty()) return IsCategoryCompleted(*category);
    return false;
}

void GameController::GoToNewLevelCheat() {
    // Past the last level there is nothing to unlock, and the marker must stay clear of
    // the int range that the lock checks add to.
    if (lastCompletedLevelNumber < NumberOfLevels()) ++lastCompletedLevelNumber;
    if (auto* ui = Need(neighbours.uiController, "UIController")) ui->UpdateUI();
}

}  // namespace Lexora
