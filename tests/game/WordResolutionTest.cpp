// SPDX-License-Identifier: GPL-3.0-or-later
// Resolving selections: the four outcomes, the crossword bookkeeping and saving.
#include <gtest/gtest.h>

#include "game/GameScene.h"

namespace Lexora {
namespace {

using Testing::CatalogueBuilder;
using Testing::GameScene;
using Testing::GridLevelText;
using Strings = std::vector<std::string>;

// Level 1 is the list level ART RAT TAR ARTS STAR; "tsar" is in the dictionary.
struct OutcomeCase {
    const char* name;
    Strings before;  // selections made first
    std::string selected;
    Strings calls;  // what the last selection does
};

TEST(WordResolution, EachOutcomeGivesItsFeedback) {
    const OutcomeCase cases[] = {
        {"level word", {}, "ART", {"list.ShowWord(ART)", "banner.SetCorrect"}},
        {"level word in other case", {}, "art", {"list.ShowWord(ART)", "banner.SetCorrect"}},
        {"level word again",
         {"ART"},
         "ART",
         {"banner.SetAlreadyFound", "list.ShakeWord(ART)", "sound.shake-alt"}},
        {"extra word",
         {},
         "TSAR",
         {"extra.SetNumExtraWordsFound(1)", "sound.extraFound",
          "banner.SetExtraWord(extra_words_counter)"}},
        {"extra word again",
         {"TSAR"},
         "TSAR",
         {"banner.SetAlreadyFound", "extra.Shake", "sound.shake"}},
        {"wrong", {}, "SRAT", {"banner.SetWrong"}},
    };
    for (const auto& c : cases) {
        GameScene scene;
        scene.Start();
        scene.Play(1);
        for (const auto& word : c.before) scene.Select(word);
        scene.calls.Clear();
        scene.Select(c.selected);
        EXPECT_EQ(scene.calls.lines, c.calls) << c.name;
    }
}

TEST(WordResolution, RepeatsAddNothing) {
    GameScene scene;
    scene.Start();
    scene.Play(1);
    for (const char* word : {"ART", "ART", "TSAR", "TSAR", "SRAT"}) scene.Select(word);
    EXPECT_EQ(scene.Record()->foundWords, (Strings{"ART", "TSAR"}));
    EXPECT_EQ(scene.Record()->extraWords, 1);
}

TEST(WordResolution, FindingAWordResetsARunningFlairText) {
    GameScene scene;
    scene.Start();
    scene.Play(1);
    scene.flair.state = "FlairText";
    scene.Select("ART");
    EXPECT_TRUE(scene.calls.Has("flair.Play(Flair-Idle)"));
    scene.calls.Clear();
    scene.Select("RAT");
    EXPECT_FALSE(scene.calls.Has("flair.Play(Flair-Idle)"));
}

TEST(WordResolution, AGridWordIsWrittenIntoTheGridPlayedAndSaved) {
    GameScene scene;
    scene.Start();
    scene.Play(2);
    scene.Select("CAT");
    EXPECT_EQ(scene.calls.lines,
              (Strings{"sound.success", "grid.ShowWord(CAT)", "banner.SetCorrect"}));
    const char32_t s = U' ';
    EXPECT_EQ(scene.Record()->characterGrid,
              (LevelSaveData::CharacterGrid{{u'C', u'A', u'T'}, {0, 0, s}}));
    const auto saved = scene.SavedGame();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["levels"][0]["data"]["found_words"], nlohmann::json::array({"CAT"}));
}

TEST(WordResolution, AListWordIsSavedAtOnce) {
    GameScene scene;
    scene.Start();
    scene.Play(1);
    scene.Select("RAT");
    const auto saved = scene.SavedGame();
    ASSERT_TRUE(saved.is_object()) << "finding a list word wrote no save";
    EXPECT_EQ(saved["levels"][0]["id"], "arts");
    EXPECT_EQ(saved["levels"][0]["data"]["found_words"], nlohmann::json::array({"RAT"}));
    EXPECT_FALSE(scene.calls.Has("sound.success"));
}

// The crossing rule: a word counts as found as soon as all its cells are revealed.
TEST(CrossingRule, FindingAWordCompletesACrossingWordWhoseLastHiddenCellItFills) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(2);
    // Reveal the O of TO by hand: the crossing T is then TO's only hidden cell.
    const auto& level = *game.CurrentActiveLevel();
    const WordData& to = level.levelData->Words()[0];
    game.PlaceLetterOnCharacterGrid(level, to, 1);
    scene.Select("CAT");
    EXPECT_EQ(scene.calls.With("grid."), (Strings{"grid.ShowWord(TO)", "grid.ShowWord(CAT)"}));
    EXPECT_EQ(game.LastCompletedLevelNumber(), 2);  // both words found: the level is complete
}

TEST(CrossingRule, ACrossingWordWithOtherHiddenCellsStaysUnfound) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(2);
    scene.Select("CAT");
    EXPECT_EQ(scene.Record()->foundWords, (Strings{"CAT"}));
    EXPECT_EQ(game.LastCompletedLevelNumber(), 0);
    scene.Select("TO");
    EXPECT_EQ(scene.Record()->foundWords, (Strings{"CAT", "TO"}));
    EXPECT_EQ(game.LastCompletedLevelNumber(), 2);
}

TEST(CrossingRule, EachCrossingWordIsJudgedByItsOwnCells) {
    // CAT crosses TO (shared T) and AT (shared A). TO's O is already shown, AT's T is not.
    CatalogueBuilder b;
    b.Pack("p").Category(
        "c", 0,
        {GridLevelText("g", "CATO", 3, 3,
                       {{"CAT", false, 0, 0}, {"TO", true, 0, 2}, {"AT", true, 0, 1}})});
    GameScene scene;
    auto& game = scene.Start(b.file);
    scene.Play(1);
    const auto& level = *game.CurrentActiveLevel();
    for (const auto& w : level.levelData->Words())
        if (w.Word == "TO") game.PlaceLetterOnCharacterGrid(level, w, 1);
    scene.Select("CAT");
    EXPECT_EQ(scene.Record()->foundWords, (Strings{"CAT", "TO"}));
}

TEST(WordResolution, TheLastWordOfAListLevelCompletesIt) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(3);
    for (const char* word : {"CAT", "ACT"}) scene.Select(word);
    EXPECT_EQ(game.LastCompletedLevelNumber(), 0);
    scene.Select("TO");
    EXPECT_EQ(game.LastCompletedLevelNumber(), 3);
    EXPECT_TRUE(scene.LogHas("[GameController] Level 3 complete"));
    EXPECT_EQ(game.GetLevelSaveData("to-act-cat"), nullptr);
}

// The shipped word list ends in a line feed, so its last line is blank: neither that line
// nor an empty selection may count as an extra word.
TEST(WordResolution, AnEmptySelectionIsIgnored) {
    GameScene scene;
    scene.Start();
    ASSERT_TRUE(scene.Game().HasExtraWords());
    scene.Play(1);
    const std::string started = scene.SaveText();  // the level start keeps the advert count
    scene.Select("");
    EXPECT_TRUE(scene.calls.lines.empty());
    EXPECT_EQ(scene.Record()->extraWords, 0);
    EXPECT_TRUE(scene.Record()->foundWords.empty());
    EXPECT_EQ(scene.SaveText(), started);
}

TEST(WordResolution, ASelectionWithoutALevelIsIgnored) {
    GameScene scene;
    scene.Start();
    scene.calls.Clear();
    scene.Select("ART");
    EXPECT_TRUE(scene.calls.lines.empty());
    EXPECT_TRUE(scene.LogHas("[GameController] A word was selected with no level started"));
}

}  // namespace
}  // namespace Lexora
