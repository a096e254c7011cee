// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game scene in a headless app, on the fixture catalogue (a 3 × 3 grid level "CAT"/"ACT"
// with a coin under the T of ACT, then a list level "DOG"/"GOD" whose DOG pays coins, in
// one category with a prize of 20 coins) and a temporary data folder, with helpers that
// play it the way a player does: pointer drags across the wheel's letters, taps on buttons
// and cells, keys. The scene opens on the main screen; unless asked not to, the harness
// taps its play button and waits for the game screen to swipe in. The wall clock keeps pace
// with the frames (the level-complete popup counts up on it). The helpers are the automation
// layer's (app/automation/GameAutomation.h), which the console plays through too.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameScene.h"
#include "app/GameScreen.h"
#include "app/automation/GameAutomation.h"
#include "app/popups/PopupIds.h"
#include "app/popups/PopupParts.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessApp.h"
#include "playfield/LetterUI.h"
#include "playfield/LetterWheel.h"
#include "playfield/WordBoardCell.h"
#include "playfield/WordBoardGrid.h"
#include "playfield/WordBoardList.h"
#include "support/TestEngine.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupController.h"
#include "ui/screens/ScreenController.h"

namespace Lexora::Testing {

/// The object behind a pointer the test relies on; a missing one ends the test run.
template <typename T>
T& Live(T* object) {
    if (!object) std::abort();
    return *object;
}

inline const std::string kGameFixture = LEXORA_SOURCE_DIR "/tests/app/fixtures/assets";

/// A data folder that outlives one app (for restarts) and is removed with the object.
struct DataFolder {
    std::string path = MakeTempDir("game-screen");
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

struct GameSceneHarness {
    std::unique_ptr<Platform::Headless::HeadlessApp> app;
    /// The layer the console plays through: every helper below goes through it.
    std::unique_ptr<GameAutomation> automation;
    GameScreen* screen = nullptr;

    /// Long enough for a screen to swipe in and the top bar to fade.
    static constexpr double kSwipe = 0.5;
    /// From the last word to the level-complete popup being up and counting.
    static constexpr double kPopupUp = 1.0;
    /// From the last word until the popup has paid everything (the bonus-word coins leave
    /// 2.5 s after the word and take up to a second to land).
    static constexpr double kPopupPaid = 4.5;
    static constexpr std::int64_t kClockStart = 1'750'000'000'000;

    explicit GameSceneHarness(const std::string& dataDir,
                              const std::string& assetsDir = kGameFixture, bool fonts = false,
                              bool openGame = true, Platform::Vec2 screenSize = {1080, 1920}) {
        Platform::Headless::HeadlessOptions options;
        options.assetsDir = assetsDir;
        options.dataDir = dataDir;
        options.fonts = fonts;
        options.screenSize = screenSize;
        app = std::make_unique<Platform::Headless::HeadlessApp>(options);
        automation = std::make_unique<GameAutomation>(*app);
        automation->SetWallClock(kClockStart);
        screen = &BuildGameScene(Eng().Canvas());
        WaitForWords();
        Frames(2);
        if (openGame) {
            Tap(GameSceneNames::kPlayButton);
            Seconds(kSwipe);
        }
    }

    Platform::Engine& Eng() { return app->GetEngine(); }
    GameAutomation& Auto() { return *automation; }
    GameController& Game() { return Live(automation->Game()); }
    LetterWheel& Wheel() { return Live(automation->Wheel()); }
    WordBoardGrid& Grid() { return Component<WordBoardGrid>(GameSceneNames::kGridBoard); }
    WordBoardList& List() { return Component<WordBoardList>(GameSceneNames::kListBoard); }
    Platform::Element* Find(const std::string& name) { return automation->Find(name); }
    template <typename T>
    T& Component(const std::string& name) {
        return Live(Live(Find(name)).GetComponent<T>());
    }
    int LevelNumber() {
        const auto& level = Game().CurrentActiveLevel();
        return level ? level->levelData->GameLevelNumber : 0;
    }

    void WaitForWords() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Game().HasExtraWords() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Frames move the wall clock on with them (the level-complete popup counts up on it).
    void Frames(int n) { automation->Frames(n); }
    void Seconds(double s) { automation->Seconds(s); }

    /// Where the wheel letters spelling the word are on screen, each letter used once; empty
    /// when the wheel lacks a letter.
    std::vector<Platform::Vec2> LetterPoints(const std::string& word) {
        const auto letters = automation->LettersFor(word, nullptr);
        return letters ? GameAutomation::ScreenPoints(*letters) : std::vector<Platform::Vec2>{};
    }

    /// A press on the first letter, moves over the others and a release on the last, then
    /// one frame; the drag is made even where a player's finger would be refused (over a
    /// popup), so tests see what the game does with it.
    void Spell(const std::string& word) { automation->Drag(LetterPoints(word)); }

    /// A tap in the middle of the named element (or the given element).
    void Tap(Platform::Element* element) { automation->TapElement(element); }
    void Tap(const std::string& name) { Tap(Find(name)); }
    /// The id of the screen shown now.
    std::string CurrentScreen() { return automation->CurrentScreenId(); }
    std::string TextOf(const std::string& name, const std::string& child = "") {
        return automation->TextOf(name, child).value_or("<none>");
    }

    WordBoardCell& GridCell(int row, int col) {
        return Live(Grid()
                        .wordBoardCells.at(static_cast<std::size_t>(row))
                        .at(static_cast<std::size_t>(col)));
    }
    static bool CoinShown(const WordBoardCell& cell) {
        return Live(cell.coinObject.Get()).ActiveSelf();
    }
    std::string CounterText() { return automation->CoinsText(); }
    /// The popup shown last that is still showing, or "".
    std::string TopPopup() { return automation->TopPopupId().value_or(""); }
    bool Showing(const std::string& popupId) {
        const PopupController* popups = automation->Popups();
        const Popup* popup = popups ? popups->GetPopup(popupId) : nullptr;
        return popup && popup->IsShowing();
    }
    bool PanelUp() { return Showing(PopupIds::kLevelComplete); }
    /// The element of the popup built under that name (PopupNames), and a part of it.
    Platform::Element* PopupPart(const char* popupName, const std::string& part = "") {
        Platform::Element* root = Live(Find(PopupNames::kLayer)).FindChild(popupName);
        return root && !part.empty() ? root->FindInSubtree(part) : root;
    }
    std::string PopupText(const char* popupName, const std::string& part) {
        Platform::Element* e = PopupPart(popupName, part);
        Platform::Text* text = e ? e->GetComponentInChildren<Platform::Text>(true) : nullptr;
        return text ? text->GetText() : "<none>";
    }
    /// Taps the level-complete popup's next-level button.
    void TapNext() { Tap(PopupPart(PopupNames::kLevelComplete, PopupNames::kNextButton)); }
    bool Active(const std::string& name) { return automation->Active(name); }
};

}  // namespace Lexora::Testing
