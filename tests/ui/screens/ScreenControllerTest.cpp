// SPDX-License-Identifier: GPL-3.0-or-later
// The screens and the back stack on a headless canvas: four full-size screens that swipe in
// 0.4 s, the controller woken on them, and a recorder of the two switch callbacks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AlphaGroup.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "support/TestEngine.h"
#include "ui/TestGraphic.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenButton.h"
#include "ui/screens/ScreenController.h"

namespace {

using Lexora::IPopupCloser;
using Lexora::Screen;
using Lexora::ScreenButton;
using Lexora::ScreenController;
using Lexora::Platform::AlphaGroup;
using Lexora::Platform::Element;
using Lexora::Platform::Key;
using Lexora::Testing::TestEngine;
using Lexora::Testing::TestGraphic;

// Drives the screen controller through direct calls, the Escape key and pointer clicks, and checks
// screen positions, visibility, input, the back stack and the order of callbacks. The fixture
// builds the screens while the controller is inactive and then wakes it, so every test begins on
// the home screen with the start-up calls already recorded. The current id and the back stack
// change as soon as a move is requested, while slides and delayed hides need frames to run. Tests
// therefore check some results at once and others after settling.
constexpr float kSwipe = 0.4f;
// At this step a 0.4 s swipe takes eight frames.
constexpr double kFrame = 0.05;

struct RecordingCloser : IPopupCloser {
    int popupsUp = 0;
    int closed = 0;
    bool CloseTopPopup() override {
        // False tells the controller that no popup used the press, so it can try the next step of
        // its Escape handling.
        if (popupsUp == 0) return false;
        --popupsUp;
        ++closed;
        return true;
    }
};

class ScreenControllerTest : public ::testing::Test {
protected:
    TestEngine engine;
    std::vector<std::string> calls;
    std::vector<Screen*> screens;
    ScreenController* controller = nullptr;
    float width = 0;

    ScreenControllerTest() {
        Element& canvas = engine->Canvas();
        Element* holder = canvas.CreateChild("Screens");
        // Kept inactive while the screens and handlers are set up. Waking the controller earlier
        // would run its start-up with an incomplete list and leave the first calls unrecorded.
        holder->SetActive(false);
        controller = holder->AddComponent<ScreenController>();
        controller->homeScreenId = "main";
        // The order matters: start-up hides the screens in list order, and the start-up test
        // expects exactly that sequence.
        for (const char* id : {"main", "pack", "level", "game"}) {
            Element* e = canvas.CreateChild(id);
            e->StretchToParent();
            e->AddComponent<TestGraphic>();
            auto* screen = e->AddComponent<Screen>();
            screen->id = id;
            for (auto* info : {&screen->showTransition, &screen->hideTransition}) {
                info->animate = true;
                info->animationDuration = kSwipe;
                info->animationStyle = Lexora::UIAnimation::Style::EaseOut;
            }
            // Copied into a string so that each handler owns its name.
            const std::string name = id;
            screen->showTransition.onTransition.push_back(
                [this, name] { calls.push_back("show " + name); });
            screen->hideTransition.onTransition.push_back(
                [this, name] { calls.push_back("hide " + name); });
            screens.push_back(screen);
            controller->screens.emplace_back(screen);
        }
        // Added before the controller wakes, so that the announcement of the home screen is
        // recorded too.
        controller->OnSwitchingScreens().Add(
            [this](const std::string& from, const std::string& to) {
                calls.push_back("switching " + from + " > " + to);
            });
        controller->OnShowingScreen().Add(
            [this](const std::string& id) { calls.push_back("showing " + id); });
        holder->SetActive(true);
        // Every screen is stretched to the same canvas, so one width serves for all expected
        // positions.
        width = screens[0]->RectT()->Width();
    }

    Screen& Get(const std::string& id) {
        for (Screen* s : screens)
            if (s->Id() == id) return *s;
        // An id that is not in the fixture is a mistake in the test itself, and there is no screen
        // to return a reference to.
        std::abort();
    }
    float X(const std::string& id) { return Get(id).RectT()->AnchoredPosition().x; }
    float Alpha(const std::string& id) { return Get(id).ScreenAlphaGroup()->Alpha(); }
    // Both flags must be on, so a group with just one of them set counts as not taking input.
    bool TakesInput(const std::string& id) {
        AlphaGroup* group = Get(id).ScreenAlphaGroup();
        return group->Interactable() && group->BlocksInput();
    }
    // Adding 0.5 rounds to the nearest frame. A quotient such as 0.15 / 0.05 can land just below
    // 3, and plain truncation would then run two frames.
    void Seconds(double s) { engine.Frames(static_cast<int>(s / kFrame + 0.5), kFrame); }
    void ShowAndSettle(const std::string& id) {
        controller->Show(id);
        // Ten frames for an eight-frame swipe, so the delayed hide of the old screen has run as
        // well.
        Seconds(kSwipe + 0.1);
    }
};

TEST_F(ScreenControllerTest, StartUpShowsOnlyTheHomeScreenWithoutASlide) {
    EXPECT_EQ(controller->CurrentScreenId(), "main");
    EXPECT_TRUE(controller->BackStack().empty());
    EXPECT_FLOAT_EQ(X("main"), 0);
    EXPECT_FLOAT_EQ(Alpha("main"), 1);
    EXPECT_TRUE(TakesInput("main"));
    for (const char* id : {"pack", "level", "game"}) {
        SCOPED_TRACE(id);
        EXPECT_FLOAT_EQ(Alpha(id), 0);
        EXPECT_FALSE(TakesInput(id));
        // Hidden screens are parked one width to the left, the same place a forward move leaves
        // the old screen.
        EXPECT_FLOAT_EQ(X(id), -width);
    }
    // Every screen's hide handlers ran once, then the home screen's show handlers.
    EXPECT_EQ(calls, (std::vector<std::string>{"hide main", "hide pack", "hide level", "hide game",
                                               "show main", "showing main"}));
    // Position 0 right after start-up could also be the first moment of a slide, so a few frames
    // are run to show that nothing moves.
    engine.Frames(3, kFrame);
    EXPECT_FLOAT_EQ(X("main"), 0);
    EXPECT_FLOAT_EQ(X("pack"), -width);
}

TEST_F(ScreenControllerTest, EachMoveSlidesBothScreensFromItsStartToItsEnd) {
    ShowAndSettle("pack");
    ShowAndSettle("level");
    // The cases build on each other, starting at level with main and pack behind it: forward opens
    // game, back returns to level, home goes to main. inFrom and outTo are in screen widths, with
    // 1 to the right and -1 to the left.
    const struct {
        const char* what;
        std::function<void(ScreenController&)> move;
        const char* incoming;
        float inFrom;
        const char* outgoing;
        float outTo;
    } cases[] = {
        // Forward: the new screen enters from the right, the old one leaves to the left.
        {"forward", [](ScreenController& c) { c.Show("game"); }, "game", 1, "level", -1},
        // Back: the other way round.
        {"back", [](ScreenController& c) { c.Back(); }, "level", -1, "game", 1},
        {"home", [](ScreenController& c) { c.Home(); }, "main", -1, "level", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.move(*controller);
        // Both start in the same frame, at their start positions.
        EXPECT_FLOAT_EQ(X(c.incoming), c.inFrom * width);
        EXPECT_FLOAT_EQ(X(c.outgoing), 0);
        engine.Frames(1, kFrame);
        // Multiplying by the start side makes one check fit both directions: an incoming screen
        // still at a negative x with inFrom -1 gives a positive product. Together with the next
        // check, it proves the screen has moved but not arrived.
        EXPECT_GT(X(c.incoming) * c.inFrom, 0);
        EXPECT_LT(std::abs(X(c.incoming)), width);
        Seconds(kSwipe);
        EXPECT_FLOAT_EQ(X(c.incoming), 0);
        EXPECT_FLOAT_EQ(X(c.outgoing), c.outTo * width);
        EXPECT_EQ(controller->CurrentScreenId(), c.incoming);
    }
    // Home was called with main and pack still on the stack, so it must drop them all, not just
    // the last.
    EXPECT_TRUE(controller->BackStack().empty());
}

TEST_F(ScreenControllerTest, TheBackStackFollowsThePathThePlayerCame) {
    ShowAndSettle("pack");
    ShowAndSettle("level");
    // The stack holds the screens that were left, oldest first. The current screen is not on it.
    EXPECT_EQ(controller->BackStack(), (std::vector<std::string>{"main", "pack"}));
    // Not settled on purpose: the id and the stack are already updated, and the next Show starts
    // while this slide is still running.
    controller->Back();
    EXPECT_EQ(controller->CurrentScreenId(), "pack");
    EXPECT_EQ(controller->BackStack(), (std::vector<std::string>{"main"}));
    ShowAndSettle("level");
    ShowAndSettle("game");
    EXPECT_EQ(controller->BackStack(), (std::vector<std::string>{"main", "pack", "level"}));
    controller->Home();
    EXPECT_EQ(controller->CurrentScreenId(), "main");
    EXPECT_TRUE(controller->BackStack().empty());
}

TEST_F(ScreenControllerTest, SwitchesAreLoggedAndAnnouncedInOrder) {
    // Removes the start-up calls, so the comparison below covers a single switch.
    calls.clear();
    controller->Show("pack");
    EXPECT_TRUE(engine->GetLog().Contains("[ScreenController] Showing screen pack"));
    // Both screens' handlers run as the switch starts, not at the end of the swipe.
    EXPECT_EQ(calls, (std::vector<std::string>{"hide main", "switching main > pack", "show pack",
                                               "showing pack"}));
}

TEST_F(ScreenControllerTest, AnUnknownIdLogsTwoErrorsAndChangesNothing) {
    ShowAndSettle("pack");
    calls.clear();
    controller->Show("shop");
    const auto& log = engine->GetLog();
    EXPECT_TRUE(log.Contains("[ScreenTransitionController] No Screen exists with the id shop"));
    EXPECT_TRUE(
        log.Contains("[ScreenController] Could not find screen with the given screenId: shop"));
    EXPECT_EQ(controller->CurrentScreenId(), "pack");
    // A failed Show must not push the current screen, or Back would later lead from pack to pack.
    EXPECT_EQ(controller->BackStack(), (std::vector<std::string>{"main"}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(ScreenControllerTest, BackWithAnEmptyStackOnlyWarns) {
    calls.clear();
    controller->Back();
    EXPECT_TRUE(engine->GetLog().Contains(
        "[ScreenController] There is no screen on the back stack to go back to."));
    EXPECT_EQ(controller->CurrentScreenId(), "main");
    EXPECT_TRUE(calls.empty());
}

TEST_F(ScreenControllerTest, AScreenSlidingOutTakesInputUntilItsSlideHasRun) {
    controller->Show("pack");
    // Six of the eight frames: the old screen is still sliding, so it must stay visible and keep
    // its input.
    Seconds(kSwipe - 0.1);
    EXPECT_FLOAT_EQ(Alpha("main"), 1);
    EXPECT_TRUE(TakesInput("main"));
    // Three more frames bring the total to nine, or 0.45 s, just past the end of the 0.4 s slide.
    Seconds(0.15);
    EXPECT_FLOAT_EQ(Alpha("main"), 0);
    EXPECT_FALSE(TakesInput("main"));
    EXPECT_TRUE(TakesInput("pack"));
}

TEST_F(ScreenControllerTest, AScreenShownAgainBeforeItsDelayedHideStaysVisible) {
    controller->Show("pack");
    engine.Frames(2, kFrame);
    // Makes sure the case is the intended one: after 0.1 s the hide of main is still waiting when
    // Back shows it again.
    ASSERT_TRUE(Get("main").HidePending());
    controller->Back();
    // 16 frames run well past the moment the first hide was due, so a hide that had not been
    // cancelled would have made main invisible.
    Seconds(kSwipe * 2);
    EXPECT_EQ(controller->CurrentScreenId(), "main");
    EXPECT_FALSE(Get("main").HidePending());
    EXPECT_FLOAT_EQ(Alpha("main"), 1);
    EXPECT_TRUE(TakesInput("main"));
    EXPECT_FLOAT_EQ(X("main"), 0);
    EXPECT_FLOAT_EQ(Alpha("pack"), 0);
}

TEST_F(ScreenControllerTest, AnInstantTransitionSwitchesVisibilityAtOnce) {
    Screen& game = Get("game");
    // Changes only how this screen is shown; its hide and the other screens' transitions stay
    // animated.
    game.showTransition.animate = false;
    controller->Show("game");
    EXPECT_FLOAT_EQ(Alpha("game"), 1);
    EXPECT_TRUE(TakesInput("game"));
    // Not animated, it does not move from where its hide left it.
    EXPECT_FLOAT_EQ(X("game"), -width);
}

TEST_F(ScreenControllerTest, EscapeClosesAPopupThenCancelsThenGoesBackButNotFromHome) {
    RecordingCloser closer;
    // One selection is enough for exactly one press to be used up by cancelling.
    int selections = 1;
    controller->popupCloser = &closer;
    controller->cancelInProgress = [&selections] {
        if (selections == 0) return false;
        --selections;
        return true;
    };
    const auto escape = [this] { engine->KeyPress({Key::Escape, 0}); };
    // Leaves main and pack on the stack, enough for two steps back once the popup and the
    // selection are gone.
    ShowAndSettle("pack");
    ShowAndSettle("level");
    closer.popupsUp = 1;
    escape();
    EXPECT_EQ(closer.closed, 1);
    EXPECT_EQ(controller->CurrentScreenId(), "level");
    // With no popup left, the cancel step takes this press: selections drops from 1 to 0 and the
    // screen stays.
    escape();
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(controller->CurrentScreenId(), "level");
    escape();
    EXPECT_EQ(controller->CurrentScreenId(), "pack");
    escape();
    EXPECT_EQ(controller->CurrentScreenId(), "main");
    // On the home screen the press must not reach Back, which would log the empty-stack warning
    // that the last check looks for.
    escape();
    EXPECT_EQ(controller->CurrentScreenId(), "main");
    EXPECT_FALSE(engine->GetLog().Contains("There is no screen on the back stack"));
}

TEST_F(ScreenControllerTest, ScreenButtonsOpenTheirScreenOrGoBack) {
    const auto makeButton = [this](const char* name, const char* screenId, bool back) {
        Element* e = Get("main").RectT()->CreateChild(name);
        e->AddComponent<TestGraphic>();
        e->AddComponent<Lexora::Platform::Button>();
        auto* button = e->AddComponent<ScreenButton>();
        button->screenIdToShow = screenId;
        button->isBackButton = back;
        return e;
    };
    // The two buttons sit 600 units apart, so that each click lands on the intended one.
    makeButton("open", "level", false)->SetAnchoredPosition({-300, 0});
    Element* back = makeButton("back", "", true);
    // Moved out of the main screen, which slides away and is hidden once level opens. Under the
    // canvas the button stays in place and can still be clicked.
    back->SetParent(engine->Canvas().CreateChild("bar"), false);
    back->SetAnchoredPosition({300, 0});
    engine.Frames(1, kFrame);
    const auto click = [this](Element* e) {
        // Read at the moment of the click, so the press and the release both hit the button where
        // it is now.
        const auto at = e->Position().XY();
        engine->PointerDown(0, at);
        engine->PointerUp(0, at);
        engine.Frames(1, kFrame);
    };
    click(engine->Canvas().FindInSubtree("open"));
    EXPECT_EQ(controller->CurrentScreenId(), "level");
    // Lets the slide finish, so that the back click starts from a settled level screen.
    Seconds(kSwipe + 0.1);
    click(back);
    EXPECT_EQ(controller->CurrentScreenId(), "main");
}

}  // namespace
