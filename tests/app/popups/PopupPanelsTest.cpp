// SPDX-License-Identifier: GPL-3.0-or-later
// The built popups played as a player does: real presses on their buttons through the
// headless app.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/BackendFixtures.h"
#include "app/popups/Fireworks.h"
#include "app/popups/PopupScene.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/popups/LevelCompletePopup.h"
#include "ui/popups/Popup.h"

namespace {

using Lexora::LevelCompletePopup;
using Lexora::Popup;
using Lexora::PopupData;
using Lexora::Platform::Button;
using Lexora::Platform::Element;
using Lexora::Platform::Vec2;
using Lexora::Testing::PopupScene;

// Shows popups in a PopupScene, lets frames pass, clicks at the place of a button and then looks
// at what came back. What a popup answers travels through the closed callback into an Answers
// object, while sounds land in the scene's own recorder. Tests that go over several popups or
// buttons build a new scene for each pass, so nothing shown, answered or played carries over. The
// order matters throughout: show, wait for the fade-in, press, read the answer, then wait again
// before asking whether the popup is gone.
struct Answer {
    bool cancelled;
    std::vector<std::string> texts;
};

struct Answers {
    std::vector<Answer> got;
    // The returned function holds a pointer to this object, so the Answers must stay in place,
    // uncopied, until the last popup using it has closed. Each call appends one entry, which lets
    // a test tell a popup that answered once from one that answered twice or not at all.
    Lexora::PopupClosed Callback() {
        return [this](bool cancelled, const std::optional<PopupData>& out) {
            Answer a{cancelled, {}};
            // No data and empty data both leave texts empty. Values that are not strings are
            // skipped, so an index into texts need not match the index in the popup's data.
            if (out)
                for (const auto& v : *out)
                    if (const auto* s = std::get_if<std::string>(&v)) a.texts.push_back(*s);
            got.push_back(a);
        };
    }
};

std::string Label(const Lexora::Platform::Ref<Lexora::Platform::Text>& text) {
    const Lexora::Platform::Text* t = text.Get();
    return t ? t->GetText() : "<none>";
}

// The position is read at the moment of the call and passed to Click unchanged, so ask for it once
// the popup has been shown and stepped.
Vec2 CentreOf(const Button& button) {
    return button.GetElement()->Position().XY();
}

// Reads the element's own active flag, which is cleared only when the fade-out is over. That is
// why the tests let half a second pass before expecting false.
bool Shown(const Popup& popup) {
    return popup.GetElement()->ActiveSelf();
}

TEST(PopupPanels, EveryPopupButTheLevelCompleteClosesWithItsCloseButton) {
    using Layer = Lexora::PopupLayer;
    struct Case {
        const char* id;
        // A plain function pointer is enough because the lambdas capture nothing. The button is
        // looked up through the layer passed in, since every pass of the loop has a different one.
        Button& (*close)(Layer&);
    };
    const Case cases[] = {
        {"not_enough_coins", [](Layer& l) -> Button& { return l.notEnoughCoins.closeButton; }},
        {"reward_success", [](Layer& l) -> Button& { return l.rewardSuccess.closeButton; }},
        {"reward_fail", [](Layer& l) -> Button& { return l.rewardFail.closeButton; }},
        {"daily_gift", [](Layer& l) -> Button& { return l.dailyGift.closeButton; }},
        {"extra_words", [](Layer& l) -> Button& { return l.extraWords.closeButton; }},
    };
    for (const Case& c : cases) {
        // A fresh scene starts with an empty sound list, so the comparison below means that
        // showing and closing the popup played one sound between them.
        PopupScene scene;
        Answers answers;
        scene.Controller().Show(c.id, std::nullopt, answers.Callback());
        scene.Seconds(0.5);
        Popup& popup = *scene.Controller().GetPopup(c.id);
        ASSERT_TRUE(popup.IsShowing()) << c.id;
        scene.app->Click(CentreOf(c.close(*scene.layer)));
        // The answer is expected straight after the click, before the test steps any more frames:
        // it does not wait for the fade-out. Asserting the count first also keeps got[0] within
        // bounds.
        ASSERT_EQ(answers.got.size(), 1u) << c.id;
        EXPECT_TRUE(answers.got[0].cancelled) << c.id;
        EXPECT_EQ(scene.sounds.played, std::vector<std::string>{"button-low"}) << c.id;
        scene.Seconds(0.5);
        EXPECT_FALSE(Shown(popup)) << c.id;
    }
}

// The counterpart of closing: the popup's main button must answer with cancelled false, and the
// controller must have no popup left on top afterwards.
TEST(PopupPanels, TheMessagePopupsAnswerWithTheirButton) {
    for (const char* id : {"not_enough_coins", "reward_success", "reward_fail", "extra_words"}) {
        PopupScene scene;
        Answers answers;
        scene.Controller().Show(id, std::nullopt, answers.Callback());
        scene.Seconds(0.5);
        Lexora::PopupLayer& l = *scene.layer;
        // The ids are wrapped in std::string because comparing two const char* would compare
        // addresses. The last branch takes whatever is left, so an id added to the list above
        // needs a branch of its own, or the button of another popup would be pressed.
        Button& ok = std::string(id) == "extra_words"      ? l.extraWords.okButton
                     : std::string(id) == "reward_success" ? l.rewardSuccess.okButton
                     : std::string(id) == "reward_fail"    ? l.rewardFail.okButton
                                                           : l.notEnoughCoins.okButton;
        scene.app->Click(CentreOf(ok));
        ASSERT_EQ(answers.got.size(), 1u) << id;
        EXPECT_FALSE(answers.got[0].cancelled) << id;
        scene.Seconds(0.5);
        EXPECT_EQ(scene.Controller().TopPopupId(), std::nullopt) << id;
    }
}

TEST(PopupPanels, TheLevelCompletePopupIsLeftOnlyThroughItsButtons) {
    // One pass per button. Each pass first tries the other ways out, so the single answer counted
    // later can only come from the button.
    for (bool next : {true, false}) {
        PopupScene scene;
        Answers answers;
        scene.Controller().Show("level_complete", scene.Completion(3, 40, 5, 0, 2).ToPopupData(),
                                answers.Callback());
        scene.Seconds(0.5);
        auto& panel = scene.layer->levelComplete;
        // A press on the dimmed screen around the card answers nothing.
        scene.app->Click({40, 40});
        // The back press is taken and the popup stays.
        EXPECT_TRUE(scene.Controller().CloseTopPopup());
        EXPECT_TRUE(panel.popup.IsShowing());
        EXPECT_TRUE(answers.got.empty());
        EXPECT_GT(panel.fireworks.Bursts(), 0);
        scene.app->Click(CentreOf(next ? panel.nextButton : panel.backButton));
        ASSERT_EQ(answers.got.size(), 1u);
        EXPECT_FALSE(answers.got[0].cancelled);
        // Both buttons answer with cancelled false; only the action string in the data tells them
        // apart.
        EXPECT_EQ(answers.got[0].texts,
                  std::vector<std::string>{next ? LevelCompletePopup::PlayNextAction
                                                : LevelCompletePopup::BackAction});
        scene.Seconds(0.5);
        EXPECT_FALSE(Shown(panel.popup));
    }
}

TEST(PopupPanels, TheLevelCompleteButtonReadsTheNextLevelOrMainMenu) {
    PopupScene scene;
    auto record = scene.Completion(4, 0, 3, 0, 0);
    scene.Controller().Show("level_complete", record.ToPopupData(), {});
    auto& popup = scene.layer->levelComplete.popup;
    // No frame is stepped between Show and this check, so the label has to be set while the popup
    // is being shown.
    EXPECT_EQ(Label(popup.nextLevelButtonText), "Play Level 5");
    // Closes the first showing, and the half second after it lets the fade-out finish before the
    // same popup is shown again.
    popup.OnBackClicked();
    scene.Seconds(0.5);
    // Only the flag changes; the record is still level 4 of 10. The label must therefore follow
    // isLastLevel and not the number of levels in the catalogue.
    record.isLastLevel = true;
    scene.Controller().Show("level_complete", record.ToPopupData(), {});
    EXPECT_EQ(Label(popup.nextLevelButtonText), "Main Menu");
}

// The same spot outside the card is pressed twice, once with the popup up and once right after
// Hide, with no frames stepped between the two. The difference in what the recorder gets is thus
// down to the popup alone.
TEST(PopupPanels, AnOpenPopupKeepsPressesFromTheGameUntilItFadesOut) {
    PopupScene scene;
    auto* recorder = Lexora::Testing::AddScreenRecorder(scene.Eng().Canvas());
    // Just below the popups, where the game's own elements are.
    recorder->GetElement()->SetSiblingIndex(scene.layer->root.GetSiblingIndex());
    scene.Controller().Show("not_enough_coins");
    scene.Seconds(0.5);
    scene.app->Click({40, 40});
    EXPECT_TRUE(recorder->pointer.empty());
    scene.layer->notEnoughCoins.popup.Hide(true);
    // Fading out, the popup lets the game be played at once.
    scene.app->Click({40, 40});
    EXPECT_FALSE(recorder->pointer.empty());
}

TEST(PopupPanels, TheDailyGiftBoxesAreTappableButtonsInOrder) {
    PopupScene scene;
    auto& gift = scene.layer->dailyGift;
    ASSERT_EQ(gift.giftBoxes.size(), 3u);
    std::vector<int> tapped;
    // The index is captured by value, as the loop variable is gone by the time a box is tapped;
    // tapped is captured by reference and collects the indices in the order of the taps.
    for (int i = 0; i < 3; ++i)
        gift.giftBoxes[static_cast<std::size_t>(i)].button.OnClick().Add(
            [&tapped, i] { tapped.push_back(i); });
    scene.Controller().Show("daily_gift");
    scene.Seconds(0.5);
    // Starting with the last box shows that the handler reports the box tapped and not simply the
    // first one.
    for (int i : {2, 0})
        scene.app->Click(gift.giftBoxes[static_cast<std::size_t>(i)].box.Position().XY());
    // The first tap is the choice: no box takes a tap after it.
    EXPECT_EQ(tapped, (std::vector<int>{2}));
    // Left to right, the prize hidden inside each.
    EXPECT_LT(gift.giftBoxes[0].box.Position().x, gift.giftBoxes[1].box.Position().x);
    EXPECT_LT(gift.giftBoxes[1].box.Position().x, gift.giftBoxes[2].box.Position().x);
}

TEST(PopupPanels, ANewThemeRecoloursThePopups) {
    PopupScene scene;
    // A pack colour other than the green the scene is built with, so the layer is given a theme it
    // was not built from.
    const auto ocean = Lexora::Theme::ForPack(Lexora::Platform::Color::Hex(0x2E86DE));
    scene.layer->ApplyTheme(ocean);
    auto* points = scene.layer->levelComplete.popup.gamePointsText.Get();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->GetColor(), ocean.packInk);
    auto* dimmer =
        scene.layer->notEnoughCoins.popup.GetElement()->FindChild(Lexora::PopupNames::kDimmer);
    ASSERT_NE(dimmer, nullptr);
    // The text above belongs to one popup and this dimmer to another, so the new theme has to
    // reach more than a single panel, and popups that have not been shown yet.
    EXPECT_EQ(dimmer->GetComponent<Lexora::Platform::Image>()->GetColor(), ocean.dimmer);
}

}  // namespace
