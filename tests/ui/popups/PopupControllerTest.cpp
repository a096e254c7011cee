// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "ui/popups/PopupTestScene.h"

namespace {

using Lexora::PopupData;
using Lexora::Testing::ClosedCalls;
using Lexora::Testing::PopupTestScene;
using Lexora::Testing::Texts;

// Drives popups through the controller's Show and CloseTopPopup and the popup's own Hide, then
// checks the element's active state, its alpha, the log and the recorded close callbacks. Each
// test builds its own scene, so nothing carries over between tests. Fades advance only when a test
// runs frames, which separates what happens inside a call from what happens later. A popup stops
// counting as showing as soon as Hide is called, while its element stays active until the fade-out
// ends; many of the tests turn on that gap.
PopupData Answer(const std::string& text) {
    return PopupData{text};
}

TEST(PopupShow, FadesInFromNothingAndHandsOverTheValues) {
    PopupTestScene scene;
    scene.controller->Show("extra_words", PopupData{std::string("ACT")}, {});
    // Shown and transparent in the same frame, then faded in.
    EXPECT_TRUE(scene.ElementOf("extra_words").ActiveSelf());
    EXPECT_TRUE(scene.Get("extra_words").IsShowing());
    // No frame has run since Show, so this is the starting value of the fade.
    EXPECT_FLOAT_EQ(scene.Alpha("extra_words"), 0);
    scene.Seconds(PopupTestScene::kFade / 2);
    // Half of the 0.2 s fade is five frames of 20 ms. The wide bounds prove the fade is under way
    // without fixing the exact shape of its curve.
    EXPECT_GT(scene.Alpha("extra_words"), 0.2f);
    EXPECT_LT(scene.Alpha("extra_words"), 0.8f);
    scene.Seconds(PopupTestScene::kFade);
    EXPECT_FLOAT_EQ(scene.Alpha("extra_words"), 1);
    ASSERT_EQ(scene.Get("extra_words").shownWith.size(), 1u);
    // Texts returns an optional, so a missing value list would compare unequal here instead of
    // passing as an empty one.
    EXPECT_EQ(Texts(scene.Get("extra_words").shownWith[0]), std::vector<std::string>{"ACT"});
}

TEST(PopupShow, AnUnknownIdOpensNothingAndNeverCallsBack) {
    PopupTestScene scene;
    ClosedCalls closed;
    // The recorder needs a real popup to watch, and the unknown id has none, so another popup is
    // borrowed. Only the absence of calls matters.
    scene.controller->Show("no_such_popup", std::nullopt,
                           closed.For(scene.Get("not_enough_coins")));
    scene.Seconds(1);
    EXPECT_TRUE(
        scene.Log().Contains("[PopupController] Popup with id no_such_popup does not exist"));
    for (const char* id : {"level_complete", "not_enough_coins", "extra_words"})
        EXPECT_FALSE(scene.ElementOf(id).ActiveSelf()) << id;
    EXPECT_TRUE(closed.calls.empty());
    // Ids are compared exactly.
    scene.controller->Show("Extra_Words");
    EXPECT_TRUE(scene.Log().Contains("[PopupController] Popup with id Extra_Words does not exist"));
    EXPECT_FALSE(scene.ElementOf("extra_words").ActiveSelf());
}

TEST(PopupShow, ShowingAgainWhileUpOnlyReplacesTheCallback) {
    PopupTestScene scene;
    // Two recorders show which callback was answered. The callbacks keep a pointer to their
    // recorder, so it must stay in place for as long as they can run.
    ClosedCalls first, second;
    auto& popup = scene.Get("not_enough_coins");
    scene.controller->Show("not_enough_coins", std::nullopt, first.For(popup));
    // 0.3 s is 15 frames, past the ten the fade needs. The popup is at full alpha, so a restarted
    // fade would show up as a drop below 1.
    scene.Seconds(PopupTestScene::kFade + 0.1);
    scene.controller->Show("not_enough_coins", std::nullopt, second.For(popup));
    // No new fade and no second OnShowing.
    EXPECT_FLOAT_EQ(scene.Alpha("not_enough_coins"), 1);
    EXPECT_EQ(popup.shownWith.size(), 1u);
    // Hide answers before it returns, so the checks below need no frames in between.
    popup.Hide(false, Answer("ok"));
    EXPECT_TRUE(first.calls.empty());
    ASSERT_EQ(second.calls.size(), 1u);
}

TEST(PopupHide, AnswersBeforeTheFadeOutThenDeactivates) {
    PopupTestScene scene;
    ClosedCalls closed;
    auto& popup = scene.Get("level_complete");
    scene.controller->Show("level_complete", std::nullopt, closed.For(popup));
    scene.Seconds(PopupTestScene::kFade + 0.1);
    popup.Hide(false, Answer("play_next"));
    // An assertion instead of an expectation, because the lines below index the first call and
    // would read past the end of an empty vector.
    ASSERT_EQ(closed.calls.size(), 1u);
    EXPECT_FALSE(closed.calls[0].cancelled);
    EXPECT_EQ(Texts(closed.calls[0].outData), std::vector<std::string>{"play_next"});
    // The receiver ran while the popup was still fully up.
    EXPECT_TRUE(closed.calls[0].activeAtCall);
    // The recorder stores -1 when it finds no alpha group, so 1 also proves that the popup could
    // still be reached from the callback.
    EXPECT_FLOAT_EQ(closed.calls[0].alphaAtCall, 1);
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_TRUE(scene.ElementOf("level_complete").ActiveSelf());
    // Five frames take the fade-out halfway, with the element still active. The ten frames run
    // further down carry it past its end, where the element is switched off.
    scene.Seconds(PopupTestScene::kFade / 2);
    EXPECT_LT(scene.Alpha("level_complete"), 0.8f);
    EXPECT_TRUE(scene.ElementOf("level_complete").ActiveSelf());
    scene.Seconds(PopupTestScene::kFade);
    EXPECT_FALSE(scene.ElementOf("level_complete").ActiveSelf());
}

TEST(PopupHide, AnsweredAtMostOncePerShowing) {
    PopupTestScene scene;
    ClosedCalls closed;
    auto& popup = scene.Get("extra_words");
    // Hiding a popup that is not up only logs.
    popup.Hide(true);
    scene.controller->Show("extra_words", std::nullopt, closed.For(popup));
    popup.Hide(true);
    // The popup is already fading out from the cancel above, so this second answer must not reach
    // the callback or replace the first result.
    popup.Hide(false, Answer("again"));
    scene.Seconds(1);
    popup.Hide(true);
    ASSERT_EQ(closed.calls.size(), 1u);
    EXPECT_TRUE(closed.calls[0].cancelled);
    EXPECT_FALSE(closed.calls[0].outData.has_value());
    // Three calls find the popup not showing: the one before the first Show, the repeated one
    // during the fade-out, and the one after the fade has finished.
    EXPECT_GE(scene.Log().Count("[Popup] Hide extra_words, isShowing: false"), 3u);
    // The stored callback stays: a new showing without one still answers it.
    scene.controller->Show("extra_words");
    // This showing was opened without a callback, so the earlier receiver is not called again and
    // the count stays at one.
    popup.Hide(true);
    EXPECT_EQ(closed.calls.size(), 1u) << "a Show without a callback stores none";
}

TEST(PopupHide, DeactivatedByOtherMeansIsNoLongerShowing) {
    PopupTestScene scene;
    ClosedCalls closed;
    auto& popup = scene.Get("extra_words");
    scene.controller->Show("extra_words", std::nullopt, closed.For(popup));
    // Switches the element off directly, bypassing Hide and its answer. IsShowing must follow the
    // element here, and the later Hide must not report a close.
    scene.ElementOf("extra_words").SetActive(false);
    EXPECT_FALSE(popup.IsShowing());
    popup.Hide(true);
    EXPECT_TRUE(closed.calls.empty());
    // It can be shown again normally.
    scene.controller->Show("extra_words");
    scene.Seconds(1);
    EXPECT_TRUE(scene.ElementOf("extra_words").ActiveSelf());
    EXPECT_FLOAT_EQ(scene.Alpha("extra_words"), 1);
}

// Showing a popup again while it fades out reuses the running fade, which carries the
// fade-out's deactivation: the popup must stay up.
TEST(PopupMend, ShownAgainDuringItsFadeOutStaysShown) {
    PopupTestScene scene;
    ClosedCalls closed;
    auto& popup = scene.Get("not_enough_coins");
    scene.controller->Show("not_enough_coins");
    scene.Seconds(PopupTestScene::kFade + 0.1);
    popup.Hide(true);
    scene.Seconds(PopupTestScene::kFade / 2);
    // Guards the setup: after five of the ten fade-out frames the element must still be active,
    // otherwise the next Show would be an ordinary reopening.
    ASSERT_TRUE(scene.ElementOf("not_enough_coins").ActiveSelf());
    scene.controller->Show("not_enough_coins", std::nullopt, closed.For(popup));
    // Hide had already ended the first showing, so this Show counts as a new one and OnShowing
    // runs again, unlike a Show on a popup that is still up.
    EXPECT_EQ(popup.shownWith.size(), 2u);
    // 30 frames outlast both the rest of the fade-out and a full new fade-in, so a leftover
    // deactivation would have taken effect by now.
    scene.Seconds(3 * PopupTestScene::kFade);
    EXPECT_TRUE(scene.ElementOf("not_enough_coins").ActiveSelf());
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_FLOAT_EQ(scene.Alpha("not_enough_coins"), 1);
    // And it still closes normally afterwards.
    popup.Hide(true);
    scene.Seconds(2 * PopupTestScene::kFade);
    EXPECT_FALSE(scene.ElementOf("not_enough_coins").ActiveSelf());
    // The first Hide had no callback to answer, so the single call belongs to the second showing.
    EXPECT_EQ(closed.calls.size(), 1u);
}

TEST(PopupMend, HiddenAgainDuringTheNewFadeInStillGoesAway) {
    PopupTestScene scene;
    auto& popup = scene.Get("extra_words");
    scene.controller->Show("extra_words");
    scene.Seconds(PopupTestScene::kFade + 0.1);
    popup.Hide(true);
    // Two frames are 40 ms of a 200 ms fade, so both the fade-out and the fade-in after it are
    // interrupted early. The last request, to hide, must win.
    scene.Frames(2);
    scene.controller->Show("extra_words");
    scene.Frames(2);
    popup.Hide(true);
    scene.Seconds(3 * PopupTestScene::kFade);
    EXPECT_FALSE(scene.ElementOf("extra_words").ActiveSelf());
    EXPECT_FALSE(popup.IsShowing());
}

TEST(PopupMend, ACallbackThatShowsThePopupAgainKeepsItUp) {
    PopupTestScene scene;
    auto& popup = scene.Get("extra_words");
    Lexora::Platform::Ref<Lexora::Popup> self(&popup);
    scene.controller->Show("extra_words", std::nullopt,
                           [self](bool, const std::optional<PopupData>&) {
                               // Runs inside Hide, so the popup is shown again before Hide has
                               // returned. Hide must not then go on to take the reopened popup
                               // down.
                               if (self) self->Show();
                           });
    scene.Seconds(PopupTestScene::kFade + 0.1);
    popup.Hide(true);
    scene.Seconds(3 * PopupTestScene::kFade);
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_TRUE(scene.ElementOf("extra_words").ActiveSelf());
    EXPECT_FLOAT_EQ(scene.Alpha("extra_words"), 1);
}

TEST(PopupStacking, TheLatestPopupIsInFrontAndClosesFirst) {
    PopupTestScene scene;
    ClosedCalls closed;
    scene.controller->Show("not_enough_coins", std::nullopt,
                           closed.For(scene.Get("not_enough_coins")));
    scene.controller->Show("extra_words", std::nullopt, closed.For(scene.Get("extra_words")));
    // extra_words was built last anyway: show the first one again on top.
    scene.Seconds(1);
    scene.Get("not_enough_coins").Hide(true);
    scene.Seconds(1);
    // Drops the answer from the Hide above, so that the counts below cover just the two closes
    // made through CloseTopPopup.
    closed.calls.clear();
    scene.controller->Show("not_enough_coins", std::nullopt,
                           closed.For(scene.Get("not_enough_coins")));
    // Creation order alone would leave extra_words with the higher sibling index, so this holds
    // only if Show moves the popup to the front.
    EXPECT_GT(scene.ElementOf("not_enough_coins").GetSiblingIndex(),
              scene.ElementOf("extra_words").GetSiblingIndex());
    EXPECT_EQ(scene.controller->TopPopupId(), "not_enough_coins");

    EXPECT_TRUE(scene.controller->CloseTopPopup());
    ASSERT_EQ(closed.calls.size(), 1u);
    EXPECT_TRUE(closed.calls[0].cancelled);
    EXPECT_FALSE(scene.Get("not_enough_coins").IsShowing());
    // No frame has run since the close, so the next popup becomes the top at once, without waiting
    // for the fade-out.
    EXPECT_EQ(scene.controller->TopPopupId(), "extra_words");
    EXPECT_TRUE(scene.controller->CloseTopPopup());
    EXPECT_FALSE(scene.controller->TopPopupId().has_value());
    // Nothing left: the back press is the caller's.
    EXPECT_FALSE(scene.controller->CloseTopPopup());
    EXPECT_EQ(closed.calls.size(), 2u);
}

TEST(PopupStacking, TheLevelCompletePopupTakesTheBackPressAndStays) {
    PopupTestScene scene;
    ClosedCalls closed;
    scene.controller->Show("level_complete", std::nullopt, closed.For(scene.Get("level_complete")));
    // Shown without a callback, so its closing adds nothing to the recorder, which watches
    // level_complete alone.
    scene.controller->Show("not_enough_coins");
    // The message over it closes first, then the press is held by the level-complete popup.
    EXPECT_TRUE(scene.controller->CloseTopPopup());
    EXPECT_FALSE(scene.Get("not_enough_coins").IsShowing());
    // Pressing twice shows that the hold lasts: each press is reported as used, yet the popup
    // stays up.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(scene.controller->CloseTopPopup());
        EXPECT_TRUE(scene.Get("level_complete").IsShowing());
    }
    // 50 frames give a wrongly started fade-out time to finish and switch the element off.
    scene.Seconds(1);
    EXPECT_TRUE(scene.ElementOf("level_complete").ActiveSelf());
    EXPECT_TRUE(closed.calls.empty());
}

TEST(PopupStacking, AFadingOutPopupIsNotTheTop) {
    PopupTestScene scene;
    scene.controller->Show("extra_words");
    scene.controller->Show("not_enough_coins");
    // The top is read right after this call, with no frames run, so the choice depends on the
    // showing state and not on the fade having ended.
    scene.Get("not_enough_coins").Hide(true);
    EXPECT_EQ(scene.controller->TopPopupId(), "extra_words");
}

}  // namespace
