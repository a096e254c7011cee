// SPDX-License-Identifier: GPL-3.0-or-later
// The recycled list inside a scroll view: it stacks its items exactly as a vertical layout
// group would, keeps elements only for the items near the viewport however long the list is
// (through wheel steps, drags, flings and elastic ends, with no gap on screen), and tells a
// refresh in place from a new list.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/ContentSizeFitter.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/LayoutElement.h"
#include "platform/RecyclingList.h"
#include "platform/ScrollView.h"
#include "platform/VerticalLayoutGroup.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using namespace Lexora::Testing;

namespace {

// Scrolls a list of unevenly tall items and checks which of them have elements and where these
// sit. The list calls back into the fixture: Bind supplies an element for an index, from the idle
// pool or newly made, and Release puts it back. Both record what they did in shows and calls,
// which the tests compare with what the list itself reports. ExpectNoGap is the common check after
// a scroll, whether the offset was set directly or came from the wheel, a drag or a fling.
constexpr Vec2 kCentre{540, 960};  // the 600 x 800 viewport sits in the middle of the screen
constexpr float kViewHeight = 800;
// All three differ, so using one in place of another changes the positions or the total height.
constexpr float kPaddingTop = 20, kPaddingBottom = 30, kSpacing = 40;

/// Uneven heights, so a placement that assumed equal items would show.
std::vector<float> Heights(int n) {
    std::vector<float> h;
    // Heights repeat as 60, 95, 130, 165 and 200, which makes 650 for every five items.
    for (int i = 0; i < n; ++i) h.push_back(60 + 35 * static_cast<float>(i % 5));
    return h;
}

class RecyclingListTest : public ::testing::Test {
protected:
    RecyclingListTest() {
        viewport = engine->Canvas().CreateChild("viewport");
        viewport->SetSizeDelta({600, kViewHeight});
        // A fully transparent graphic gives the viewport something to hit between the items
        // without showing anything.
        viewport->AddComponent<Image>()->SetColor(Color::White().WithAlpha(0));
        viewport->AddComponent<RectClip>();
        view = viewport->AddComponent<ScrollView>();
        content = TopContent("content");
        view->content = content;
        list = viewport->AddComponent<RecyclingList>();
        list->paddingTop = kPaddingTop;
        list->paddingBottom = kPaddingBottom;
        list->spacing = kSpacing;
        list->margin = 100;
        list->bind = [this](int index, Element* current) { return Bind(index, current); };
        list->release = [this](int index, Element& element) { Release(index, element); };
        // Lies outside the viewport, so parked elements are not among the content's children,
        // which the tests check and count.
        spare = engine->Canvas().CreateChild("spare");
        engine.Frames(1);
    }

    // Stretched across the viewport's top edge with its pivot there, so a growing height extends
    // downwards and the top stays in place. The height starts at 0 and is left to the list or the
    // size fitter.
    Element* TopContent(const char* name) {
        Element* e = viewport->CreateChild(name);
        e->SetAnchors({0, 1}, {1, 1});
        e->SetPivot({0.5f, 1});
        e->SetAnchoredPosition({0, 0});
        e->SetSizeDelta({0, 0});
        return e;
    }

    /// A small pool: released elements are taken again before a new one is made.
    Element* Bind(int index, Element* current) {
        Element* e = current;
        if (!e && !idle.empty()) {
            e = idle.back();
            idle.pop_back();
            e->SetParent(content, false);
            e->SetActive(true);
        } else if (!e) {
            e = content->CreateChild("item");
            // The height of 10 is a placeholder; the tests expect the list to give the element its
            // item's height.
            e->SetSizeDelta({500, 10});
            e->AddComponent<Image>();
            ++created;
        }
        // The word depends on whether the list passed in a current element. One taken from the
        // pool is therefore logged as a bind, just like a new one.
        calls.push_back((current ? "refresh " : "bind ") + std::to_string(index));
        shows[e] = index;
        return e;
    }
    void Release(int index, Element& e) {
        calls.push_back("release " + std::to_string(index));
        // The list must hand an element back under the same index it was bound to.
        EXPECT_EQ(shows[&e], index);
        shows.erase(&e);
        e.SetActive(false);
        // Moving the element out of the content matters as much as hiding it, since ExpectNoGap
        // requires every child of the content to be active and bound.
        e.SetParent(spare, false);
        idle.push_back(&e);
    }

    float Offset() const { return view->ScrollOffset().y; }
    /// Every item that shows any part inside the viewport has an element, at its place on
    /// screen; the bound elements are the content's children in item order.
    void ExpectNoGap() {
        const float viewTop = kCentre.y + kViewHeight / 2;
        int visible = 0;
        for (int i = 0; i < list->ItemCount(); ++i) {
            // Measured downwards from the viewport's top edge, so an item scrolled past that edge
            // has a negative top.
            const float top = list->ItemTop(i) - Offset();
            // Items that merely touch an edge are skipped. An item with top 20 and height 60 ends
            // exactly at the edge at offset 80 and needs no element.
            if (top >= kViewHeight || top + list->ItemHeight(i) <= 0) continue;
            ++visible;
            const Element* e = list->BoundElement(i);
            // A fatal check here leaves this helper only; the calling test carries on.
            ASSERT_NE(e, nullptr) << "item " << i << " at offset " << Offset();
            EXPECT_EQ(shows[e], i);
            // Position is the element's middle and y grows upwards. The viewport's top is at 1360,
            // so an item 60 high with its top 20 below that has its middle at 1360 - 20 - 30 =
            // 1310.
            EXPECT_NEAR(e->Position().y, viewTop - top - list->ItemHeight(i) / 2, 0.01f) << i;
        }
        // Without this, a list that shows nothing at all would pass.
        EXPECT_GT(visible, 0);
        int previous = -1;
        for (const auto& child : content->Children()) {
            ASSERT_TRUE(child->ActiveSelf());
            // Strictly rising indexes also rule out two elements for one item.
            EXPECT_GT(shows[child.get()], previous);
            previous = shows[child.get()];
        }
    }

    TestEngine engine;
    Element* viewport = nullptr;
    Element* content = nullptr;
    Element* spare = nullptr;
    ScrollView* view = nullptr;
    RecyclingList* list = nullptr;
    std::vector<Element*> idle;
    std::map<const Element*, int> shows;
    std::vector<std::string> calls;
    // Counts the elements made over the whole test, across several lists, and never goes down.
    int created = 0;
};

TEST_F(RecyclingListTest, ItemsSitWhereAVerticalLayoutGroupWouldPutThemAtEveryOffset) {
    const std::vector<float> heights = Heights(40);
    // The same items laid out by a group, side by side with the list and never scrolled.
    Element* reference = TopContent("reference");
    auto* group = reference->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(kSpacing);
    group->SetPadding({0, 0, kPaddingTop, kPaddingBottom});
    group->SetChildAlignment(TextAnchor::UpperCenter);
    // The group sets heights but leaves widths alone, so the preferred heights below replace the
    // 10 while the width stays 500.
    group->SetChildControlSize(false, true);
    reference->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Element*> laid;
    for (float h : heights) {
        Element* e = reference->CreateChild("laid");
        e->SetSizeDelta({500, 10});
        e->AddComponent<LayoutElement>()->SetPreferredSize({500, h});
        laid.push_back(e);
    }
    list->Show(heights);
    engine.Frames(1);
    EXPECT_EQ(content->Height(), reference->Height());
    EXPECT_EQ(view->MaxScrollOffset().y, reference->Height() - kViewHeight);

    // Items take 5200, spacing 39 * 40 = 1560 and padding 50, so the content is 6810 high. The
    // last offset is therefore held at 6010, the end, and the others lie in between.
    for (float offset : {0.f, 333.f, 1700.f, 1e6f}) {
        SCOPED_TRACE(offset);
        view->SetScrollOffset({0, offset});
        engine.Frames(1);
        ASSERT_GT(list->BoundCount(), 0);
        for (int i = list->FirstBound(); i < list->FirstBound() + list->BoundCount(); ++i) {
            const Element& e = *list->BoundElement(i);
            const Element& expected = *laid[static_cast<std::size_t>(i)];
            EXPECT_EQ(e.GetRect().height, expected.GetRect().height) << i;
            // Local positions are relative to each element's own parent, so scrolling the content
            // does not disturb the comparison.
            EXPECT_EQ(e.LocalPosition(), expected.LocalPosition()) << i;
        }
        ExpectNoGap();
    }
    EXPECT_EQ(list->FirstBound() + list->BoundCount(), 40) << "the end shows the last item";
}

TEST_F(RecyclingListTest, ALongListKeepsAsFewElementsAsAShortOneThroughWheelDragAndFling) {
    // At most (view + both margins) / shortest item + the two items cut by the edges.
    const int most = static_cast<int>((kViewHeight + 2 * list->margin) / 60) + 2;
    for (int n : {20, 2000}) {
        SCOPED_TRACE(n);
        list->Show(Heights(n));
        view->SetScrollOffset({0, 0});
        // Wheel steps stop exactly at the maximum offset, which ends the loop.
        for (int step = 0; Offset() < view->MaxScrollOffset().y; ++step) {
            engine->Scroll(kCentre, {0, -1});
            ASSERT_LE(list->BoundCount(), most);
            if (step % 50 == 0) ExpectNoGap();
        }
        ExpectNoGap();
        EXPECT_EQ(list->FirstBound() + list->BoundCount(), n);
        // The count carries over from the list of 20, so the list of 2000 has to manage within the
        // same limit.
        EXPECT_LE(created, most) << "released elements are taken again";

        // Back up with quick drags: the flings run on for frames after each release.
        for (int fling = 0; fling < 4; ++fling) {
            engine->PointerDown(0, kCentre);
            engine.Frames(1);
            for (int s = 1; s <= 4; ++s) {
                // Moving the pointer down pulls the content down and lowers the offset, by 90
                // units a frame.
                engine->PointerMove(0, kCentre + Vec2{0, -90.f * static_cast<float>(s)});
                engine.Frames(1);
            }
            engine->PointerUp(0, kCentre + Vec2{0, -360});
            for (int f = 0; f < 40; ++f) {
                engine.Frames(1);
                ASSERT_LE(list->BoundCount(), most);
                ExpectNoGap();
            }
        }
        EXPECT_LE(created, most);
    }
}

TEST_F(RecyclingListTest, PastEitherEndTheElasticContentKeepsItsEndItemsShown) {
    list->Show(Heights(200));
    engine->PointerDown(0, kCentre);
    engine->PointerMove(0, kCentre + Vec2{0, -20});
    // At offset 0 a downward pull goes past the start, which makes the offset negative.
    engine->PointerMove(0, kCentre + Vec2{0, -400});
    ASSERT_LT(Offset(), 0);
    ExpectNoGap();
    EXPECT_EQ(list->FirstBound(), 0);
    engine->PointerUp(0, kCentre + Vec2{0, -400});
    engine.Frames(60);
    EXPECT_NEAR(Offset(), 0, 0.5f);

    view->SetScrollOffset({0, 1e6f});
    engine->PointerDown(0, kCentre);
    engine->PointerMove(0, kCentre + Vec2{0, 20});
    engine->PointerMove(0, kCentre + Vec2{0, 400});
    ASSERT_GT(Offset(), view->MaxScrollOffset().y);
    ExpectNoGap();
    EXPECT_EQ(list->FirstBound() + list->BoundCount(), 200);
    engine->PointerUp(0, kCentre + Vec2{0, 400});
    engine.Frames(60);
    ExpectNoGap();
}

TEST_F(RecyclingListTest, TheSameHeightsRefreshInPlaceAndOtherHeightsStartAfresh) {
    list->Show(Heights(30));
    const int shown = list->BoundCount();
    ASSERT_GT(shown, 2);
    std::vector<Element*> before;
    for (int i = 0; i < shown; ++i) before.push_back(list->BoundElement(i));

    calls.clear();
    list->Show(Heights(30));
    std::vector<std::string> refreshed;
    for (int i = 0; i < shown; ++i) refreshed.push_back("refresh " + std::to_string(i));
    // Exactly one refresh for each shown item, in order, with no release or bind among them.
    EXPECT_EQ(calls, refreshed);
    for (int i = 0; i < shown; ++i) EXPECT_EQ(list->BoundElement(i), before[std::size_t(i)]);

    // A list of other heights: nothing of the old one is kept, and the content follows.
    calls.clear();
    std::vector<float> taller(30, 300);
    list->Show(taller);
    EXPECT_EQ(calls.front(), "release 0");
    // All old elements are released before the first bind, so the calls up to this index are
    // releases.
    EXPECT_EQ(calls[std::size_t(shown)], "bind 0");
    // That is 20 + 9000 + 1160 + 30 = 10210.
    EXPECT_EQ(content->Height(), kPaddingTop + 30 * 300 + 29 * kSpacing + kPaddingBottom);
    ExpectNoGap();

    calls.clear();
    list->Clear();
    EXPECT_EQ(list->BoundCount(), 0);
    EXPECT_EQ(content->ChildCount(), 0u);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    for (const std::string& call : calls) EXPECT_EQ(call.rfind("release ", 0), 0u) << call;
}

TEST_F(RecyclingListTest, AShorterListShownWhileScrolledFarSpringsBackToItsLastItems) {
    list->Show(Heights(500));
    view->SetScrollOffset({0, 1e6f});
    // The long list ends at offset 84210. The short one is 1945 high and ends at 1145, which is
    // where the view has to come to rest.
    list->Show(Heights(12));
    engine.Frames(90);
    EXPECT_NEAR(Offset(), view->MaxScrollOffset().y, 0.5f);
    ExpectNoGap();
    EXPECT_EQ(list->FirstBound() + list->BoundCount(), 12);
}

}  // namespace
