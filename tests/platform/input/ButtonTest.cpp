// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AlphaGroup.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using namespace Lexora::Testing;

namespace {

// Sends pointer events to a button and checks when they make a click, whether the parent sees the
// press and how the graphic is tinted. The fixture puts the button in a larger holder whose
// PressRecorder counts the presses that get past the button, while an OnClick listener counts
// clicks. Gesture sends a whole press, move and release and then runs one frame; tests that look
// at the state in between call the engine's pointer functions themselves.
constexpr Vec2 kCentre{540, 960};  // the button sits in the middle of the screen, 200 x 100
constexpr Vec2 kInside{600, 980};
// Beyond the button's right edge at 640 but still within the holder, which reaches from 240 to
// 840.
constexpr Vec2 kOutside{800, 960};

struct PressRecorder : Component {
    int presses = 0;
    bool OnPointerDown(const PointerEvent&) override {
        ++presses;
        // Reports the press as handled.
        return true;
    }
};

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        holder = engine->Canvas().CreateChild("holder");
        holder->SetSizeDelta({600, 600});
        // The holder starts without a graphic of its own, so a press can reach this recorder only
        // by passing up from a child.
        parentHandler = holder->AddComponent<PressRecorder>();
        element = holder->CreateChild("button");
        element->SetSizeDelta({200, 100});
        image = element->AddComponent<Image>();
        button = element->AddComponent<Button>();
        button->OnClick().Add([this] { ++clicks; });
        engine.Frames(1);
    }
    // Needs at least one point. With a single point the loop does nothing and the release comes
    // where the press was, which is a tap.
    void Gesture(const std::vector<Vec2>& points) {
        engine->PointerDown(0, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) engine->PointerMove(0, points[i]);
        engine->PointerUp(0, points.back());
        engine.Frames(1);
    }
    TestEngine engine;
    Element* holder = nullptr;
    Element* element = nullptr;
    PressRecorder* parentHandler = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

struct GestureCase {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores
    // and must differ between cases.
    const char* name;
    std::vector<Vec2> points;  // press at the first, move through the rest, release at the last
    int clicks;
};

// ButtonTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ButtonGestures : public ButtonTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(ButtonGestures, ClickIsPressAndReleaseOnTheSameButton) {
    Gesture(GetParam().points);
    EXPECT_EQ(clicks, GetParam().clicks) << GetParam().name;
    EXPECT_FALSE(button->IsPressed());
}

// The cases pin down that both ends of the gesture must be on the button, while leaving it in
// between does no harm. In the last case the right edge is at 540 + 100 = 640, so 641 misses and
// 639 hits.
INSTANTIATE_TEST_SUITE_P(
    Input, ButtonGestures,
    ::testing::Values(GestureCase{"tap", {kInside}, 1},
                      GestureCase{"release_elsewhere", {kInside, kOutside}, 0},
                      GestureCase{"press_elsewhere", {kOutside, kInside}, 0},
                      GestureCase{"out_and_back", {kInside, kOutside, kCentre}, 1},
                      GestureCase{"press_beside_release_on_edge", {{641, 960}, {639, 960}}, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ButtonTest, APressOnAChildGraphicCountsForTheButton) {
    Element* icon = element->CreateChild("icon");
    icon->SetSizeDelta({40, 40});
    icon->AddComponent<Image>();
    // With the button's own image out of the hit test, the icon is the graphic that is hit, and
    // the press has to climb to the button from there.
    image->SetRaycastTarget(false);
    Gesture({kCentre});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ANonInteractableAlphaGroupAboveBlocksClicks) {
    auto* group = holder->AddComponent<AlphaGroup>();
    group->SetInteractable(false);
    engine->PointerDown(0, kInside);
    EXPECT_FALSE(button->IsPressed());
    engine->PointerUp(0, kInside);
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Gesture({kInside});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TurningInputOffBetweenPressAndReleaseCancelsTheClick) {
    engine->PointerDown(0, kInside);
    // The group appears only after the press was accepted, so the release has to look at
    // interactability again.
    holder->AddComponent<AlphaGroup>()->SetInteractable(false);
    engine->PointerUp(0, kInside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ADisabledButtonTakesThePressButDoesNotClick) {
    button->SetInteractable(false);
    Gesture({kInside});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(parentHandler->presses, 0);  // nothing behind it reacts either
}

TEST_F(ButtonTest, TheHandledPressStopsAtTheButton) {
    Gesture({kInside});
    EXPECT_EQ(parentHandler->presses, 0);
    holder->AddComponent<Image>()->SetRaycastTarget(true);
    // The holder spans 660 to 1260 in height and the button ends at 1010. The image added above
    // gives the holder something to hit here.
    Gesture({{540, 1200}});  // beside the button the holder's own handler gets it
    EXPECT_EQ(parentHandler->presses, 1);
}

TEST_F(ButtonTest, AGraphicDrawnOnTopTakesThePress) {
    // Created after the holder under the same canvas, so it is drawn over it and covers the whole
    // screen.
    Element* cover = engine->Canvas().CreateChild("cover");
    cover->SetSizeDelta({1080, 1920});
    Image* coverImage = cover->AddComponent<Image>();
    Gesture({kInside});
    EXPECT_EQ(clicks, 0);
    coverImage->SetRaycastTarget(false);
    Gesture({kInside});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TargetGraphicIsTintedByStateWithoutTouchingItsColour) {
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    const Button::Tints tints = button->GetTints();
    EXPECT_EQ(button->TargetGraphic(), image);
    engine->PointerDown(0, kInside);
    // Twelve frames are enough for the tint's fade to end, so exact equality can be checked.
    engine.Frames(12);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->GetTint(), tints.pressed);
    EXPECT_EQ(image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 1}));
    const Vertex& v = image->GetMeshes().front().vertices.front();
    // The vertices carry colour times tint, while GetColor still returns the colour that was set.
    EXPECT_NEAR(v.color.g, 0.4f * tints.pressed.g, 1e-5f);
    engine->PointerUp(0, kInside);
    engine.Frames(12);
    EXPECT_EQ(image->GetTint(), tints.normal);

    button->SetInteractable(false);
    engine.Frames(2);
    EXPECT_NE(image->GetTint(), tints.disabled);  // fading
    engine.Frames(10);
    EXPECT_EQ(image->GetTint(), tints.disabled);
    // Switching the button off leaves the graphic plain; switching it on shows the state.
    button->SetEnabled(false);
    // No frame runs in between, so switching the button off or on has to set the tint at once,
    // without a fade.
    EXPECT_EQ(image->GetTint(), tints.normal);
    button->SetEnabled(true);
    EXPECT_EQ(image->GetTint(), tints.disabled);
}

}  // namespace
