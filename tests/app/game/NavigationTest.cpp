// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game navigated as a player does, headless, with real pointer events: main
// screen → pack list → a category → level list → a level → every word spelled → the
// level-complete popup counts up and pays → "play_next" → the next level → Back to the level
// list → Home; then the same way with the keyboard's Escape, which closes the top popup
// first. Afterwards the lists show the progress the save holds.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/game/GameSceneHarness.h"
#include "platform/AlphaGroup.h"
#include "platform/DataDirectory.h"
#include "platform/Input.h"
#include "platform/Slider.h"
#include "ui/UIAnimation.h"
#include "ui/menus/CategoryItemUI.h"
#include "ui/menus/LevelItemUI.h"

namespace {

using Lexora::CategoryItemUI;
using Lexora::LevelItemUI;
using Lexora::Platform::Element;
using Lexora::Platform::Key;
using Lexora::Testing::DataFolder;
using Lexora::Testing::GameSceneHarness;
using Lexora::Testing::Live;
namespace Names = Lexora::GameSceneNames;
namespace Popups = Lexora::PopupNames;

class NavigationTest : public ::testing::Test {
protected:
    DataFolder data;
    GameSceneHarness game{data.path, Lexora::Testing::kGameFixture, false, /*openGame=*/false};

    void Settle() { game.Seconds(GameSceneHarness::kSwipe); }
    void TapAndSettle(Element* e) {
        game.Tap(e);
        Settle();
    }
    void Escape() {
        game.Eng().KeyPress({Key::Escape, 0});
        Settle();
    }
    template <typename T>
    std::vector<T*> Items(const char* list) {
        std::vector<T*> out;
        Element* content = Live(game.Find(list)).FindChild(Names::kListContent);
        std::vector<T*> found;
        Live(content).GetComponentsInChildren(found);
        for (T* item : found)
            if (item->GetElement()->ActiveSelf()) out.push_back(item);
        return out;
    }
    static bool On(const Lexora::Platform::Ref<Element>& e) {
        const Element* p = e.Get();
        return p && p->ActiveInHierarchy();
    }
    static bool Pulsing(LevelItemUI* item) {
        for (auto* a : Lexora::UIAnimation::GetAnimationsById(item->RectT(), "current_level"))
            if (a->IsPlaying()) return true;
        return false;
    }
    float TopBarAlpha() {
        return Live(Live(game.Find(Names::kTopBar)).GetComponent<Lexora::Platform::AlphaGroup>())
            .Alpha();
    }
    int Saved(const char* key) {
        const auto text = game.Eng().Data().Read("save.json").value_or("{}");
        const auto doc = nlohmann::json::parse(text, nullptr, false);
        return doc.value("save", nlohmann::json::object()).value(key, -1);
    }
    int SavedLastCompleted() { return Saved("last_completed_level_number"); }
    std::string Complete(const std::string& part) {
        return game.PopupText(Popups::kLevelComplete, part);
    }
    float Bar() {
        Element& bar = Live(game.PopupPart(Popups::kLevelComplete, "ProgressBar"));
        return Live(bar.GetComponent<Lexora::Platform::Slider>()).Value();
    }
    /// The level list agrees with the save: completed up to the marker, the next one marked,
    /// the rest locked.
    void ExpectLevelListMatchesTheSave() {
        const int done = SavedLastCompleted();
        const auto levels = Items<LevelItemUI>(Names::kLevelList);
        ASSERT_EQ(levels.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            LevelItemUI* item = levels[static_cast<std::size_t>(i)];
            EXPECT_EQ(On(item->completedIndicator), i + 1 <= done);
            EXPECT_EQ(On(item->lockedIndicator), i + 1 > done + 1);
            EXPECT_EQ(Pulsing(item), i + 1 == done + 1);
        }
    }
};

TEST_F(NavigationTest, APlayerGoesFromTheMainScreenThroughTheListsIntoTheGameAndBack) {
    EXPECT_EQ(game.CurrentScreen(), "main");
    EXPECT_EQ(game.TextOf(Names::kPlayButton, "label"), "Play Level 1");
    EXPECT_FLOAT_EQ(TopBarAlpha(), 0);

    TapAndSettle(game.Find(Names::kPacksButton));
    ASSERT_EQ(game.CurrentScreen(), "pack");
    EXPECT_FLOAT_EQ(TopBarAlpha(), 1);
    const auto categories = Items<CategoryItemUI>(Names::kPackList);
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(Live(categories[0]->numberOfLevelsText.Get()).GetText(), "Levels 1 - 2");
    EXPECT_TRUE(On(categories[0]->playIcon));

    TapAndSettle(categories[0]->RectT());
    ASSERT_EQ(game.CurrentScreen(), "level");
    EXPECT_EQ(game.TextOf(Names::kTopBarPack), "Harbour");
    EXPECT_EQ(game.TextOf(Names::kTopBarCategory), "Tide");
    ExpectLevelListMatchesTheSave();

    TapAndSettle(Items<LevelItemUI>(Names::kLevelList)[0]->RectT());
    ASSERT_EQ(game.CurrentScreen(), "game");
    EXPECT_EQ(game.LevelNumber(), 1);
    EXPECT_EQ(game.TextOf(Names::kTopBarLevel), "Level 1");

    // An extra word, then the two words of the level (ACT uncovers a coin).
    game.Spell("AT");
    game.Spell("CAT");
    game.Spell("ACT");
    EXPECT_EQ(game.Game().Coins(), 502);
    // Half a second after the last word the popup shows; it fades in before it counts.
    game.Seconds(0.6);
    ASSERT_TRUE(game.PanelUp());
    EXPECT_EQ(Complete("LevelText"), "Level 1 Completed");
    EXPECT_EQ(Complete("BonusWords"), "1 bonus word: +1");
    // The points count up from the total before the level, one step at a time, to the
    // new total; the bar fills; then the bonus-word coin lands on the counter.
    std::vector<std::string> counted{Complete("Points")};
    const float barBefore = Bar();
    for (int frame = 0; frame < 60 * 4; ++frame) {
        game.Frames(1);
        if (Complete("Points") != counted.back()) counted.push_back(Complete("Points"));
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_GT(Bar(), barBefore);
    EXPECT_EQ(game.CounterText(), "502");
    EXPECT_EQ(Saved("coins"), 502);

    game.TapNext();
    EXPECT_EQ(game.LevelNumber(), 2);
    EXPECT_EQ(game.CurrentScreen(), "game");
    Settle();
    EXPECT_FALSE(game.PanelUp());

    TapAndSettle(game.Find(Names::kBackButton));
    ASSERT_EQ(game.CurrentScreen(), "level");
    EXPECT_EQ(SavedLastCompleted(), 1);
    ExpectLevelListMatchesTheSave();

    TapAndSettle(game.Find(Names::kHomeButton));
    EXPECT_EQ(game.CurrentScreen(), "main");
    EXPECT_EQ(game.TextOf(Names::kPlayButton, "label"), "Play Level 2");
    EXPECT_EQ(game.TextOf(Names::kGamePoints, "amount"), "2");
    EXPECT_FLOAT_EQ(TopBarAlpha(), 0);
}

TEST_F(NavigationTest, EscapeIsTheBackButtonAllTheWayHome) {
    TapAndSettle(game.Find(Names::kPacksButton));
    TapAndSettle(Items<CategoryItemUI>(Names::kPackList)[0]->RectT());
    TapAndSettle(Items<LevelItemUI>(Names::kLevelList)[0]->RectT());
    ASSERT_EQ(game.CurrentScreen(), "game");

    // A selection in progress is cleared first; the game stays.
    game.Eng().KeyPress({Key::Character, U'c'});
    ASSERT_EQ(game.Wheel().SelectedLetterUIs().size(), 1u);
    Escape();
    EXPECT_TRUE(game.Wheel().SelectedLetterUIs().empty());
    EXPECT_EQ(game.CurrentScreen(), "game");

    // The level-complete popup keeps the key: it must be answered.
    game.Spell("CAT");
    game.Spell("ACT");
    game.Seconds(GameSceneHarness::kPopupUp);
    ASSERT_TRUE(game.PanelUp());
    Escape();
    EXPECT_EQ(game.CurrentScreen(), "game");
    EXPECT_TRUE(game.PanelUp());
    game.Eng().KeyPress({Key::Enter, 0});
    Settle();
    EXPECT_EQ(game.LevelNumber(), 2);

    // A popup that can be closed goes first; the next Escape leaves the game.
    game.Tap(game.Find(Names::kExtraWords));
    ASSERT_EQ(game.TopPopup(), "extra_words");
    Escape();
    EXPECT_EQ(game.TopPopup(), "");
    EXPECT_EQ(game.CurrentScreen(), "game");

    Escape();
    EXPECT_EQ(game.CurrentScreen(), "level");
    ExpectLevelListMatchesTheSave();
    Escape();
    EXPECT_EQ(game.CurrentScreen(), "pack");
    Escape();
    EXPECT_EQ(game.CurrentScreen(), "main");
    Escape();
    EXPECT_EQ(game.CurrentScreen(), "main");
    EXPECT_FALSE(game.Eng().GetLog().Contains("There is no screen on the back stack"));
}

TEST_F(NavigationTest, ThePopupsBackButtonReturnsToTheLevelListShowingTheLevelDone) {
    TapAndSettle(game.Find(Names::kPacksButton));
    TapAndSettle(Items<CategoryItemUI>(Names::kPackList)[0]->RectT());
    TapAndSettle(Items<LevelItemUI>(Names::kLevelList)[0]->RectT());
    game.Spell("CAT");
    game.Spell("ACT");
    game.Seconds(GameSceneHarness::kPopupUp);
    ASSERT_TRUE(game.PanelUp());
    TapAndSettle(game.PopupPart(Popups::kLevelComplete, Popups::kBackButton));
    EXPECT_FALSE(game.PanelUp());
    ASSERT_EQ(game.CurrentScreen(), "level");
    EXPECT_EQ(game.LevelNumber(), 1) << "the controller starts nothing on Back";
    ExpectLevelListMatchesTheSave();
    // The counter shows the real total at once, though the popup was left before it paid.
    EXPECT_EQ(game.CounterText(), std::to_string(game.Game().Coins()));
}

TEST_F(NavigationTest, ADragThatStartsOnACategoryScrollsTheListAndOpensNothing) {
    TapAndSettle(game.Find(Names::kPacksButton));
    Element* row = Items<CategoryItemUI>(Names::kPackList)[0]->RectT();
    const auto from = row->Position().XY();
    auto& engine = game.Eng();
    engine.PointerDown(0, from);
    for (int i = 1; i <= 6; ++i) {
        engine.PointerMove(0, from + Lexora::Platform::Vec2{0, 40.f * static_cast<float>(i)});
        game.Frames(1);
    }
    engine.PointerUp(0, from + Lexora::Platform::Vec2{0, 240});
    game.Frames(1);
    EXPECT_EQ(game.CurrentScreen(), "pack");
    EXPECT_GT(row->Position().y, from.y + 30) << "the list followed the drag";
    Settle();
}

TEST_F(NavigationTest, TheTopBarTakesNoPressesWhileHidden) {
    // On the main screen the bar is faded out: its back button does nothing.
    game.Tap(Names::kBackButton);
    EXPECT_FALSE(game.Eng().GetLog().Contains("There is no screen on the back stack"));
    EXPECT_EQ(game.CurrentScreen(), "main");
}

}  // namespace
