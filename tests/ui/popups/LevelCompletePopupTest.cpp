// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/CatalogueFile.h"
#include "ui/popups/CompletionRecords.h"
#include "ui/popups/LevelCompleteScene.h"

namespace {

using Lexora::ActiveLevel;
using Lexora::LevelCompletePopup;
using Lexora::LevelCompleteRecord;
using Lexora::PopupData;
using Lexora::Testing::ClosedCalls;
using Lexora::Testing::FirstCompletion;
using Lexora::Testing::LevelCompleteScene;
using Lexora::Testing::Texts;

TEST(LevelCompletePanel, ReadsTheRecordIntoThePanel) {
    struct Case {
        const char* name;
        int pack, category, index;
        bool replay, last;
        int current, awarded, extra;
        const char* level;
        const char* packName;
        const char* meter;
        const char* category_;
        const char* next;
        bool extraShown;
        float barFrom;
    };
    // The catalogue: meadow/animals has 3 levels (game levels 1-3), meadow/birds 1 (4),
    // forest/trees 2 (5, 6).
    const Case cases[] = {
        {"first of three", 0, 0, 0, false, false, 7, 5, 2, "Level 1 Completed", "meadow", "1 / 3",
         "animals Progress:", "Play Level 2", true, 0.095f},
        {"last of a category, no bonus words", 0, 0, 2, false, false, 12, 3, 0, "Level 3 Completed",
         "meadow", "3 / 3", "animals Progress:", "Play Level 4", false, 0.095f + 0.905f * 2 / 3},
        {"a one-level category", 0, 1, 0, false, false, 15, 2, 0, "Level 4 Completed", "meadow",
         "1 / 1", "birds Progress:", "Play Level 5", false, 0.095f},
        {"the last level of the game", 1, 0, 1, false, true, 20, 1, 1, "Level 6 Completed",
         "forest", "2 / 2", "trees Progress:", "Main Menu", true, 0.095f + 0.905f / 2},
    };
    for (const Case& c : cases) {
        LevelCompleteScene scene;
        auto record = FirstCompletion(scene.Level(c.pack, c.category, c.index), c.current,
                                      c.awarded, 0, c.extra);
        record.isLastLevel = c.last;
        scene.Show(record);
        auto& p = *scene.popup;
        EXPECT_EQ(scene.Text(p.levelText), c.level) << c.name;
        EXPECT_EQ(scene.Text(p.packNameText), c.packName) << c.name;
        EXPECT_EQ(scene.Text(p.gamePointsText), std::to_string(c.current)) << c.name;
        EXPECT_EQ(scene.Text(p.nextLevelButtonText), c.next) << c.name;
        EXPECT_EQ(scene.Text(p.meterText), c.meter) << c.name;
        EXPECT_EQ(scene.Text(p.categoryText), c.category_) << c.name;
        EXPECT_TRUE(scene.Active(p.categoryText) && scene.Active(p.meterText)) << c.name;
        EXPECT_TRUE(LevelCompleteScene::Shown(scene.slider)) << c.name;
        // The bonus line shows with or without bonus words: no empty band in the panel.
        EXPECT_TRUE(scene.Active(p.extraWordsText)) << c.name;
        EXPECT_EQ(scene.Text(p.extraWordsText),
                  LevelCompletePopup::BonusWordsLine(c.extraShown ? c.extra : 0, c.extra))
            << c.name;
        EXPECT_NEAR(scene.slider->Value(), c.barFrom, 1e-4) << c.name;
        EXPECT_EQ(scene.bar->GetColor(), record.level.packInfo->color) << c.name;
        EXPECT_TRUE(scene.fireworks->ActiveSelf() && scene.prizeIcon->ActiveSelf() &&
                    scene.marker->ActiveSelf())
            << c.name;
        EXPECT_TRUE(p.IsAnimating()) << c.name;
    }
}

// The record is built directly because a replay has no award: its coin and award fields keep their
// defaults, and the panel must show the current points without counting.
TEST(LevelCompletePanel, AReplayShowsThePanelWithoutProgressOrCoins) {
    LevelCompleteScene scene;
    LevelCompleteRecord record;
    record.level = scene.Level(0, 0, 0);
    record.replay = true;
    record.currentGamePoints = 12;
    scene.Show(record);
    auto& p = *scene.popup;
    EXPECT_EQ(scene.Text(p.levelText), "Level 1 Completed");
    EXPECT_EQ(scene.Text(p.packNameText), "meadow");
    EXPECT_EQ(scene.Text(p.nextLevelButtonText), "Play Level 2");
    EXPECT_FALSE(scene.Active(p.categoryText) || scene.Active(p.meterText) ||
                 scene.Active(p.extraWordsText));
    EXPECT_FALSE(LevelCompleteScene::Shown(scene.slider));
    EXPECT_FALSE(p.IsAnimating());
    const std::string shown = scene.counter->GetText();
    // Longer than a full sequence, which pays the prize about 1.5 s after opening and sends the
    // bonus coins at about 2 s, so a payment started by mistake would show up.
    scene.Seconds(4);
    EXPECT_EQ(scene.Text(p.gamePointsText), "12");
    EXPECT_EQ(scene.counter->GetText(), shown);
    EXPECT_EQ(scene.cues.Count("coin"), 0);
}

TEST(LevelCompletePanel, ARecordThatIsNotElevenValuesIsLoggedAndLeavesThePanel) {
    LevelCompleteScene scene;
    // A marker text: it can survive only if the refused record writes nothing to this label.
    if (auto* points = scene.popup->gamePointsText.Get()) points->SetText("before");
    // Three values where eleven are needed. The popup must reject the data as a whole, with no
    // partial fill and no sequence.
    scene.controller->Show("level_complete", PopupData{1, 2, 3}, {});
    EXPECT_TRUE(scene.Eng().GetLog().Contains("[LevelCompletePopup] Needs the 11 values"));
    EXPECT_EQ(scene.Text(scene.popup->gamePointsText), "before");
    EXPECT_FALSE(scene.popup->IsAnimating());
}

TEST(LevelCompletePanel, TheBonusLineCountsTheWordsAndTheCoinsWithTheirPlurals) {
    const struct {
        int words, coins;
        const char* line;
    } cases[] = {{0, 0, "No bonus words"},
                 {1, 1, "1 bonus word: +1"},
                 {2, 2, "2 bonus words: +2"},
                 {3, 6, "3 bonus words: +6"}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelCompletePopup::BonusWordsLine(c.words, c.coins), c.line) << c.words;
}

TEST(LevelCompletePanel, ACategoryPrizeShowsTheCoinsItPays) {
    LevelCompleteScene scene;
    scene.Show(FirstCompletion(scene.Level(0, 0, 2), 12, 3, 25, 0));
    EXPECT_EQ(scene.Text(scene.popup->categoryText), "animals complete: +25 coins");
}

// The real controller completes a level and opens the popup through the popup controller:
// level 1 (arts) with the two extra words TSAR and RATS found.
TEST(LevelCompletePanel, TheControllersRecordOfARealCompletion) {
    LevelCompleteScene scene;
    scene.Solve(1, {"TSAR", "RATS", "ART", "RAT", "TAR", "ARTS", "STAR"});
    scene.Seconds(0.6);
    ASSERT_TRUE(scene.popup->IsShowing());
    auto& p = *scene.popup;
    EXPECT_EQ(scene.Text(p.levelText), "Level 1 Completed");
    EXPECT_EQ(scene.Text(p.meterText), "1 / 3");
    EXPECT_EQ(scene.Text(p.extraWordsText), "2 bonus words: +2");
    EXPECT_EQ(scene.Text(p.nextLevelButtonText), "Play Level 2");
    scene.Seconds(3);
    EXPECT_EQ(scene.Text(p.gamePointsText), "5");
    EXPECT_EQ(scene.counter->GetText(), std::to_string(scene.Game().Coins()));
    EXPECT_EQ(scene.cues.Count("coin"), 2);
    // "play_next" reaches the controller, which starts level 2.
    scene.popup->OnPlayNextClicked();
    ASSERT_TRUE(scene.Game().CurrentActiveLevel());
    EXPECT_EQ(scene.Game().CurrentActiveLevel()->levelData->GameLevelNumber, 2);
}

/// One frame of the reward sequence as seen on the panel.
struct Sample {
    // Seconds since Record was called, so it measures from the opening only when Record directly
    // follows Show.
    double t;
    int points;
    float bar;
    bool prizeShown;
    bool prizeAnimating;
    bool markerShown;
    int inFlight;
    // Kept as text, so a step is matched by its exact label, such as "501".
    std::string counter;
};

std::vector<Sample> Record(LevelCompleteScene& scene, double seconds) {
    std::vector<Sample> samples;
    const double start = scene.Eng().Time().Time();
    for (int i = 0; i < static_cast<int>(seconds / LevelCompleteScene::kFrame + 0.5); ++i) {
        scene.Frames(1);
        samples.push_back({scene.Eng().Time().Time() - start, scene.Points(), scene.slider->Value(),
                           scene.prizeIcon->ActiveSelf(),
                           scene.prizeAnimator->IsInState(LevelCompletePopup::kPrizeAnimationState),
                           scene.marker->ActiveSelf(), scene.CoinsInFlight(),
                           scene.counter->GetText()});
    }
    return samples;
}

/// Time of the first sample that holds.
template <typename F>
double FirstTime(const std::vector<Sample>& samples, F holds) {
    for (const Sample& s : samples)
        if (holds(s)) return s.t;
    // Sample times are positive, so -1 can only mean that no sample matched. Two searches that
    // both fail compare equal, so a test relying on equality must also check that one of them
    // succeeded.
    return -1;
}

// The last level of a category, with its 3-coin prize and 2 bonus-word coins: points count up
// over 0.5 s after the fade-in and a pause, then the bar fills to the end over 0.5 s, the
// prize is paid, and 0.5 s later the bonus coins fly.
TEST(LevelCompleteSequence, CountUpBarFillPrizeThenBonusCoins) {
    LevelCompleteScene scene;
    scene.coins->AddArrivingCoins(505, 5);  // as the controller's grants leave it
    scene.Show(FirstCompletion(scene.Level(0, 0, 2), 100, 40, 3, 2));
    const auto samples = Record(scene, 3.5);
    constexpr double kFrame = LevelCompleteScene::kFrame;
    const double countStart = LevelCompleteScene::kFade + LevelCompletePopup::betweenDelay;

    // Held at the points before the award through the fade-in and the pause.
    for (const Sample& s : samples)
        if (s.t < countStart - kFrame / 2) {
            ASSERT_EQ(s.points, 100) << s.t;
        }
    // The count starts one above and ends on the award, never going back.
    const double first = FirstTime(samples, [](const Sample& s) { return s.points != 100; });
    EXPECT_NEAR(first, countStart, 1.5 * kFrame);
    EXPECT_EQ(FirstTime(samples, [](const Sample& s) { return s.points == 101; }), first);
    const double full = FirstTime(samples, [](const Sample& s) { return s.points == 140; });
    EXPECT_NEAR(full - first, 0.5, 1.5 * kFrame);
    for (std::size_t i = 1; i < samples.size(); ++i)
        ASSERT_GE(samples[i].points, samples[i - 1].points);
    EXPECT_EQ(samples.back().points, 140);

    // The bar: from lerp(0.095, 1, 2/3) while counting, then to 1 over the next 0.5 s.
    const float from = 0.095f + 0.905f * 2 / 3;
    for (const Sample& s : samples)
        if (s.t <= full) {
            ASSERT_NEAR(s.bar, from, 1e-4) << s.t;
        }
    const double barFull = FirstTime(samples, [](const Sample& s) { return s.bar >= 1 - 1e-6; });
    EXPECT_NEAR(barFull - full, 0.5, 1.5 * kFrame);
    for (const Sample& s : samples)
        if (s.t > full + kFrame / 2 && s.t < barFull - kFrame / 2) {
            ASSERT_GT(s.bar, from) << s.t;
            ASSERT_LT(s.bar, 1) << s.t;
        }

    // The prize goes with the full bar; the counter then steps up to the prize.
    const double paid = FirstTime(samples, [](const Sample& s) { return !s.prizeShown; });
    EXPECT_NEAR(paid, barFull, kFrame / 2);
    EXPECT_TRUE(FirstTime(samples, [](const Sample& s) { return s.prizeAnimating; }) >= 0);
    const double firstStep = FirstTime(samples, [](const Sample& s) { return s.counter == "501"; });
    EXPECT_NEAR(firstStep - paid, scene.coins->animationDuration, 1.5 * kFrame);
    EXPECT_GT(FirstTime(samples, [](const Sample& s) { return s.counter == "503"; }), firstStep);

    // Half a second later the two bonus coins leave their marker.
    const double fly = FirstTime(samples, [](const Sample& s) { return s.inFlight > 0; });
    EXPECT_NEAR(fly - paid, 2 * LevelCompletePopup::betweenDelay, 1.5 * kFrame);
    EXPECT_NEAR(FirstTime(samples, [](const Sample& s) { return !s.markerShown; }), fly,
                kFrame / 2);
    EXPECT_EQ(samples.back().counter, "505");
    EXPECT_EQ(samples.back().inFlight, 0);
    EXPECT_EQ(scene.cues.Count("coin"), 2);
    EXPECT_FALSE(scene.popup->IsAnimating());
}

TEST(LevelCompleteSequence, NoPointsAwardedShowsOneAboveThenSettles) {
    LevelCompleteScene scene;
    scene.Show(FirstCompletion(scene.Level(0, 0, 0), 30, 0, 0, 0));
    const auto samples = Record(scene, 1.5);
    const double first = FirstTime(samples, [](const Sample& s) { return s.points != 30; });
    // Needed before the comparison below: if the points never changed, both searches would return
    // -1 and the equality would pass.
    ASSERT_GE(first, 0);
    // The count begins at the current points plus one even when nothing is awarded, so 30 shows
    // briefly as 31 before it settles on 30 + 0.
    EXPECT_EQ(FirstTime(samples, [](const Sample& s) { return s.points == 31; }), first);
    EXPECT_EQ(samples.back().points, 30);
}

// Leaving during the count-up: the sequence stops, the counter shows the real total, the
// answer arrives before the fade-out, and nothing more is paid.
TEST(LevelCompleteSequence, NextDuringTheCountUpStopsTheSequence) {
    LevelCompleteScene scene;
    const int total = scene.Game().Coins();
    scene.coins->AddArrivingCoins(total, 7);
    ClosedCalls closed;
    scene.Show(FirstCompletion(scene.Level(0, 0, 2), 10, 40, 5, 2, total - 7),
               closed.For(*scene.popup));
    scene.Seconds(0.7);
    ASSERT_TRUE(scene.popup->IsAnimating());
    scene.popup->OnPlayNextClicked();

    ASSERT_EQ(closed.calls.size(), 1u);
    EXPECT_FALSE(closed.calls[0].cancelled);
    EXPECT_EQ(Texts(closed.calls[0].outData), std::vector<std::string>{"play_next"});
    EXPECT_TRUE(closed.calls[0].activeAtCall);
    EXPECT_FLOAT_EQ(closed.calls[0].alphaAtCall, 1);
    EXPECT_EQ(scene.counter->GetText(), std::to_string(total));
    EXPECT_EQ(scene.cues.Count("button-low"), 1);
    EXPECT_FALSE(scene.fireworks->ActiveSelf());
    EXPECT_FALSE(scene.popup->IsAnimating());

    const std::string points = scene.Text(scene.popup->gamePointsText);
    scene.Seconds(3);
    EXPECT_EQ(scene.Text(scene.popup->gamePointsText), points);
    EXPECT_EQ(scene.counter->GetText(), std::to_string(total));
    EXPECT_EQ(scene.cues.Count("coin"), 0);
    EXPECT_EQ(scene.CoinsInFlight(), 0);
    EXPECT_FALSE(LevelCompleteScene::Shown(scene.popup));
}

TEST(LevelCompleteSequence, BackAnswersBackAndLeavesTheFireworks) {
    LevelCompleteScene scene;
    ClosedCalls closed;
    scene.Show(FirstCompletion(scene.Level(0, 0, 0), 10, 4, 0, 3), closed.For(*scene.popup));
    // Between the end of the count at about 1.0 s and the full bar at about 1.5 s, so this press
    // interrupts the bar rather than the points.
    scene.Seconds(1.2);
    scene.popup->OnBackClicked();
    ASSERT_EQ(closed.calls.size(), 1u);
    EXPECT_EQ(Texts(closed.calls[0].outData), std::vector<std::string>{"back"});
    EXPECT_TRUE(scene.fireworks->ActiveSelf());
    EXPECT_EQ(scene.cues.Count("button-low"), 1);
    // The record's amounts run from 500 to 503, yet leaving early must show the controller's own
    // total.
    EXPECT_EQ(scene.counter->GetText(), std::to_string(scene.Game().Coins()));
    scene.Seconds(3);
    EXPECT_EQ(scene.cues.Count("coin"), 0);
}

TEST(LevelCompleteSequence, CoinsArePaidOnce) {
    LevelCompleteScene scene;
    const int total = scene.Game().Coins();
    scene.coins->AddArrivingCoins(total, 6);
    const auto record = FirstCompletion(scene.Level(0, 0, 2), 10, 3, 2, 4, total - 6);
    scene.Show(record);
    scene.Seconds(1);
    // A second showing while up changes nothing.
    scene.Show(record);
    scene.Seconds(3);
    EXPECT_EQ(scene.cues.Count("coin"), 4);
    EXPECT_EQ(scene.counter->GetText(), std::to_string(total));
    // The panel only shows the coins: the controller's total is untouched.
    EXPECT_EQ(scene.Game().Coins(), total);
    // Pressing a button afterwards pays nothing more, and a second press answers nothing.
    ClosedCalls closed;
    scene.Show(record, closed.For(*scene.popup));
    scene.popup->OnPlayNextClicked();
    scene.popup->OnPlayNextClicked();
    scene.Seconds(3);
    EXPECT_EQ(scene.cues.Count("coin"), 4);
    EXPECT_EQ(closed.calls.size(), 1u);
}

/// A one-level category paying `prize`, then a second category to play next.
Lexora::CatalogueFile PrizeCatalogue(int prize) {
    using Lexora::Testing::ListLevel;
    Lexora::CatalogueFile file;
    file.settings.wordFile = "words.txt";
    Lexora::CategoryInfo solo;
    solo.displayName = "solo";
    solo.coinsAwarded = prize;
    solo.levelFiles.push_back(
        {"arts", ListLevel("arts", "ARTS", {"ART", "RAT", "TAR", "ARTS", "STAR"})});
    Lexora::CategoryInfo more;
    more.displayName = "more";
    more.levelFiles.push_back({"cat", ListLevel("cat", "CAT", {"CAT", "ACT"})});
    file.packInfos.push_back(
        {"meadow", Lexora::Platform::Color{0.2f, 0.6f, 0.3f, 1}, "bg", {solo, more}});
    return file;
}

// The real controller pays a category prize and three bonus-word coins; whatever the player
// does while they are shown arriving, the counter comes to rest on the real total.
TEST(LevelCompleteCoins, TheCounterComesToRestOnTheRealTotal) {
    enum class During { Nothing, Next, Back, NextThenHint };
    struct Case {
        const char* name;
        int prize;
        During during;
    };
    const Case cases[] = {
        // The prize's 25 steps outlast the bonus coins' flights.
        {"waited out", 25, During::Nothing},
        {"next while the prize steps", 25, During::Next},
        {"back while the prize steps", 25, During::Back},
        {"a hint bought while steps are still due", 25, During::NextThenHint},
        // A large prize counts up in a few seconds, not one step per coin.
        {"a large prize", 150, During::Nothing},
    };
    for (const Case& c : cases) {
        LevelCompleteScene scene(PrizeCatalogue(c.prize));
        const int before = scene.Game().Coins();
        scene.Solve(1, {"TSAR", "RATS", "TAS", "ART", "RAT", "TAR", "ARTS", "STAR"});
        ASSERT_EQ(scene.Game().Coins(), before + c.prize + 3) << c.name;
        // Completion, the popup's delay and fade, the count-up and the bar: the prize is paid
        // two seconds in; half a second later its steps are still running.
        scene.Seconds(2.5);
        ASSERT_TRUE(scene.popup->IsShowing()) << c.name;
        if (c.during == During::Next || c.during == During::NextThenHint)
            scene.popup->OnPlayNextClicked();
        if (c.during == During::Back) scene.popup->OnBackClicked();
        if (c.during == During::NextThenHint) {
            scene.Seconds(0.1);
            scene.Game().ShowHint();
            ASSERT_LT(scene.Game().Coins(), before + c.prize + 3) << c.name;
        }
        scene.Seconds(2.5);
        EXPECT_EQ(scene.counter->GetText(), std::to_string(scene.Game().Coins())) << c.name;
    }
}

TEST(LevelCompleteSequence, ANewShowingDoesNotReplayAStoppedSequence) {
    LevelCompleteScene scene;
    const auto record = FirstCompletion(scene.Level(0, 0, 2), 10, 3, 2, 4);
    scene.Show(record);
    scene.Seconds(0.8);
    scene.popup->OnBackClicked();
    // Outlasts the 0.25 s fade, so the next Show is a true new opening and not a call on a visible
    // popup.
    scene.Seconds(1);
    ASSERT_FALSE(LevelCompleteScene::Shown(scene.popup));
    scene.Show(FirstCompletion(scene.Level(0, 0, 0), 13, 5, 0, 1));
    scene.Seconds(3);
    // The second record brings one bonus coin. If the stopped sequence continued as well, its four
    // coins would make this five.
    EXPECT_EQ(scene.cues.Count("coin"), 1);
    // 13 + 5 from the second record; the first one would have ended on 10 + 3.
    EXPECT_EQ(scene.Text(scene.popup->gamePointsText), "18");
}

}  // namespace
