// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartScreen.h"

#include <optional>

#include "app/GameScreen.h"
#include "app/popups/PopupIds.h"
#include "app/screens/SettingsScreenBuilder.h"
#include "audio_fx/MainMenuParticles.h"
#include "content/Catalogue.h"
#include "content/CatalogueNavigation.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "game/LevelSaveData.h"
#include "platform/Engine.h"
#include "ui/menus/UIController.h"
#include "ui/popups/ExtraWordsPopup.h"
#include "ui/popups/PopupController.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

namespace {

// Turns the requested ids into the calls that bring up a screen and a popup. Start settles on a
// screen, OpenScreen shows it and may start or resume a level, and OpenPopup then builds the
// popup's data from the active level. The order matters: with the popup first, the level it
// describes might not be the one asked for. A completion popup gets its record from CompletionOf,
// and its answer goes back to the game controller.
bool IsGameScreenPopup(const std::string& id) {
    return id == PopupIds::kLevelComplete || id == PopupIds::kNotEnoughCoins ||
           id == PopupIds::kExtraWords;
}

/// The record the controller would hand over had the player just found the level's last word.
LevelCompleteRecord CompletionOf(GameController& game, const ActiveLevel& level) {
    LevelCompleteRecord record;
    record.level = level;
    record.currentGamePoints = game.GamePoints();
    record.awardedGamePoints = game.CalculateGamePointsAwardedForLevel(level);
    // A running total, so the two coin counts join up: with 100 coins, a category prize of 25 and
    // 3 extra words, the first runs from 100 to 125 and the second from 125 to 128.
    int coins = game.Coins();
    const auto& levels = level.categoryInfo->LevelDatas;
    // Compares addresses, not contents, so levelData must point into this category's own
    // LevelDatas; a copy of the last level would not count as the end. The empty check has to come
    // before back().
    if (!levels.empty() && &levels.back() == level.levelData) {
        record.categoryCoinsAwarded = level.categoryInfo->coinsAwarded;
        record.categoryCoinsAmountFrom = coins;
        coins += record.categoryCoinsAwarded;
        record.categoryCoinsAmountTo = coins;
    }
    // A level without save data counts as having no extra words, which gives 2 coins below; 5
    // found words give 5.
    const int extra = level.levelSaveData ? level.levelSaveData->extraWords : 0;
    record.extraWordsCoinsAwarded = extra > 0 ? extra : 2;
    record.extraWordsCoinsAmountFrom = coins;
    record.extraWordsCoinsAmountTo = coins + record.extraWordsCoinsAwarded;
    record.isLastLevel = game.IsLastLevel(*level.levelData);
    return record;
}

}  // namespace

bool StartScreen::IsKnownScreen(const std::string& id) {
    return id == ScreenController::MainScreenId || id == ScreenController::PackScreenId ||
           id == ScreenController::LevelScreenId || id == ScreenController::GameScreenId ||
           id == kSettingsScreenId;
}

void StartScreen::Start() {
    ScreenController* screens = ScreenController::Instance();
    GameController* game = GameController::Instance();
    if (!screens || !game) return;
    std::string screen = screenId;
    // A screen asked for by name wins; the game screen is filled in only when none was.
    if (screen.empty() && IsGameScreenPopup(popupId)) screen = ScreenController::GameScreenId;
    // The main menu's stars stop when a button leaves the main screen; opening elsewhere
    // leaves through no button, and stars drifting behind another screen redraw every frame.
    if (!screen.empty() && screen != ScreenController::MainScreenId)
        MainMenuParticles::StopParticlesMainMenu();
    OpenScreen(screen, *game);
    if (popupId.empty()) return;
    if (PopupController* popups = PopupController::Exists() ? PopupController::Instance() : nullptr)
        OpenPopup(*popups, *game);
}

void StartScreen::OpenScreen(const std::string& id, GameController& game) {
    ScreenController* screens = ScreenController::Instance();
    // With 7 as the first unlocked level, asking for 5 opens 5, while 9 or 0 opens 7.
    const int first = GameScreen::FirstUnlockedLevel(game);
    // A level asked for is opened only when the player has reached it.
    const int level = levelNumber > 0 && levelNumber <= first ? levelNumber : first;
    if (id == ScreenController::PackScreenId || id == kSettingsScreenId) {
        screens->Show(id);
    } else if (id == ScreenController::LevelScreenId && level > 0) {
        const CataloguePlace place = FindLevelByNumber(game.PackInfos(), level);
        UIController* ui = UIController::Instance();
        // The category is handed over as its index, found by subtracting pointers, which works
        // only while it points into the same pack's categoryInfos.
        if (place.level && ui)
            ui->OnCategorySelected(
                place.pack, static_cast<int>(place.category - place.pack->categoryInfos.data()));
    } else if (id == ScreenController::GameScreenId && level > 0) {
        // The level the player was on before the screens were made anew is resumed, not
        // started: it does not count towards the next advert.
        if (levelNumber > 0 && levelNumber == level)
            game.ResumeLevel(level);
        else
            game.StartLevel(level);
        screens->Show(ScreenController::GameScreenId);
    }
}

void StartScreen::OpenPopup(PopupController& popups, GameController& game) {
    const bool needsLevel = popupId == PopupIds::kLevelComplete || popupId == PopupIds::kExtraWords;
    // A level already active is kept, so the popup describes that one; otherwise the first
    // unlocked level is started.
    if (needsLevel && !game.CurrentActiveLevel()) {
        const int level = GameScreen::FirstUnlockedLevel(game);
        if (level > 0) game.StartLevel(level);
    }
    const std::optional<ActiveLevel>& level = game.CurrentActiveLevel();
    if (needsLevel && !level) {
        GetEngine()->GetLog().Warning("[StartScreen] No level to show " + popupId + " for");
        return;
    }
    if (popupId == PopupIds::kLevelComplete) {
        // The callback runs later, when the popup closes, so it holds a Ref and asks it for the
        // controller again; if that gives null, the answer is dropped.
        Platform::Ref<GameController> controller(&game);
        popups.Show(popupId, CompletionOf(game, *level).ToPopupData(),
                    [controller](bool cancelled, const std::optional<PopupData>& answer) {
                        if (GameController* g = controller.Get())
                            g->OnLevelCompletePopupClosed(cancelled, answer);
                    });
    } else if (popupId == PopupIds::kExtraWords) {
        popups.Show(popupId, ExtraWordsPopup::DataFor(*level));
    } else {
        popups.Show(popupId);
    }
}

}  // namespace Lexora
