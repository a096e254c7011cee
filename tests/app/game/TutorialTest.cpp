// SPDX-License-Identifier: GPL-3.0-or-later
// The first-level tutorial: each step once, on a new player's first plays, remembered in
// the preferences across starts, and skippable.

#include <gtest/gtest.h>

#include "app/Tutorial.h"
#include "app/game/GameSceneHarness.h"
#include "platform/Input.h"
#include "platform/Preferences.h"

using namespace Lexora;
using namespace Lexora::Testing;

namespace {

Tutorial& TutorialOf(GameSceneHarness& game) {
    return game.Component<Tutorial>("Tutorial");
}

TEST(Tutorial, TheHandShowsOnANewPlayersFirstLevelUntilAWordAndNeverAgain) {
    DataFolder data;
    {
        GameSceneHarness game(data.path);
        game.Frames(2);
        ASSERT_EQ(TutorialOf(game).Showing(), Tutorial::Step::Drag);
        EXPECT_NE(game.Find(Tutorial::kHand), nullptr);
        const auto handAt = Live(game.Find(Tutorial::kHand)).Position();
        game.Seconds(0.8);
        EXPECT_NE(Live(game.Find(Tutorial::kHand)).Position().x, handAt.x) << "the hand moves";
        game.Spell("CAT");  // the hand took no press: the drag found the word
        game.Frames(2);
        EXPECT_TRUE(game.Game().CurrentActiveLevel()->levelSaveData->IsFound("CAT"));
        EXPECT_EQ(TutorialOf(game).Showing(), Tutorial::Step::None);
        EXPECT_EQ(game.Find(Tutorial::kHand), nullptr);
        EXPECT_EQ(game.Eng().Prefs().GetInt(Tutorial::kDragKey), 1);
    }
    // Started again on the same level, still unfinished: the hand is not shown twice.
    GameSceneHarness again(data.path);
    again.Frames(2);
    EXPECT_EQ(again.LevelNumber(), 1);
    EXPECT_EQ(TutorialOf(again).Showing(), Tutorial::Step::None);

    // Level 2 tells once that letters can be typed; a word played there ends the tip.
    again.Spell("ACT");
    again.Seconds(GameSceneHarness::kPopupPaid);
    again.TapNext();
    again.Seconds(GameSceneHarness::kSwipe);
    ASSERT_EQ(again.LevelNumber(), 2);
    EXPECT_EQ(TutorialOf(again).Showing(), Tutorial::Step::Typing);
    again.Auto().Type("dog");
    again.Eng().KeyPress({Platform::Key::Enter, 0});
    again.Frames(2);
    EXPECT_EQ(TutorialOf(again).Showing(), Tutorial::Step::None);
    EXPECT_EQ(again.Eng().Prefs().GetInt(Tutorial::kTypingKey), 1);
}

TEST(Tutorial, NothingShowsOverAPopupAndSkipEndsEveryStep) {
    DataFolder data;
    GameSceneHarness game(data.path);
    game.Frames(2);
    ASSERT_EQ(TutorialOf(game).Showing(), Tutorial::Step::Drag);
    game.Eng().KeyPress({Platform::Key::Help, 0});  // the keys' help over the level
    game.Frames(2);
    EXPECT_EQ(TutorialOf(game).Showing(), Tutorial::Step::None);
    game.Eng().KeyPress({Platform::Key::Escape, 0});
    game.Frames(2);
    ASSERT_EQ(TutorialOf(game).Showing(), Tutorial::Step::Drag) << "back once the help closes";

    game.Tap(game.Find(Tutorial::kSkip));
    game.Frames(2);
    EXPECT_EQ(TutorialOf(game).Showing(), Tutorial::Step::None);
    for (const char* key : {Tutorial::kDragKey, Tutorial::kTypingKey, Tutorial::kMeaningKey})
        EXPECT_EQ(game.Eng().Prefs().GetInt(key), 1) << key;
    game.Spell("CAT");
    game.Spell("ACT");
    game.Seconds(GameSceneHarness::kPopupPaid);
    game.TapNext();
    game.Seconds(GameSceneHarness::kSwipe);
    ASSERT_EQ(game.LevelNumber(), 2);
    EXPECT_EQ(TutorialOf(game).Showing(), Tutorial::Step::None);
}

// On the shipped levels: the first word found on a later level shows the meaning tip once.
TEST(Tutorial, TheFirstWordOfALaterLevelTellsOnceThatWordsHaveMeanings) {
    DataFolder data;
    GameSceneHarness game(data.path, LEXORA_ASSETS_DIR);
    game.Eng().Prefs().SetInt(Tutorial::kDragKey, 1);
    game.Game().StartLevel(3);
    game.Frames(2);
    ASSERT_EQ(game.LevelNumber(), 3);
    EXPECT_EQ(TutorialOf(game).Showing(), Tutorial::Step::None);
    const auto& words = game.Game().CurrentActiveLevel()->levelData->Words();
    game.Spell(words[0].Word);
    game.Frames(2);
    ASSERT_EQ(TutorialOf(game).Showing(), Tutorial::Step::Meaning);
    EXPECT_EQ(
        Live(Live(game.Find(Tutorial::kTip)).FindInSubtree("text")->GetComponent<Platform::Text>())
            .GetText(),
        Tutorial::kMeaningTip);
    game.Seconds(Tutorial::kMeaningSeconds + 0.5);
    EXPECT_EQ(TutorialOf(game).Showing(), Tutorial::Step::None);
    game.Spell(words[1].Word);
    game.Frames(2);
    EXPECT_EQ(TutorialOf(game).Showing(), Tutorial::Step::None) << "once only";
}

}  // namespace
