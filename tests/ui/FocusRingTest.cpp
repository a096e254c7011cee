// SPDX-License-Identifier: GPL-3.0-or-later
// The focus ring over a small screen of buttons and a slider, with and without an overlay
// that owns the input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/ModalScope.h"
#include "platform/Slider.h"
#include "support/TestEngine.h"
#include "ui/FocusRing.h"

namespace Lexora {
namespace {

using Platform::Element;
using Platform::Key;
using Platform::Vec2;

// Drives the focus ring with key presses over controls placed at known positions. The scene puts
// the ring on the canvas, builds controls on request and notes each button's name when it is
// clicked. A test presses keys, lets a frame pass and compares the name of the focused control, or
// the list of clicks, with what the layout calls for.
struct RingScene {
    Testing::TestEngine t;
    FocusRing* ring = nullptr;
    std::vector<std::string> clicks;

    RingScene() {
        ring = t->Canvas().CreateChild("Ring")->AddComponent<FocusRing>();
        t.Frames(1);
    }
    Element* Control(Element& parent, const std::string& name, Vec2 at) {
        Element* e = parent.CreateChild(name);
        e->SetAnchoredPosition(at);
        e->SetSizeDelta({200, 100});
        e->AddComponent<Platform::Image>()->SetRaycastTarget(true);
        return e;
    }
    Platform::Button* AddButton(Element& parent, const std::string& name, Vec2 at) {
        auto* button = Control(parent, name, at)->AddComponent<Platform::Button>();
        // The name is captured by copy, because the handler outlives this call.
        button->OnClick().Add([this, name] { clicks.push_back(name); });
        return button;
    }
    // The frame after the key lets the ring settle before the focus is read.
    void Press(Key key, bool shift = false) {
        t->KeyPress({key, 0, shift});
        t.Frames(1);
    }
    // An empty string stands for no focus.
    std::string Focused() {
        const Platform::Component* c = ring->Focused();
        return c ? c->GetElement()->Name() : "";
    }
};

TEST(FocusRing, TabFollowsReadingOrderArrowsGoTheirWayAndEnterPresses) {
    RingScene s;
    Element& canvas = s.t->Canvas();
    // Added first but placed lowest, so the Tab order below has to come from position and not from
    // creation order. Larger y values are higher on the screen.
    s.AddButton(canvas, "bottom", {0, -400});
    s.AddButton(canvas, "topRight", {250, 400});
    s.AddButton(canvas, "topLeft", {-250, 400});
    auto* hidden = s.AddButton(canvas, "inactive", {0, 0});
    hidden->GetElement()->SetActive(false);
    s.t.Frames(1);
    EXPECT_EQ(s.Focused(), "") << "no ring before a key asks for it";
    // Three active buttons and four presses: the last one wraps round to the start, and the
    // inactive button is passed over.
    const std::vector<std::string> order = {"topLeft", "topRight", "bottom", "topLeft"};
    for (const std::string& expected : order) {
        s.Press(Key::Tab);
        EXPECT_EQ(s.Focused(), expected);
    }
    s.Press(Key::Tab, /*shift=*/true);
    EXPECT_EQ(s.Focused(), "bottom");
    s.Press(Key::Up);
    // The upper buttons lie 250 to the left and right of the lower one, equally far away, so
    // either is accepted.
    EXPECT_TRUE(s.Focused() == "topLeft" || s.Focused() == "topRight");
    s.Press(Key::Right);
    // Holds from both starting points: from topLeft the focus moves over, and from topRight there
    // is nothing further right.
    EXPECT_EQ(s.Focused(), "topRight");
    s.Press(Key::Enter);
    s.t->KeyPress({Key::Character, U' '});
    // One click came from Enter and one from the space bar.
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"topRight", "topRight"}));
    // Typing a letter hands Enter back to whatever takes words.
    s.t->KeyPress({Key::Character, U'a'});
    s.t.Frames(1);
    EXPECT_EQ(s.Focused(), "");
    s.Press(Key::Enter);
    // Still two: with the focus gone, Enter no longer presses the button.
    EXPECT_EQ(s.clicks.size(), 2u);
}

TEST(FocusRing, AnOverlayKeepsTheFocusToItsOwnControlsAndASliderMovesWithTheArrows) {
    RingScene s;
    s.AddButton(s.t->Canvas(), "underneath", {0, -600});
    Element* overlay = s.t->Canvas().CreateChild("Overlay");
    overlay->StretchToParent();
    overlay->AddComponent<Platform::ModalScope>();
    s.AddButton(*overlay, "ok", {0, -200});
    Element* track = s.Control(*overlay, "volume", {0, 200});
    auto* slider = track->AddComponent<Platform::Slider>();
    slider->SetRange(0, 100);
    slider->SetValue(50);
    s.t.Frames(1);
    // Four presses over two controls go round more than once, so a focus that slipped out to the
    // button underneath would be seen.
    for (int i = 0; i < 4; ++i) {
        s.Press(Key::Tab);
        EXPECT_TRUE(s.Focused() == "ok" || s.Focused() == "volume") << s.Focused();
    }
    while (s.Focused() != "volume") s.Press(Key::Tab);
    s.Press(Key::Right);
    // One press moves the slider by 5, from 50 to 55; the two presses to the left then bring it to
    // 45.
    EXPECT_FLOAT_EQ(slider->Value(), 55);
    s.Press(Key::Left);
    s.Press(Key::Left);
    EXPECT_FLOAT_EQ(slider->Value(), 45);
    EXPECT_EQ(s.Focused(), "volume") << "Left and Right move the slider, not the focus";
    // Up and Down still move the focus away from a slider, here from y = 200 to the button at
    // -200.
    s.Press(Key::Down);
    EXPECT_EQ(s.Focused(), "ok");
    // The overlay gone, the screen's button can take the focus again.
    overlay->Destroy();
    s.t.Frames(1);
    s.Press(Key::Tab);
    EXPECT_EQ(s.Focused(), "underneath");
}

}  // namespace
}  // namespace Lexora
