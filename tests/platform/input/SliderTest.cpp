// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using namespace Lexora::Testing;

namespace {

// A 400 x 40 slider in the middle of the screen: x from 340 to 740.
constexpr float kLeft = 340, kWidth = 400, kY = 960;
// Maps a fraction of the track to a screen point without clamping, so a test can aim past an end:
// At(1.4f) is x = 340 + 560 = 900, beyond the right edge at 740.
Vec2 At(float fraction) {
    return {kLeft + kWidth * fraction, kY};
}

class SliderTest : public ::testing::Test {
protected:
    SliderTest() {
        // The slider's own Image catches presses on the track, away from the handle.
        Element* e = engine->Canvas().CreateChild("slider");
        e->SetSizeDelta({kWidth, 40});
        e->AddComponent<Image>();
        Element* fillArea = e->CreateChild("fill_area");
        fillArea->StretchToParent();
        fill = fillArea->CreateChild("fill");
        fill->StretchToParent();
        // The fill covers part of the track, so its image is kept out of pointer hit testing.
        fill->AddComponent<Image>()->SetRaycastTarget(false);
        Element* handleArea = e->CreateChild("handle_area");
        handleArea->StretchToParent();
        handle = handleArea->CreateChild("handle");
        handle->SetSizeDelta({40, 0});
        handle->AddComponent<Image>();
        slider = e->AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        // Every change notification lands in values in order, which lets a test check how many
        // there were as well as the final value.
        slider->OnValueChanged().Add([this](float v) { values.push_back(v); });
    }
    // Presses at the first point, moves through the rest and releases at the last. One point makes
    // a plain click; an empty list is not allowed, because front() and back() need an element.
    void Drag(const std::vector<Vec2>& points) {
        engine->PointerDown(0, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) engine->PointerMove(0, points[i]);
        engine->PointerUp(0, points.back());
    }
    TestEngine engine;
    Element* fill = nullptr;
    Element* handle = nullptr;
    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheSlider) {
    // The last point lies beyond the right end, so its raw 1.4 is clamped to 1. The release at the
    // same point adds no fourth notification.
    Drag({At(0.25f), At(0.75f), At(1.4f)});
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.f}));
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    Drag({At(0.5f)});
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.5f);
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0);
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(handle->AnchorMax().x, 0.5f);
    // Both horizontal anchors sit at the value, so the handle is centred on x = 340 + 200 = 540.
    EXPECT_FLOAT_EQ(handle->Position().x, At(0.5f).x);
}

TEST_F(SliderTest, AReversedSliderFillsFromTheOtherEnd) {
    slider->SetDirection(Slider::Direction::RightToLeft);
    // A quarter of the way from the left is three quarters from the right, so the value is 0.75
    // and the fill spans 0.25 to 1.
    Drag({At(0.25f)});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1);
}

TEST_F(SliderTest, RangeAndWholeNumbers) {
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    // 0.33 of a range of 10 is 3.3, which rounds to 3. The normalized value is taken from the
    // rounded number, hence 0.3 and not 0.33.
    Drag({At(0.33f)});
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.3f);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItUnderThePointer) {
    slider->SetValue(0.5f);
    // Drops the notification from SetValue, so that the final check sees pointer changes alone.
    values.clear();
    // 12 units off centre is still on the 40-wide handle. The slider must remember that offset: a
    // jump to the pointer would give 212 / 400 = 0.53 on the press. Moving 40 units then adds 40 /
    // 400 = 0.1.
    const Vec2 onHandle = At(0.5f) + Vec2{12, 0};
    engine->PointerDown(0, onHandle);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    engine->PointerMove(0, onHandle + Vec2{40, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 0.6f);
    engine->PointerUp(0, onHandle + Vec2{40, 0});
    EXPECT_EQ(values, (std::vector<float>{0.6f}));
}

TEST_F(SliderTest, ALockedSliderIgnoresThePointer) {
    slider->SetInteractable(false);
    Drag({At(0.8f)});
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_TRUE(values.empty());
}

TEST_F(SliderTest, SetValueClampsAndNotifiesOnlyOnChange) {
    slider->SetValue(0.4f);
    slider->SetValue(0.4f);
    // 7 is clamped to 1 before it is stored and reported. The repeated 0.4 above adds no entry,
    // and the silent 0.2 below still moves the fill.
    slider->SetValue(7);
    slider->SetValueWithoutNotify(0.2f);
    EXPECT_EQ(values, (std::vector<float>{0.4f, 1.f}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.2f);
}

TEST(VerticalSlider, BottomToTopFollowsThePointerUpwards) {
    TestEngine engine;
    Element* e = engine->Canvas().CreateChild("slider");
    e->SetSizeDelta({40, 400});  // y from 760 to 1160
    e->AddComponent<Image>();
    Element* fill = e->CreateChild("fill");
    fill->StretchToParent();
    auto* slider = e->AddComponent<Slider>();
    slider->SetDirection(Slider::Direction::BottomToTop);
    slider->SetFillRect(fill);
    // y grows upwards here: 860 is 100 above the bottom edge at 760, and 100 / 400 = 0.25. The
    // fill follows on y alone and keeps its full width.
    engine->PointerDown(0, {540, 860});
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().y, 0.25f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1);
    engine->PointerUp(0, {540, 860});
}

}  // namespace
