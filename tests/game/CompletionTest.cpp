// SPDX-License-Identifier: GPL-3.0-or-later
// Completion with points and prizes, the popup record and its answers, locking, the
// advert countdown and the developer shortcut.
#include <gtest/gtest.h>

#include "game/GameScene.h"

namespace Lexora {
namespace {

using Testing::CatalogueBuilder;
using Testing::GameScene;
using Strings = std::vector<std::string>;

// Plays the level and spells the given words in order. The last word completes the level within
// its own selection, but the popup opens only after PassHalfASecond, so a caller must pass that
// time before it asks for ShownRecord. Play respects locking, so the marker must stand at least at
// number - 1.
void Solve(GameScene& scene, int number, const Strings& words) {
    scene.Play(number);
    for (const auto& w : words) scene.Select(w);
}

// The five words that complete level 1. TSAR and RATS use the same letters but are not among them,
// so the tests below spell those two as extra words.
const Strings kArts{"ART", "RAT", "TAR", "ARTS", "STAR"};
const Strings kToActCat{"TO", "ACT", "CAT"};

// Entries 1 to 10 of the record (entry 0 is the level).
struct Figures {
    // The tests fill this struct by position, so the field order is part of every expected value
    // below. Moving a field means changing FiguresOf and those lists together.
    bool replay;
    int points, awarded, category, categoryFrom, categoryTo, extra, extraFrom, extraTo;
    bool last;
    // The defaulted comparison covers each field, so a field added here is compared at once and
    // has to be filled in FiguresOf as well.
    bool operator==(const Figures&) const = default;
};

// Copies the figures in the order in which Figures declares them. Several neighbours are plain
// ints, so two swapped lines would still compile and only show up as a wrong comparison.
Figures FiguresOf(const LevelCompleteRecord& r) {
    return {r.replay,
            r.currentGamePoints,
            r.awardedGamePoints,
            r.categoryCoinsAwarded,
            r.categoryCoinsAmountFrom,
            r.categoryCoinsAmountTo,
            r.extraWordsCoinsAwarded,
            r.extraWordsCoinsAmountFrom,
            r.extraWordsCoinsAmountTo,
            r.isLastLevel};
}

// Reads back the data handed to the popup. The checks are EXPECT and not ASSERT because a function
// that returns a value cannot use ASSERT; the value_or fallbacks therefore keep a failed check
// from dereferencing an empty optional. The call list is not cleared here, so a test that looks at
// a second popup must clear it first, or the first popup's line would satisfy the check.
LevelCompleteRecord ShownRecord(GameScene& scene) {
    EXPECT_TRUE(scene.calls.Has("popup.level_complete"));
    EXPECT_TRUE(scene.popups.lastData);
    auto record = LevelCompleteRecord::FromPopupData(scene.popups.lastData.value_or(PopupData{}));
    EXPECT_TRUE(record) << "the popup record is not 11 values of the right types";
    return record.value_or(LevelCompleteRecord{});
}

// Points, coins and the removal of the saved board are checked before any time passes, which ties
// them to the last selection and not to the popup that follows.
TEST(Completion, AFirstCompletionPaysPointsAndExtraWordCoins) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(1);
    scene.Select("TSAR");
    scene.Select("RATS");
    for (const auto& w : kArts) scene.Select(w);
    EXPECT_EQ(game.GamePoints(), 5);
    EXPECT_EQ(game.Coins(), 502);
    EXPECT_EQ(game.GetLevelSaveData("arts"), nullptr);
    EXPECT_FALSE(scene.calls.Has("popup.level_complete"));
    scene.PassHalfASecond();
    const auto record = ShownRecord(scene);
    // Read by position: no replay, 0 points before the award, 5 awarded, no category prize, then 2
    // coins for the two extra words, taking the balance from 500 to 502, and not the last level.
    EXPECT_EQ(FiguresOf(record), (Figures{false, 0, 5, 0, 0, 0, 2, 500, 502, false}));
    EXPECT_EQ(record.level.levelData->Id(), "arts");
    EXPECT_EQ(scene.SavedGame()["last_completed_level_number"], 1);
    EXPECT_EQ(scene.SavedGame()["levels"], nlohmann::json::array());
}

// Level 3 closes its category, and a marker of 2 makes it the next level to play. The first solve
// pays 25 coins on top of 500; the second is a replay whose record shows the 3 points already held
// and no award.
TEST(Completion, TheLastLevelOfACategoryPaysItsPrizeOnce) {
    GameScene scene;
    auto& game = scene.Start();
    game.SetLastCompletedLevelNumber(2);
    Solve(scene, 3, kToActCat);
    scene.PassHalfASecond();
    EXPECT_EQ(FiguresOf(ShownRecord(scene)), (Figures{false, 0, 3, 25, 500, 525, 0, 0, 0, false}));
    EXPECT_EQ(game.Coins(), 525);
    // Without this the popup line of the first solve would still be in the list, and ShownRecord
    // would pass even if the second popup never opened.
    scene.calls.Clear();
    Solve(scene, 3, kToActCat);
    scene.PassHalfASecond();
    EXPECT_EQ(FiguresOf(ShownRecord(scene)), (Figures{true, 3, 0, 0, 0, 0, 0, 0, 0, false}));
    EXPECT_EQ(game.Coins(), 525);
}

// The multiplier shows in the balance but not in the awarded figure: the record still says 25,
// while the amount goes from 500 to 500 + 25 * 3 = 575.
TEST(Completion, APrizeIsMultiplied) {
    auto catalogue = Testing::StandardCatalogue();
    catalogue.settings.coinsMultiplier = 3;
    GameScene scene;
    auto& game = scene.Start(catalogue);
    game.SetLastCompletedLevelNumber(2);
    Solve(scene, 3, kToActCat);
    scene.PassHalfASecond();
    EXPECT_EQ(FiguresOf(ShownRecord(scene)), (Figures{false, 0, 3, 25, 500, 575, 0, 0, 0, false}));
}

// Level 1 lies below the marker of 3, so this is a replay. TSAR is an extra word that would pay a
// coin in a first completion; here the balance stays at 500.
TEST(Completion, AReplayEarnsNothingAndKeepsTheMarker) {
    GameScene scene;
    auto& game = scene.Start();
    game.SetLastCompletedLevelNumber(3);
    game.SetGamePoints(12);
    scene.Play(1);
    scene.Select("TSAR");
    for (const auto& w : kArts) scene.Select(w);
    EXPECT_EQ(game.LastCompletedLevelNumber(), 3);
    EXPECT_EQ(game.GamePoints(), 12);
    EXPECT_EQ(game.Coins(), 500);
    scene.PassHalfASecond();
    EXPECT_EQ(FiguresOf(ShownRecord(scene)), (Figures{true, 12, 0, 0, 0, 0, 0, 0, 0, false}));
    // A completed level played again gets a fresh record.
    scene.Play(1);
    EXPECT_FALSE(scene.Record()->HasChanged());
}

// Level 6 is the last of the standard catalogue, so a marker of 5 leaves it open but unfinished.
TEST(Completion, TheLastLevelOfTheGameLeadsHome) {
    GameScene scene;
    auto& game = scene.Start();
    game.SetLastCompletedLevelNumber(5);
    EXPECT_FALSE(game.IsLastLevelInGameCompleted());
    Solve(scene, 6, {"ELM"});
    scene.PassHalfASecond();
    EXPECT_TRUE(ShownRecord(scene).isLastLevel);
    EXPECT_TRUE(game.IsLastLevelInGameCompleted());
    scene.calls.Clear();
    // Calling the stored callback stands for the player's answer. Even "play_next" leads to the
    // home screen here, since no level follows.
    scene.popups.lastClosed(false, PopupData{std::string("play_next")});
    EXPECT_EQ(scene.calls.lines, (Strings{"screens.Home", "ui.UpdateUI"}));
}

// Oak is level 1 and elm level 2, so the game is finished at marker 2. Looking at the last
// category or the last pack alone would find no level there in these cases.
TEST(Completion, TheGameIsFinishedAtItsLastLevelWhateverEmptyEntriesFollowIt) {
    struct Case {
        const char* name;
        bool emptyCategoryLast, emptyPackLast;
    };
    for (const Case& c : {Case{"an empty last category", true, false},
                          Case{"an empty last pack", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        CatalogueBuilder b;
        b.Pack("p").Category("a", 0,
                             {Testing::ListLevelText("oak", "KOA", {"OAK"}),
                              Testing::ListLevelText("elm", "MLE", {"ELM"})});
        if (c.emptyCategoryLast) b.Category("soon", 5, {});
        if (c.emptyPackLast) b.Pack("later");
        // The scene lives inside the loop body, so it is destroyed before the next case builds its
        // own.
        GameScene scene;
        auto& game = scene.Start(b.file);
        game.SetLastCompletedLevelNumber(1);
        EXPECT_FALSE(game.IsLastLevelInGameCompleted());
        game.SetLastCompletedLevelNumber(2);
        EXPECT_TRUE(game.IsLastLevelInGameCompleted());
    }
}

TEST(Completion, PopupAnswersLeadOnOrBack) {
    struct Case {
        const char* name;
        bool cancelled;
        std::optional<PopupData> answer;
        Strings calls;
    };
    // Only a single "play_next" value from a popup that was not cancelled starts the next level.
    // "back" causes no further call here, while a missing, cancelled or oversized answer falls
    // back to screens.Back.
    const Case cases[] = {
        {"play next",
         false,
         PopupData{std::string("play_next")},
         {"ads.ShowInterstitialAd", "list.Setup(owl)", "grid.Clear",
          "extra.SetNumExtraWordsFound(0)", "wheel.Setup(owl)", "ui.OnNewLevelStarted"}},
        {"back", false, PopupData{std::string("back")}, {}},
        {"no answer", false, std::nullopt, {"screens.Back"}},
        {"cancelled", true, PopupData{std::string("play_next")}, {"screens.Back"}},
        {"two values", false, PopupData{std::string("play_next"), 1}, {"screens.Back"}},
    };
    for (const auto& c : cases) {
        GameScene scene;
        auto& game = scene.Start();
        game.SetLastCompletedLevelNumber(2);
        Solve(scene, 3, kToActCat);
        scene.PassHalfASecond();
        ASSERT_TRUE(scene.popups.lastClosed) << c.name;
        // The list is emptied so that the exact comparison below sees nothing but the calls the
        // answer causes, not those of starting and solving level 3.
        scene.calls.Clear();
        scene.popups.lastClosed(c.cancelled, c.answer);
        EXPECT_EQ(scene.calls.lines, c.calls) << c.name;
    }
}

// With the marker at 4, level 4 is completed, level 5 is open but not completed, and level 6 is
// locked. Level 4 ends the first pack and level 5 begins the second, so the same marker also
// settles the category and pack questions.
TEST(Locking, TheMarkerUnlocksOnlyTheNextLevel) {
    GameScene scene;
    auto& game = scene.Start();
    game.SetLastCompletedLevelNumber(4);
    const auto& packs = game.PackInfos();
    const LevelData& four = packs[0].categoryInfos[1].LevelDatas[0];
    const LevelData& five = packs[1].categoryInfos[0].LevelDatas[0];
    const LevelData& six = packs[1].categoryInfos[0].LevelDatas[1];
    struct Case {
        const LevelData* level;
        bool locked, completed;
    };
    for (const auto& c :
         {Case{&four, false, true}, Case{&five, false, false}, Case{&six, true, false}}) {
        EXPECT_EQ(game.IsLevelLocked(*c.level), c.locked) << c.level->GameLevelNumber;
        EXPECT_EQ(game.IsLevelCompleted(*c.level), c.completed) << c.level->GameLevelNumber;
    }
    EXPECT_TRUE(game.IsCategoryCompleted(packs[0].categoryInfos[1]));
    EXPECT_TRUE(game.IsPackCompleted(packs[0]));
    EXPECT_FALSE(game.IsPackLocked(packs[1]));
    // One step back, level 5 is locked and takes its category and pack with it, whereas level 4 is
    // the next to play: neither locked nor completed.
    game.SetLastCompletedLevelNumber(3);
    EXPECT_TRUE(game.IsCategoryLocked(packs[1].categoryInfos[0]));
    EXPECT_TRUE(game.IsPackLocked(packs[1]));
    EXPECT_FALSE(game.IsCategoryLocked(packs[0].categoryInfos[1]));
    EXPECT_FALSE(game.IsCategoryCompleted(packs[0].categoryInfos[1]));
    EXPECT_FALSE(game.DebugDisableLocking());
}

TEST(Locking, NoPathStartsALockedLevel) {
    // Straight from the marker: a new player may play level 1 only.
    {
        GameScene scene;
        auto& game = scene.Start();
        EXPECT_FALSE(game.PlayLevel(3));
        EXPECT_FALSE(game.CurrentActiveLevel());
        EXPECT_TRUE(scene.LogHas("[GameController] Level 3 is locked"));
        auto& packs = game.PackInfos();
        // The last argument is an index from 0, so 1 means level 2, which is locked while the
        // marker is 0. This overload must refuse just as the one that takes a level number does.
        EXPECT_FALSE(game.PlayLevel(packs[0], packs[0].categoryInfos[0], 1));
        EXPECT_FALSE(game.CurrentActiveLevel());
        EXPECT_TRUE(game.PlayLevel(1));
    }
    // A link starts the next level while the level-complete popup shows; its "play next"
    // then leads on from the completed level, not from the one the link started.
    {
        GameScene scene;
        auto& game = scene.Start();
        Solve(scene, 1, kArts);
        scene.PassHalfASecond();
        ASSERT_TRUE(scene.popups.lastClosed);
        ASSERT_TRUE(game.PlayLevel(2));
        scene.popups.lastClosed(false, PopupData{std::string("play_next")});
        ASSERT_TRUE(game.CurrentActiveLevel());
        // Level 2 follows the completed level 1. Counting on from the active level would give 3,
        // which is still locked at marker 1.
        EXPECT_EQ(game.CurrentActiveLevel()->levelData->GameLevelNumber, 2);
        EXPECT_EQ(game.LastCompletedLevelNumber(), 1);
    }
}

// The marker of 100 is higher than any level number here, so a rule that only compared numbers
// could call these entries completed. A catalogue without a single level does not count as a
// finished game either.
TEST(Locking, EmptyPacksAndCategoriesAreNeitherLockedNorCompleted) {
    CatalogueBuilder b;
    b.Pack("empty");
    b.Pack("p").Category("none", 5, {});
    GameScene scene;
    auto& game = scene.Start(b.file);
    game.SetLastCompletedLevelNumber(100);
    const auto& packs = game.PackInfos();
    EXPECT_FALSE(game.IsPackLocked(packs[0]));
    EXPECT_FALSE(game.IsPackCompleted(packs[0]));
    EXPECT_FALSE(game.IsCategoryLocked(packs[1].categoryInfos[0]));
    EXPECT_FALSE(game.IsCategoryCompleted(packs[1].categoryInfos[0]));
    EXPECT_FALSE(game.IsLastLevelInGameCompleted());
}

TEST(AdvertCountdown, ANewPlayerSeesTheFirstAtTheSecondStartThenEveryThird) {
    struct Case {
        int points;
        std::vector<bool> adverts;  // per level start
    };
    // With 0 points the adverts fall on starts 2, 5 and 8, three starts apart. With 1000 points
    // the first is still at start 2, but the next come at 4 and 6, two apart.
    const Case cases[] = {
        {0, {false, true, false, false, true, false, false, true}},
        {1000, {false, true, false, true, false, true}},
    };
    for (const auto& c : cases) {
        GameScene scene;
        auto& game = scene.Start();
        game.SetGamePoints(c.points);
        for (std::size_t i = 0; i < c.adverts.size(); ++i) {
            scene.calls.Clear();
            game.StartLevel(1);
            EXPECT_EQ(scene.calls.Has("ads.ShowInterstitialAd"), c.adverts[i])
                << c.points << " start " << i + 1;
        }
    }
}

// A countdown of 0 means the advert is due. The start that shows it resets the countdown to 5 and
// then counts itself, which leaves 4.
TEST(AdvertCountdown, RestartsAtTheConfiguredValues) {
    auto catalogue = Testing::StandardCatalogue();
    catalogue.settings.numLevelsTillAd = 5;
    GameScene scene;
    auto& game = scene.Start(catalogue);
    game.SetNumLevelsTillAdShows(0);
    game.StartLevel(1);
    EXPECT_EQ(game.NumLevelsTillAdShows(), 4);
}

// The screens made anew in another style show the level again: no advert, no count.
TEST(AdvertCountdown, AResumedLevelIsNotAStart) {
    GameScene scene;
    auto& game = scene.Start();
    game.SetNumLevelsTillAdShows(0);
    scene.calls.Clear();
    game.ResumeLevel(1);
    EXPECT_FALSE(scene.calls.Has("ads.ShowInterstitialAd"));
    EXPECT_EQ(game.NumLevelsTillAdShows(), 0);
    ASSERT_TRUE(game.CurrentActiveLevel());
    EXPECT_EQ(game.CurrentActiveLevel()->levelData->GameLevelNumber, 1);
    // An ordinary start now shows the advert, which proves that it was due all along and that
    // ResumeLevel held it back.
    game.StartLevel(1);
    EXPECT_TRUE(scene.calls.Has("ads.ShowInterstitialAd"));
}

TEST(Cheat, RaisesTheMarkerWithoutAwardsOrSaving) {
    GameScene scene;
    auto& game = scene.Start();
    scene.calls.Clear();
    game.GoToNewLevelCheat();
    EXPECT_EQ(game.LastCompletedLevelNumber(), 1);
    EXPECT_EQ(scene.calls.lines, (Strings{"ui.UpdateUI"}));
    EXPECT_EQ(game.Coins(), 500);
    EXPECT_EQ(game.GamePoints(), 0);
    // An empty text means that no save was written. The raised marker is therefore in memory only
    // at this point.
    EXPECT_EQ(scene.SaveText(), "");
}

}  // namespace
}  // namespace Lexora
