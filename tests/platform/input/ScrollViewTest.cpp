// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll view over a list of twenty buttons: drags with their elastic ends and flings,
// the wheel, a press that becomes a drag clicking nothing, and the clipping of drawing and
// presses to the viewport.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/DrawList.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/ScrollView.h"
#include "platform/headless/HeadlessApp.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using namespace Lexora::Testing;

namespace {

// Moves twenty stacked buttons through a scroll view by pointer, wheel and direct offset, then
// reads back offset, velocity and clicks. The content is 2000 high and 800 of it shows, so resting
// offsets run from 0 to 1200, and each button adds its index to clicked. Drag runs a frame after
// every move so that time passes and a fling can build up speed; other tests move the pointer
// without any frame in between. The last test draws a clipped image and checks real pixels.
constexpr Vec2 kCentre{540, 960};  // the 600 x 800 viewport sits in the middle of the screen
constexpr float kItem = 100;
constexpr int kItems = 20;

class ScrollViewTest : public ::testing::Test {
protected:
    ScrollViewTest() {
        viewport = engine->Canvas().CreateChild("viewport");
        viewport->SetSizeDelta({600, 800});
        viewport->AddComponent<Image>()->SetColor(Color::White().WithAlpha(0));
        viewport->AddComponent<RectClip>();
        view = viewport->AddComponent<ScrollView>();
        content = viewport->CreateChild("content");
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        content->SetSizeDelta({0, kItem * kItems});
        for (int i = 0; i < kItems; ++i) {
            Element* item = content->CreateChild("item" + std::to_string(i));
            item->SetAnchors({0.5f, 1}, {0.5f, 1});
            // Places the item's middle below the content's top edge: -50 for item 0 and -950 for
            // item 9.
            item->SetAnchoredPosition({0, -kItem / 2 - kItem * static_cast<float>(i)});
            item->SetSizeDelta({500, kItem - 10});
            item->AddComponent<Image>();
            // The index is captured by value, so each button reports its own number after the loop
            // has ended.
            item->AddComponent<Button>()->OnClick().Add([this, i] { clicked.push_back(i); });
        }
        view->content = content;
        engine.Frames(1);
    }

    /// Screen point of the middle of an item as it is now.
    Vec2 ItemAt(int i) { return content->GetChild(static_cast<std::size_t>(i))->Position().XY(); }
    bool Pressed(int i) {
        const Button* button =
            content->GetChild(static_cast<std::size_t>(i))->GetComponent<Button>();
        return button && button->IsPressed();
    }
    /// A drag in steps of one frame each, released without a pause.
    void Drag(Vec2 from, Vec2 by, int steps) {
        engine->PointerDown(0, from);
        engine.Frames(1);
        for (int s = 1; s <= steps; ++s) {
            // Every point is worked out from the start, so rounding does not add up and the last
            // move lands exactly on from + by.
            engine->PointerMove(0, from + by * (static_cast<float>(s) / steps));
            engine.Frames(1);
        }
        engine->PointerUp(0, from + by);
    }
    float Offset() { return view->ScrollOffset().y; }

    TestEngine engine;
    Element* viewport = nullptr;
    Element* content = nullptr;
    ScrollView* view = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, ADragMovesTheContentWithThePointerAndAFlingCarriesOn) {
    EXPECT_FLOAT_EQ(view->MaxScrollOffset().y, kItem * kItems - 800);
    Drag(kCentre + Vec2{0, -200}, {0, 300}, 10);
    // The offset matches the pointer's full way, so the stretch before the drag was recognised is
    // not lost.
    EXPECT_NEAR(Offset(), 300, 0.5f);
    EXPECT_GT(view->Velocity().y, 500);
    EXPECT_TRUE(clicked.empty()) << "the drag began on a button and clicked nothing";
    EXPECT_FALSE(Pressed(1));
    engine.Frames(20);
    const float carried = Offset();
    // At least 50 units beyond the point of release, which only the fling can have added.
    EXPECT_GT(carried, 350);
    engine.Frames(300);
    EXPECT_FLOAT_EQ(view->Velocity().y, 0);
    EXPECT_GE(Offset(), carried);
    EXPECT_LE(Offset(), view->MaxScrollOffset().y + 0.5f);
}

TEST_F(ScrollViewTest, PastAnEndTheContentFollowsWithResistanceAndSpringsBack) {
    engine->PointerDown(0, kCentre);
    engine->PointerMove(0, kCentre + Vec2{0, -20});
    engine->PointerMove(0, kCentre + Vec2{0, -300});
    EXPECT_LT(Offset(), 0);
    // The pointer went 300 past the start, and at least 50 of that must be held back.
    EXPECT_GT(Offset(), -300 + 50) << "an elastic end gives less than the pointer's way";
    engine.Frames(5);
    engine->PointerUp(0, kCentre + Vec2{0, -300});
    engine.Frames(60);
    EXPECT_NEAR(Offset(), 0, 0.5f);

    // Far beyond the content, so the setter has to hold it at 1200.
    view->SetScrollOffset({0, 1e6f});
    EXPECT_FLOAT_EQ(Offset(), view->MaxScrollOffset().y);
    Drag(kCentre, {0, 250}, 5);
    EXPECT_GT(Offset(), view->MaxScrollOffset().y);
    engine.Frames(90);
    EXPECT_NEAR(Offset(), view->MaxScrollOffset().y, 0.5f);
}

TEST_F(ScrollViewTest, AClickStaysAClickUnlessItTravelsPastTheThreshold) {
    const Vec2 first = ItemAt(0);
    // Stops 4 units short of the threshold, so the gesture remains a click.
    Drag(first, {0, view->dragThreshold - 4}, 2);
    engine.Frames(1);
    // The braces make a vector with one element, index 0, not an empty one.
    EXPECT_EQ(clicked, std::vector<int>{0});
    EXPECT_FLOAT_EQ(Offset(), 0);
    engine->PointerDown(0, ItemAt(1));
    EXPECT_TRUE(Pressed(1));
    engine->PointerMove(0, ItemAt(1) + Vec2{0, view->dragThreshold + 20});
    // Crossing the threshold takes the press away from the button at once, without waiting for a
    // frame.
    EXPECT_FALSE(Pressed(1));
    // Releases over the button at its present place. Coming back does not restore the click once
    // the press has become a drag.
    engine->PointerUp(0, ItemAt(1));
    EXPECT_EQ(clicked, std::vector<int>{0});
}

TEST_F(ScrollViewTest, TheWheelScrollsByStepsWithinTheEnds) {
    engine->Scroll(kCentre, {0, -1});
    EXPECT_FLOAT_EQ(Offset(), view->wheelStep);
    // Two steps back from an offset of one step would go below 0, so the offset is held there.
    engine->Scroll(kCentre, {0, 2});
    EXPECT_FLOAT_EQ(Offset(), 0);
    engine->Scroll(kCentre, {0, -100});
    EXPECT_FLOAT_EQ(Offset(), view->MaxScrollOffset().y);
    // Outside the viewport the wheel reaches nothing of it.
    engine->Scroll({100, 100}, {0, 5});
    // From the end, five steps up would have lowered the offset if the view had received them.
    EXPECT_FLOAT_EQ(Offset(), view->MaxScrollOffset().y);
}

TEST_F(ScrollViewTest, ItemsOutsideTheViewportAreNeitherDrawnThereNorPressed) {
    // Item 9 lies below the viewport's lower edge (960 - 400 = 560).
    const Vec2 hidden = ItemAt(9);
    // Item 9's middle is at 1360 - 950 = 410. The check guards the premise, since a visible item
    // would make the rest meaningless.
    ASSERT_LT(hidden.y, 560);
    engine->PointerDown(0, hidden);
    engine->PointerUp(0, hidden);
    EXPECT_TRUE(clicked.empty());

    DrawList list;
    BuildDrawList(*engine, list);
    // Clips and batches run in parallel, one clip entry for each batch.
    ASSERT_EQ(list.clips.size(), list.batches.size());
    bool clippedToViewport = false;
    for (const auto& clip : list.clips)
        if (clip.on) {
            // The lower-left corner is (540 - 300, 960 - 400), followed by the viewport's size.
            EXPECT_EQ(clip.rect, (Rect{240, 560, 600, 800}));
            clippedToViewport = true;
        }
    // Without the flag, a list in which no batch is clipped would pass the loop.
    EXPECT_TRUE(clippedToViewport);
}

TEST(RectClipRenderTest, TheRendererDrawsNothingOutsideTheClip) {
    Headless::HeadlessOptions options;
    options.fonts = false;
    Headless::HeadlessApp app(options);
    Element* clip = app.GetEngine().Canvas().CreateChild("clip");
    clip->SetSizeDelta({200, 200});
    clip->AddComponent<RectClip>();
    Element* big = clip->CreateChild("big");
    big->SetSizeDelta({800, 800});
    big->AddComponent<Image>()->SetColor(Color::Hex(0xFF0000));
    app.Step(1);
    // The clip reaches 100 units from the centre, so 90 is inside and 110 just outside, while the
    // image itself extends to 400 and would colour both points.
    const auto inside = app.PixelAt(kCentre + Vec2{90, 90});
    const auto outside = app.PixelAt(kCentre + Vec2{110, 0});
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(outside.r, 0);
}

}  // namespace
