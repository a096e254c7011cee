#pragma once
// The game scene in a headless app, on the fixture catalogue (a 3 × 3 grid level "CAT"/"ACT"
// with a coin under the T of ACT, then a list level "DOG"/"GOD" whose DOG pays coins, in
// one category with a prize of 20 coins) and a temporary data folder, with helpers that
// play it the way a player does: pointer drags across the wheel's letters, taps on buttons
// and cells, keys. The scene opens on the main screen; unless asked not to, the harness
// taps its play button and waits for the game screen to swipe in. The wall clock keeps pace
// with the frames (the level-complete popup counts up on it).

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
                              bool openGame = true) {
        Platform::Headless::HeadlessOptions options;
        options.assetsDir = assetsDir;
        options.dataDir = dataDir;
        options.fonts = fonts;
        app = std::make_unique<Platform::Headless::HeadlessApp>(options);
        Eng().Clock().SetFixed(kClockStart);
        screen = &BuildGameScene(Eng().Canvas());
        WaitForWords();
        Frames(2);
        if (openGame) {
            Tap(GameSceneNames::kPlayButton);
            Seconds(kSwipe);
        }
    }

    Platform::Engine& Eng() { return app->GetEngine(); }
    GameController& Game() { return Live(GameController::Instance()); }
    LetterWheel& Wheel() { return Component<LetterWheel>(GameSceneNames::kWheel); }
    WordBoardGrid& Grid() { return Component<WordBoardGrid>(GameSceneNames::kGridBoard); }
    WordBoardList& List() { return Component<WordBoardList>(GameSceneNames::kListBoard); }
    Platform::Element* Find(const std::string& name) { return Eng().Canvas().FindInSubtree(name); }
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

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frames_;
            Eng().Clock().SetFixed(kClockStart +
                                   std::llround(static_cast<double>(frames_) * 1000 / 60));
            app->Step(1);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    /// Where the wheel letters spelling the word are on screen, each letter used once.
    std::vector<Platform::Vec2> LetterPoints(const std::string& word) {
        std::vector<LetterUI*> letters = Wheel().LetterUIs();
        std::vector<Platform::Vec2> points;
        for (const char c : word) {
            const auto it = std::find_if(letters.begin(), letters.end(), [c](LetterUI* l) {
                return l && l->Letter() == std::string(1, c);
            });
            if (it == letters.end()) return {};
            points.push_back((*it)->RectT()->Position().XY());
            *it = nullptr;
        }
        return points;
    }

    /// A press on the first letter, moves over the others and a release on the last, then
    /// one frame.
    void Spell(const std::string& word) {
        const auto points = LetterPoints(word);
        if (points.empty()) return;
        Platform::Engine& engine = Eng();
        engine.PointerDown(0, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) engine.PointerMove(0, points[i]);
        engine.PointerUp(0, points.back());
        Frames(1);
    }

    /// A tap in the middle of the named element (or the given element).
    void Tap(Platform::Element* element) {
        if (!element) return;
        const Platform::Vec2 at = element->Position().XY();
        Eng().PointerDown(0, at);
        Eng().PointerUp(0, at);
        Frames(1);
    }
    void Tap(const std::string& name) { Tap(Find(name)); }
    /// The id of the screen shown now.
    std::string CurrentScreen() {
        const ScreenController* screens = ScreenController::Instance();
        return screens ? screens->CurrentScreenId() : "";
    }
    std::string TextOf(const std::string& name, const std::string& child = "") {
        Platform::Element* e = Find(name);
        if (e && !child.empty()) e = e->FindInSubtree(child);
        Platform::Text* text = e ? e->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }

    WordBoardCell& GridCell(int row, int col) {
        return Live(Grid()
                        .wordBoardCells.at(static_cast<std::size_t>(row))
                        .at(static_cast<std::size_t>(col)));
    }
    static bool CoinShown(const WordBoardCell& cell) {
        return Live(cell.coinObject.Get()).ActiveSelf();
    }
    std::string CounterText() {
        return Live(Live(Find(GameSceneNames::kCoinCounter))
                        .FindChild("amount")
                        ->GetComponent<Platform::Text>())
            .GetText();
    }
    /// The popup shown last that is still showing, or "".
    std::string TopPopup() {
        const PopupController* popups = PopupController::Instance();
        return popups ? popups->TopPopupId().value_or("") : "";
    }
    bool Showing(const std::string& popupId) {
        const PopupController* popups = PopupController::Instance();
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
    bool Active(const std::string& name) {
        Platform::Element* e = Find(name);
        return e && e->ActiveInHierarchy();
    }

private:
    std::int64_t frames_ = 0;
};

}  // namespace Lexora::Testing
