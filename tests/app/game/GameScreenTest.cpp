// SPDX-License-Identifier: GPL-3.0-or-later
// The game screen played end to end in a headless scene: real pointer drags across the
// wheel's letters, taps on the buttons and cells, keys; the real boards, banner, counters,
// coin flights, controller, save and popups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameAdapters.h"
#include "app/GameScene.h"
#include "app/GameScreen.h"
#include "app/Theme.h"
#include "app/game/GameSceneHarness.h"
#include "game/LevelSaveData.h"
#include "platform/AlphaGroup.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "playfield/SelectedLetters.h"
#include "ui/popups/ExtraWordsPopup.h"

namespace {

using Lexora::GameScreen;
using Lexora::WordBoardCell;
using Lexora::Platform::Element;
using Lexora::Platform::Key;
using Lexora::Platform::Text;
using Lexora::Testing::DataFolder;
using Lexora::Testing::GameSceneHarness;
using Lexora::Testing::Live;
namespace Names = Lexora::GameSceneNames;
namespace Popups = Lexora::PopupNames;
using State = WordBoardCell::State;

class GameScreenTest : public ::testing::Test {
protected:
    DataFolder data;
    GameSceneHarness game{data.path};

    bool Found(const std::string& word) {
        return game.Game().CurrentActiveLevel()->levelSaveData->IsFound(word);
    }
    Element& BannerContainer() {
        return Live(Live(game.Find(Names::kBanner)).FindChild("container"));
    }
    Text* BannerText() { return Live(BannerContainer().FindChild("letters")).GetComponent<Text>(); }
    std::string TextOf(Element* root, const std::string& child) {
        Element* e = root ? root->FindInSubtree(child) : nullptr;
        Text* text = e ? e->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    /// Finds both words of level 1 and waits for the popup to pay.
    void CompleteLevelOne() {
        game.Spell("CAT");
        game.Spell("ACT");
        game.Seconds(GameSceneHarness::kPopupPaid);
    }
    std::string Complete(const std::string& part) {
        return game.PopupText(Popups::kLevelComplete, part);
    }
};

TEST_F(GameScreenTest, OpensOnTheFirstUnlockedLevelWithItsBoardAndLetters) {
    EXPECT_EQ(game.LevelNumber(), 1);
    EXPECT_EQ(game.Wheel().LetterUIs().size(), 3u);
    EXPECT_EQ(game.Grid().wordBoardCells.size(), 3u);
    EXPECT_TRUE(game.List().wordBoardCells.empty());
    EXPECT_EQ(game.CounterText(), "500");
    EXPECT_EQ(game.CurrentScreen(), "game");
    EXPECT_EQ(game.TextOf(Names::kTopBarLevel), "Level 1");
    EXPECT_EQ(TextOf(game.Find(Names::kHintButton), "amount"), "10");
    EXPECT_EQ(TextOf(game.Find(Names::kTargetHintButton), "amount"), "25");
    EXPECT_EQ(TextOf(game.Find(Names::kMultiHintButton), "amount"), "50");
    // Only the coin cell of the board shows its mark.
    EXPECT_TRUE(game.CoinShown(game.GridCell(2, 1)));
    EXPECT_FALSE(game.CoinShown(game.GridCell(0, 1)));
}

TEST_F(GameScreenTest, ADragAcrossTheWheelSpellsAWordTheBoardRevealsAndTheBannerAnswers) {
    const auto points = game.LetterPoints("CAT");
    ASSERT_EQ(points.size(), 3u);
    auto& engine = game.Eng();
    engine.PointerDown(0, points[0]);
    engine.PointerMove(0, points[1]);
    EXPECT_EQ(Live(BannerText()).GetText(), "CA");
    engine.PointerMove(0, points[2]);
    engine.PointerUp(0, points[2]);
    game.Frames(1);

    EXPECT_TRUE(Found("CAT"));
    for (int col = 0; col < 3; ++col) EXPECT_EQ(game.GridCell(0, col).CurrentState, State::Found);
    EXPECT_EQ(game.GridCell(1, 1).CurrentState, State::Blank);
    // The banner's letters float away as a copy; its own text is cleared for the next word.
    EXPECT_NE(Live(game.Find(Names::kBanner)).FindChild("selected_letters_copy"), nullptr);
    EXPECT_FLOAT_EQ(Live(BannerText()).GetColor().a, 0);
    EXPECT_EQ(game.Game().Coins(), 500);
}

TEST_F(GameScreenTest, AWrongWordShakesTheBannerAndChangesNothing) {
    game.Spell("TA");
    game.Frames(2);
    EXPECT_NE(BannerContainer().AnchoredPosition().x, 0.f);
    EXPECT_TRUE(game.Game().CurrentActiveLevel()->levelSaveData->foundWords.empty());
}

TEST_F(GameScreenTest, CoinsOnRevealedCellsFlyToTheCounter) {
    game.Spell("ACT");
    EXPECT_EQ(game.Game().Coins(), 501);
    EXPECT_FALSE(game.CoinShown(game.GridCell(2, 1)));
    // The counter shows the coin when it lands, not before.
    EXPECT_EQ(game.CounterText(), "500");
    Element* flights = game.Find(Names::kCoinFlights);
    ASSERT_NE(flights, nullptr);
    EXPECT_NE(flights->FindInSubtree("flying_coin"), nullptr);
    game.Seconds(1.2);
    EXPECT_EQ(game.CounterText(), "501");
    // The coin is paid once: finding the crossing word again only shakes it.
    game.Spell("ACT");
    game.Seconds(1.2);
    EXPECT_EQ(game.Game().Coins(), 501);
}

TEST_F(GameScreenTest, AnExtraWordIsCountedByTheCounter) {
    game.Spell("AT");
    EXPECT_EQ(TextOf(game.Find(Names::kExtraWords), "count"), "1");
    EXPECT_EQ(game.Game().CurrentActiveLevel()->levelSaveData->extraWords, 1);
}

TEST_F(GameScreenTest, FindingEveryWordCompletesTheLevelAndNextStartsLevelTwo) {
    game.Spell("CAT");
    game.Spell("ACT");
    EXPECT_TRUE(game.Eng().GetLog().Contains("[GameController] Level 1 complete"));
    EXPECT_EQ(game.Game().LastCompletedLevelNumber(), 1);
    // The praise plays over the finished board before the popup comes.
    EXPECT_TRUE(game.Component<Lexora::FlairAnimator>(Names::kFlair).IsInState(0, "FlairText"));
    EXPECT_FALSE(game.PanelUp());
    game.Seconds(GameSceneHarness::kPopupUp);
    ASSERT_TRUE(game.PanelUp());
    EXPECT_EQ(Complete("PackName"), "Harbour");
    EXPECT_EQ(Complete("LevelText"), "Level 1 Completed");
    EXPECT_EQ(Complete("CategoryText"), "Tide Progress:");
    EXPECT_EQ(Complete("MeterText"), "1 / 2");
    EXPECT_EQ(Complete(Popups::kNextButton), "Play Level 2");
    // No bonus words: the line says so, and the panel keeps no empty band.
    EXPECT_TRUE(game.PopupPart(Popups::kLevelComplete, "BonusWords")->ActiveSelf());
    EXPECT_EQ(Complete("BonusWords"), "No bonus words");
    game.Seconds(1.0);
    EXPECT_EQ(Complete("Points"), "2");

    game.TapNext();
    EXPECT_EQ(game.LevelNumber(), 2);
    EXPECT_TRUE(game.Grid().wordBoardCells.empty());
    EXPECT_EQ(game.List().wordBoardCells.size(), 2u);
    // A level started without a screen switch is named as such in the top bar.
    EXPECT_EQ(game.TextOf(Names::kTopBarLevel), "Level 2");
    game.Seconds(0.5);
    EXPECT_FALSE(game.PopupPart(Popups::kLevelComplete)->ActiveSelf());
    EXPECT_EQ(game.TopPopup(), "");
}

TEST_F(GameScreenTest, TheLastLevelPaysItsCoinsAndThePrizeAndFinishesTheGame) {
    CompleteLevelOne();
    game.TapNext();
    game.Seconds(0.5);
    game.Spell("DOG");
    EXPECT_EQ(game.Game().Coins(), 501 + 3);
    game.Spell("GOD");
    EXPECT_EQ(game.Game().Coins(), 504 + 20);
    game.Seconds(GameSceneHarness::kPopupUp);
    ASSERT_TRUE(game.PanelUp());
    EXPECT_EQ(Complete("MeterText"), "2 / 2");
    EXPECT_EQ(Complete(Popups::kNextButton), "Main Menu");
    // The prize steps the counter up to the real total, and its coin leaves the bar.
    EXPECT_TRUE(game.PopupPart(Popups::kLevelComplete, "PrizeCoin")->ActiveSelf());
    game.Seconds(GameSceneHarness::kPopupPaid - GameSceneHarness::kPopupUp);
    EXPECT_EQ(game.CounterText(), "524");
    EXPECT_FALSE(game.PopupPart(Popups::kLevelComplete, "PrizeCoin")->ActiveSelf());

    // After the last level the game goes home, where nothing is left to play.
    game.TapNext();
    EXPECT_EQ(game.CurrentScreen(), "main");
    game.Seconds(0.5);
    EXPECT_FALSE(game.PanelUp());
    EXPECT_FALSE(game.Active(Names::kPlayButton));
    EXPECT_EQ(game.TextOf(Names::kGamePoints, "amount"), "4");
}

TEST_F(GameScreenTest, TheHintButtonsSpendCoinsAndRevealLetters) {
    game.Tap(Names::kHintButton);
    EXPECT_EQ(game.Game().Coins(), 490);
    EXPECT_EQ(game.CounterText(), "490");
    // ACT sorts first (the shorter word, then the alphabet): its A is the first hint.
    EXPECT_EQ(game.GridCell(0, 1).CurrentState, State::Hint);

    // The target hint: the bar asks for a tile, a tap on one reveals it.
    game.Tap(Names::kTargetHintButton);
    EXPECT_TRUE(game.Game().PlayerSelectingHint());
    EXPECT_TRUE(game.Active("overlay"));
    game.Tap(game.GridCell(1, 1).RectT());
    EXPECT_EQ(game.GridCell(1, 1).CurrentState, State::Hint);
    EXPECT_EQ(game.Game().Coins(), 465);
    EXPECT_FALSE(game.Game().PlayerSelectingHint());
    EXPECT_FALSE(game.Active("overlay"));
}

TEST_F(GameScreenTest, AFinishedBoardSellsNoHintsWhileThePopupIsOnItsWay) {
    game.Spell("CAT");
    game.Spell("ACT");
    for (const char* button :
         {Names::kHintButton, Names::kTargetHintButton, Names::kMultiHintButton})
        game.Tap(button);
    EXPECT_EQ(game.Game().Coins(), 501);
    EXPECT_FALSE(game.Game().PlayerSelectingHint());
}

TEST_F(GameScreenTest, TheOverlaysCloseControlEndsTheChoiceAfterItsAnimation) {
    game.Tap(Names::kTargetHintButton);
    ASSERT_TRUE(game.Active("overlay"));
    game.Frames(20);
    game.Tap(Names::kHintOverlayClose);
    EXPECT_TRUE(game.Game().PlayerSelectingHint());
    game.Seconds(0.5);
    EXPECT_FALSE(game.Game().PlayerSelectingHint());
    EXPECT_FALSE(game.Active("overlay"));
    EXPECT_EQ(game.Game().Coins(), 500);
}

TEST_F(GameScreenTest, WithoutEnoughCoinsAHintOpensThePopupAndTakesNothing) {
    game.Game().SetCoins(5);
    game.Tap(Names::kHintButton);
    EXPECT_EQ(game.TopPopup(), "not_enough_coins");
    EXPECT_EQ(game.Game().Coins(), 5);
    EXPECT_EQ(game.GridCell(0, 1).CurrentState, State::Blank);
    game.Seconds(0.5);
    // While it is up, the game under its dimmer takes no press.
    game.Tap(Names::kHintButton);
    EXPECT_EQ(game.Game().Coins(), 5);
    game.Tap(game.PopupPart(Popups::kNotEnoughCoins, Popups::kOkButton));
    EXPECT_EQ(game.TopPopup(), "");
    game.Seconds(0.5);
    EXPECT_FALSE(game.PopupPart(Popups::kNotEnoughCoins)->ActiveSelf());
}

TEST_F(GameScreenTest, TheExtraWordsCounterListsTheWordsFoundInOrder) {
    game.Spell("AT");
    game.Spell("TA");  // not a word
    game.Spell("CAT");
    game.Seconds(1.0);
    game.Tap(game.Find(Names::kExtraWords));
    ASSERT_EQ(game.TopPopup(), "extra_words");
    auto& popup =
        Live(game.PopupPart(Popups::kExtraWords)->GetComponent<Lexora::ExtraWordsPopup>());
    EXPECT_EQ(popup.ShownWords(), std::vector<std::string>{"AT"});
    // Escape closes it, and the game stays.
    game.Eng().KeyPress({Key::Escape, 0});
    EXPECT_EQ(game.TopPopup(), "");
    EXPECT_EQ(game.CurrentScreen(), "game");
}

TEST_F(GameScreenTest, TheKeyboardPlaysTooAndEnterAnswersThePopup) {
    for (const char32_t c : std::u32string(U"cat")) game.Eng().KeyPress({Key::Character, c});
    game.Eng().KeyPress({Key::Enter, 0});
    game.Frames(1);
    EXPECT_TRUE(Found("CAT"));
    for (const char32_t c : std::u32string(U"act")) game.Eng().KeyPress({Key::Character, c});
    game.Eng().KeyPress({Key::Enter, 0});
    game.Seconds(GameSceneHarness::kPopupUp);
    ASSERT_TRUE(game.PanelUp());
    // While the popup is up, letters do not reach the wheel.
    game.Eng().KeyPress({Key::Character, U'c'});
    EXPECT_TRUE(game.Wheel().SelectedLetterUIs().empty());
    game.Eng().KeyPress({Key::Enter, 0});
    game.Frames(1);
    EXPECT_EQ(game.LevelNumber(), 2);
    EXPECT_FALSE(game.PanelUp());
}

TEST_F(GameScreenTest, TheShuffleButtonMovesTheLetters) {
    const auto before = game.LetterPoints("CAT");
    game.Tap(Names::kShuffleButton);
    game.Seconds(0.5);
    EXPECT_NE(game.LetterPoints("CAT")[0], before[0]);
}

// On the shipped assets, whose packs have colours of their own: the popups follow the pack
// of the level being played.
TEST(GameScenePacksTest, ThePopupsTakeTheColoursOfThePackPlayed) {
    DataFolder data;
    GameSceneHarness game(data.path, LEXORA_ASSETS_DIR, false, /*openGame=*/false);
    auto& packs = game.Game().PackInfos();
    ASSERT_GE(packs.size(), 2u);
    auto* points = Live(game.PopupPart(Popups::kLevelComplete, "Points")).GetComponent<Text>();
    const auto shown = [&] { return Live(points).GetColor(); };
    game.Game().StartLevel(packs[1], packs[1].categoryInfos.front(), 0);
    EXPECT_EQ(shown(), Lexora::Theme::ForPack(packs[1].color).packInk);
    game.Game().StartLevel(packs[0], packs[0].categoryInfos.front(), 0);
    EXPECT_EQ(shown(), Lexora::Theme::ForPack(packs[0].color).packInk);
    EXPECT_NE(Lexora::Theme::ForPack(packs[0].color).pack,
              Lexora::Theme::ForPack(packs[1].color).pack);
}

// On the shipped assets: the game as it starts, with its sounds and its catalogue.
TEST(GameSceneLoadTest, TheSceneLoadsByNameAndPlaysWithoutComplaint) {
    Lexora::Platform::Headless::HeadlessOptions options;
    options.assetsDir = LEXORA_ASSETS_DIR;
    options.fonts = false;
    Lexora::Platform::Headless::HeadlessApp app(options);
    auto& engine = app.GetEngine();
    std::vector<std::string> problems;
    engine.GetLog().AddSink([&problems](Lexora::Platform::LogLevel level, const std::string& line) {
        if (level != Lexora::Platform::LogLevel::Info) problems.push_back(line);
    });
    Lexora::RegisterGameScene(engine);
    engine.LoadScene(Lexora::kGameScene);
    app.Step(3);
    EXPECT_EQ(engine.CurrentSceneName(), "Main_Grid");
    auto* game = Lexora::GameController::Instance();
    ASSERT_NE(game, nullptr);
    // The game opens on the main screen, no level started yet.
    EXPECT_FALSE(game->CurrentActiveLevel());
    Element* play = engine.Canvas().FindInSubtree(Names::kPlayButton);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(Live(play->FindInSubtree("label")->GetComponent<Text>()).GetText(), "Play Level 1");
    app.Click(play->Position().XY());
    app.Step(30);
    ASSERT_TRUE(game->CurrentActiveLevel());
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->GameLevelNumber, 1);
    // The sound and music players outlive the scene.
    EXPECT_NE(engine.PersistentRoot().FindChild("Sound"), nullptr);
    EXPECT_NE(engine.PersistentRoot().FindChild("Music"), nullptr);
    for (const auto& word : game->CurrentActiveLevel()->levelData->Words())
        game->OnWordSelected(word.Word);
    app.Step(150);
    EXPECT_EQ(game->LastCompletedLevelNumber(), 1);
    for (const std::string& line : problems) ADD_FAILURE() << line;
}

TEST(GameScreenRestartTest, AStartedLevelComesBackAsLeft) {
    DataFolder data;
    {
        GameSceneHarness first(data.path);
        first.Spell("ACT");
        first.Seconds(1.5);
    }
    GameSceneHarness again(data.path);
    EXPECT_EQ(again.LevelNumber(), 1);
    EXPECT_EQ(again.Game().Coins(), 501);
    EXPECT_EQ(again.CounterText(), "501");
    EXPECT_EQ(again.GridCell(2, 1).CurrentState, State::Found);
    EXPECT_EQ(again.GridCell(0, 0).CurrentState, State::Blank);
    // A restored coin cell is not paid again.
    EXPECT_FALSE(again.CoinShown(again.GridCell(2, 1)));
}

TEST(GameScreenRestartTest, ANewPlayerWhoOnlyLookedAtTheMenusKeepsTheSoundOn) {
    DataFolder data;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        GameSceneHarness menus(data.path, Lexora::Testing::kGameFixture, false, /*openGame=*/false);
        auto& prefs = menus.Eng().Prefs();
        EXPECT_EQ(prefs.GetInt("sound_enabled"), 1);
        EXPECT_EQ(prefs.GetInt("music_enabled"), 1);
        EXPECT_EQ(menus.Game().Coins(), 500);
    }
}

TEST(GameScreenRestartTest, APlayerWhoFinishedALevelStartsOnTheNextOne) {
    DataFolder data;
    {
        GameSceneHarness first(data.path);
        first.Spell("CAT");
        first.Spell("ACT");
        first.Seconds(GameSceneHarness::kPopupUp);
    }
    GameSceneHarness menu(data.path, Lexora::Testing::kGameFixture, false, /*openGame=*/false);
    EXPECT_EQ(menu.TextOf(Names::kPlayButton, "label"), "Play Level 2");
    menu.Tap(Names::kPlayButton);
    EXPECT_EQ(menu.LevelNumber(), 2);
    EXPECT_FALSE(menu.PanelUp());
}

}  // namespace
