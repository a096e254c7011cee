// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word board on a headless canvas, with a game controller that keeps the coins, a coin
// counter whose flights land on an icon, and level texts built in place.
//
// The cell template is a 100 × 100 tile that takes taps, with a shadow, a filled
// background, the letter and a coin mark in its corner.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/ActiveLevel.h"
#include "content/Catalogue.h"
#include "content/CatalogueFile.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "game/GameNeighbours.h"
#include "game/LevelSaveData.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "playfield/WordBoardCell.h"
#include "support/TestEngine.h"
#include "ui/CoinController.h"
#include "ui/UIAnimation.h"

namespace Lexora::Testing {

inline const Platform::Color kHintInk{0.2f, 0.2f, 0.3f, 1};
inline const Platform::Color kFoundInk{1, 1, 1, 1};
inline const Platform::Color kTile{0.3f, 0.5f, 0.9f, 1};

/// The object behind a reference the test relies on; a missing one ends the test run.
template <typename T>
T& Live(const Platform::Ref<T>& ref) {
    T* object = ref.Get();
    if (!object) std::abort();
    return *object;
}
template <typename T>
T& Live(T* object) {
    // Overload for raw pointers, such as the result of Ref's Get or the scene's coins member,
    // which is null without a coin counter.
    if (!object) std::abort();
    return *object;
}

inline Platform::Element* BuildTestCell(Platform::Element& parent) {
    using Platform::Element;
    Element* root = parent.CreateChild("cell");
    // Expected cell scales in the tests rest on this size: an edge of 142.5 gives a scale of 142.5
    // / 100 = 1.425.
    root->SetSizeDelta({100, 100});
    root->AddComponent<Platform::Image>()->SetColor({0.9f, 0.9f, 0.9f, 1});
    Element* shadow = root->CreateChild("shadow");
    shadow->StretchToParent();
    Element* background = root->CreateChild("background");
    background->StretchToParent();
    Element* letter = root->CreateChild("letter");
    letter->StretchToParent();
    Element* coin = root->CreateChild("coin");
    coin->SetSizeDelta({30, 30});
    coin->SetAnchoredPosition({35, 35});
    coin->AddComponent<Platform::Image>();

    auto* cell = root->AddComponent<WordBoardCell>();
    cell->letterShadow = shadow->AddComponent<Platform::Image>();
    auto* tile = background->AddComponent<Platform::Image>();
    tile->SetColor(kTile);
    cell->letterBackground = tile;
    cell->letterText = letter->AddComponent<Platform::Text>();
    cell->coinObject = coin;
    cell->normalTextColor = kHintInk;
    cell->foundTextColor = kFoundInk;
    return root;
}

/// A grid word: text, orientation, start cell and the letters that carry coins.
struct GridWord {
    std::string word;
    bool vertical = false;
    // Counted from 0, with row 0 at the top; a vertical word runs down from its start cell. The
    // coin indices below count letters from 0 as well.
    int row = 0, col = 0;
    std::vector<int> coins;
};

// Words go into the JSON unescaped, so they must hold no quotes or backslashes. Nothing here
// checks that a word fits the grid or agrees with a word it crosses, which lets a test build
// conflicting crossings on purpose. Without coins the coinIndices array is written empty.
inline std::string GridLevelText(int rows, int cols, const std::vector<GridWord>& words) {
    std::string text =
        R"({"id":"grid","type":0,"letters":"ABCDEFGHIJKLMNOPQRSTUVWXYZ","rowCount":)" +
        std::to_string(rows) + R"(,"colCount":)" + std::to_string(cols) + R"(,"words":[)";
    for (std::size_t i = 0; i < words.size(); ++i) {
        const GridWord& w = words[i];
        std::string coins;
        for (std::size_t k = 0; k < w.coins.size(); ++k)
            coins += (k ? "," : "") + std::to_string(w.coins[k]);
        text += (i ? "," : "") + std::string(R"({"word":")") + w.word + R"(","vertical":)" +
                (w.vertical ? "true" : "false") + R"(,"rowIndex":)" + std::to_string(w.row) +
                R"(,"colIndex":)" + std::to_string(w.col) + R"(,"coinIndices":[)" + coins + "]}";
    }
    return text + "]}";
}

/// A list word: text and whether its letters carry coins.
struct ListWord {
    std::string word;
    bool awardCoins = false;
};

// Type 1 where the grid text has type 0, and no row or column data. Coins are switched on for a
// whole word here, not for single letters.
inline std::string ListLevelText(const std::vector<ListWord>& words) {
    std::string text = R"({"id":"list","type":1,"letters":"ABCDEFGHIJKLMNOPQRSTUVWXYZ","words":[)";
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i ? "," : "") + std::string(R"({"word":")") + words[i].word +
                R"(","awardCoins":)" + (words[i].awardCoins ? "true" : "false") + "}";
    return text + "]}";
}

// Keeps the ids in call order, so tests can count the coin sounds or check that there were none.
struct RecordingSound : ISoundManager {
    std::vector<std::string> played;
    void PlaySound(const std::string& id) override { played.push_back(id); }
};

struct NoMeter : ICoinsAnimator {
    void CoinMeterAnimation() override {}
};

/// The engine, the game controller, the coin counter and one level at a time.
struct BoardScene {
    static constexpr double kFrame = 0.01;

    TestEngine engine;
    RecordingSound sound;
    NoMeter meter;
    GameController* game = nullptr;
    CoinController* coins = nullptr;
    Platform::Element* icon = nullptr;
    PackInfo pack{"pack", Platform::Color{0.8f, 0.3f, 0.2f, 1}, "", {}};
    std::unique_ptr<LevelData> level;
    // Points at pack and level above, so it is good only while the scene lives and until the next
    // UseLevel.
    ActiveLevel active;

    explicit BoardScene(bool withCoinCounter = true) {
        Platform::Element& canvas = engine->Canvas();
        Platform::Element* holder = canvas.CreateChild("game");
        // Inactive until Configure has run, as the controller should not be active without its
        // catalogue.
        holder->SetActive(false);
        game = holder->AddComponent<GameController>();
        game->Configure(CatalogueFile{});
        holder->SetActive(true);
        game->SetCoins(100);
        // Without the counter, coins and icon stay null, and CounterText would abort through Live.
        if (withCoinCounter) AddCoinCounter(canvas);
    }

    void AddCoinCounter(Platform::Element& canvas) {
        Platform::Element* counter = canvas.CreateChild("counter");
        counter->SetAnchoredPosition({400, 900});
        icon = counter->CreateChild("icon");
        icon->SetSizeDelta({60, 60});
        Platform::Element* flights = canvas.CreateChild("flights");
        flights->StretchToParent();
        coins = canvas.CreateChild("coin_controller")->AddComponent<CoinController>();
        coins->coinsText = counter->AddComponent<Platform::Text>();
        coins->animateTo = icon;
        coins->animationContainer = flights;
        coins->coinTemplate = [](Platform::Element& parent) {
            return parent.CreateChild("flying_coin");
        };
        coins->animationDurationBoardCoins = 0.2f;
        coins->delayBetweenCoinsBoardCoins = 0.05f;
        coins->soundManager = &sound;
        coins->coinsAnimator = &meter;
        coins->SetCoinsText(game->Coins());
        game->Neighbours().coinController = coins;
    }

    /// Makes the level current (number 1, a fresh record unless one is given).
    const ActiveLevel& UseLevel(const std::string& text,
                                std::shared_ptr<LevelSaveData> record = nullptr) {
        // Replacing the level destroys the previous LevelData, so references obtained from Word
        // before this call dangle. The number 1 set below matters to tests that mark the level
        // completed by setting the game's last completed number to 1. The returned reference is to
        // the active member, which the next call overwrites.
        level = std::make_unique<LevelData>(text, "test level");
        level->GameLevelNumber = 1;
        active = ActiveLevel{&pack, nullptr, level.get(),
                             record ? std::move(record) : std::make_shared<LevelSaveData>(*level)};
        return active;
    }
    // The text must be a word of the current level, as the lookup result is dereferenced directly.
    const WordData& Word(const std::string& text) const { return *level->GetLevelWordData(text); }

    // Settle's 150 steps of 0.01 s make 1.5 s of game time.
    void Frames(int n) { engine.Frames(n, kFrame); }
    /// Runs long enough for every reveal, shake and coin flight to end.
    void Settle() { Frames(150); }
    std::string CounterText() const { return Live(Live(coins).coinsText).GetText(); }
};

inline float LetterAlpha(const WordBoardCell& cell) {
    return Live(cell.letterText).GetColor().a;
}

inline bool HasAnimation(Platform::Element* element, UIAnimation::Type type) {
    UIAnimation* animation = element ? UIAnimation::GetAnimation(element, type) : nullptr;
    // An animation can be found on its element and yet be destroyed already, so both are checked.
    // A null element counts as having none.
    return animation && !animation->IsDestroyed();
}

inline bool HasAnyAnimation(const WordBoardCell& cell) {
    // Only the letter and the background are searched; an animation on the cell's own element, its
    // shadow or its coin does not count.
    for (Platform::Element* e : {cell.LetterElement(), cell.BackgroundElement()})
        for (UIAnimation* a : Live(e).GetAttachedComponents<UIAnimation>())
            if (!a->IsDestroyed()) return true;
    return false;
}

/// A board of test cells in a 600 x 600 box high on the canvas, above a wheel scene's wheel
/// and out of the way of its drags.
template <typename Board>
Board* AddBoardAboveTheWheel(Platform::Element& canvas, const char* name) {
    Platform::Element* element = canvas.CreateChild(name);
    element->SetSizeDelta({600, 600});
    element->SetAnchoredPosition({0, 620});
    Board* board = element->AddComponent<Board>();
    board->wordBoardCellTemplate = BuildTestCell;
    return board;
}

}  // namespace Lexora::Testing
