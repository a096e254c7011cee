// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/Component.h"
#include "platform/Element.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using Lexora::Testing::TestEngine;

namespace {

// Checks how an Element derives its rectangle and position from anchors, pivot and parent, how
// reparenting and rotation change its coordinates, and when a Component's hooks run. Recorder
// turns each hook into a word in a vector owned by the test, so the order of calls can be compared
// as a list. It holds only a raw pointer, so the vector must be declared before the engine and
// outlive it. Some hooks run inside the call that causes them, others wait for engine.Frames; the
// tests rely on the difference.
struct Recorder : Component {
    std::vector<std::string>* events;
    explicit Recorder(std::vector<std::string>* out) : events(out) {}
    void Awake() override { events->push_back("awake"); }
    void OnEnable() override { events->push_back("enable"); }
    void OnDisable() override { events->push_back("disable"); }
    void Start() override { events->push_back("start"); }
    void Update() override { events->push_back("update"); }
    void OnDestroy() override { events->push_back("destroy"); }
    void OnSizeChanged() override { events->push_back("size"); }
};

::testing::AssertionResult Near(Vec2 a, Vec2 b) {
    // Allows 0.001 on each axis for float rounding in the transforms. A NaN coordinate fails both
    // comparisons and so counts as a mismatch.
    if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

TEST(Canvas, WorldCoordinatesArePixelsWithTheReferenceFittedInside) {
    TestEngine engine({.screenSize = {540, 960}});
    // 540 / 1080 and 960 / 1920 both give 0.5. The canvas rectangle stays in reference units, so
    // its size below is still 1080 by 1920.
    EXPECT_FLOAT_EQ(engine->ScaleFactor(), 0.5f);
    Element& canvas = engine->Canvas();
    EXPECT_TRUE(Near(canvas.GetRect().size(), {1080, 1920}));
    Element* child = canvas.CreateChild("child");
    child->SetAnchors({0, 0}, {0, 0});
    child->SetPivot({0, 0});
    child->SetAnchoredPosition({100, 200});
    // With anchors and pivot at the bottom-left corner, (100, 200) reference units from that
    // corner become (50, 100) pixels at a scale of 0.5.
    EXPECT_TRUE(Near(child->Position().XY(), {50, 100}));
    EXPECT_TRUE(Near(child->WorldToLocal({50, 100}), {0, 0}));
}

// The expected rectangle is x, y, width, height measured from the element's own pivot; the
// expected position is that pivot measured from the parent's pivot.
struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedRect;
    Vec2 expectedLocalPosition;
};

class RectTransformCases : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectTransformCases, RectAndPositionFollowTheParent) {
    const RectCase& c = GetParam();
    Element parent("parent");
    parent.SetSizeDelta({400, 200});  // pivot at the centre: rect (-200,-100)..(200,100)
    Element* e = parent.CreateChild("e");
    e->SetAnchors(c.anchorMin, c.anchorMax);
    e->SetPivot(c.pivot);
    e->SetAnchoredPosition(c.anchoredPosition);
    e->SetSizeDelta(c.sizeDelta);
    EXPECT_EQ(e->GetRect(), c.expectedRect) << c.name;
    EXPECT_TRUE(Near(e->LocalPosition(), c.expectedLocalPosition)) << c.name;
}

// Size is the parent's size times the anchor span, plus sizeDelta: "stretched" is 400 * 1 - 20 =
// 380 wide and 200 * 1 - 10 = 190 high. Position starts at the anchor point: in "bottom-left
// pivot" that is (-200, -100), and adding (5, 5) gives (-195, -95). In "top stretch" the anchor
// lies at y = 100, so -4 gives 96, and the pivot on the top edge puts the whole height of 40 below
// it.
INSTANTIATE_TEST_SUITE_P(Element, RectTransformCases,
                         ::testing::Values(RectCase{"centred",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {10, 20},
                                                    {50, 30},
                                                    {-25, -15, 50, 30},
                                                    {10, 20}},
                                           RectCase{"stretched",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {-20, -10},
                                                    {-190, -95, 380, 190},
                                                    {0, 0}},
                                           RectCase{"bottom-left pivot",
                                                    {0, 0},
                                                    {0, 0},
                                                    {0, 0},
                                                    {5, 5},
                                                    {10, 10},
                                                    {0, 0, 10, 10},
                                                    {-195, -95}},
                                           RectCase{"top stretch",
                                                    {0, 1},
                                                    {1, 1},
                                                    {0.5f, 1},
                                                    {0, -4},
                                                    {0, 40},
                                                    {-200, -40, 400, 40},
                                                    {0, 96}}),
                         [](const auto& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "bottom-left pivot" becomes "bottom_left_pivot". The cast
                             // is needed because isalnum is undefined for negative char values.
                             std::string n = param.param.name;
                             for (auto& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(Element, OffsetsMoveTheCornersOfAStretchedElement) {
    Element parent("parent");
    parent.SetSizeDelta({1080, 1920});
    Element* e = parent.CreateChild("e");
    e->StretchToParent();
    // Only the top-right corner moves: the top edge comes down by 80, leaving 1920 - 80 = 1840.
    // The centred pivot follows by half of that, hence -40 in the local position.
    e->SetOffsetMax({0, -80});
    EXPECT_EQ(e->GetRect().height, 1840);
    EXPECT_TRUE(Near(e->OffsetMax(), {0, -80}));
    EXPECT_TRUE(Near(e->OffsetMin(), {0, 0}));
    EXPECT_TRUE(Near(e->LocalPosition(), {0, -40}));
}

TEST(Element, SetParentKeepsWorldPlacementOrLocalValues) {
    TestEngine engine;
    Element* a = engine->Canvas().CreateChild("a");
    a->SetAnchoredPosition({100, 0});
    a->SetLocalScale({2, 2, 1});
    Element* b = engine->Canvas().CreateChild("b");
    b->SetAnchoredPosition({-50, 30});
    // Must be read before SetParent, since it is the placement the move has to preserve.
    const Vec2 worldBefore = b->Position().XY();
    b->SetParent(a, true);
    EXPECT_TRUE(Near(b->Position().XY(), worldBefore));
    // The new parent is scaled by 2, so the child's own scale drops to 1 / 2 to keep its size in
    // the world.
    EXPECT_FLOAT_EQ(b->LocalScale().x, 0.5f);
    EXPECT_EQ(a->GetChild(0), b);

    Element* c = engine->Canvas().CreateChild("c");
    c->SetAnchoredPosition({7, 8});
    // With false the local values are carried over untouched, so the element may jump on screen.
    // It lands at index 1 because b is already the first child.
    c->SetParent(a, false);
    EXPECT_TRUE(Near(c->AnchoredPosition(), {7, 8}));
    EXPECT_EQ(c->GetSiblingIndex(), 1);
}

TEST(Element, RotationAndScaleMapLocalPointsToTheScreen) {
    TestEngine engine;
    Element* e = engine->Canvas().CreateChild("e");
    e->SetLocalEulerAngles({0, 0, 90});
    // Taking the pivot's world position away leaves only the turned offset, wherever the canvas
    // places the element.
    const Vec2 origin = e->LocalToWorld({0, 0});
    EXPECT_TRUE(Near(e->LocalToWorld({10, 0}) - origin, {0, 10}));  // counter-clockwise
    EXPECT_TRUE(Near(e->WorldToLocal(origin + Vec2{0, 10}), {10, 0}));
}

TEST(Component, LifecycleRunsInOrderAndDestroyIsDeferred) {
    std::vector<std::string> events;  // outlives the engine, which runs hooks as it goes
    TestEngine engine;
    Element* e = engine->Canvas().CreateChild("e");
    auto* rec = e->AddComponent<Recorder>(&events);
    engine.Frames(2);
    // Start runs once, ahead of the first update; the two frames account for the two updates.
    EXPECT_EQ(events, (std::vector<std::string>{"awake", "enable", "start", "update", "update"}));

    events.clear();
    e->Destroy();
    EXPECT_TRUE(e->IsDestroyRequested());
    EXPECT_EQ(engine->Canvas().ChildCount(), 1u);  // still attached this frame
    // Taken while the component still exists. After the next frame rec dangles, and only the Ref
    // can be asked whether its target is gone.
    Ref<Recorder> ref(rec);
    engine.Frames(1);
    // There is no "update" here: the frame that carries out the destruction does not update the
    // component first.
    EXPECT_EQ(events, (std::vector<std::string>{"disable", "destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine->Canvas().ChildCount(), 0u);
}

TEST(Component, InactiveElementsWakeLateAndDoNotUpdate) {
    std::vector<std::string> events;  // outlives the engine, which runs hooks as it goes
    TestEngine engine;
    Element* parent = engine->Canvas().CreateChild("p");
    // The parent is switched off before the component is added, so even Awake is held back,
    // although e itself was never deactivated.
    parent->SetActive(false);
    Element* e = parent->CreateChild("e");
    e->AddComponent<Recorder>(&events);
    engine.Frames(1);
    EXPECT_TRUE(events.empty());
    parent->SetActive(true);
    engine.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"awake", "enable", "start", "update"}));
    events.clear();
    parent->SetActive(false);
    // No frame runs in between: SetActive(false) calls OnDisable on components further down before
    // it returns.
    EXPECT_EQ(events, (std::vector<std::string>{"disable"}));
}

TEST(Component, SizeChangedReachesStretchedChildren) {
    std::vector<std::string> parentEvents, childEvents, fixedEvents;
    TestEngine engine;
    Element* p = engine->Canvas().CreateChild("p");
    p->AddComponent<Recorder>(&parentEvents);
    Element* c = p->CreateChild("c");
    c->StretchToParent();
    c->AddComponent<Recorder>(&childEvents);
    Element* fixed = p->CreateChild("fixed");
    fixed->AddComponent<Recorder>(&fixedEvents);
    // Adding components and stretching the child may already have recorded hooks; clearing leaves
    // only what the resize causes.
    parentEvents.clear();
    childEvents.clear();
    fixedEvents.clear();
    // The hooks arrive within this call, once for each element whose size changed, as no frame
    // follows.
    p->SetSizeDelta({300, 300});
    EXPECT_EQ(parentEvents, std::vector<std::string>{"size"});
    EXPECT_EQ(childEvents, std::vector<std::string>{"size"});
    // This child keeps its default anchors, so its size does not depend on the parent's and it is
    // not notified.
    EXPECT_TRUE(fixedEvents.empty());
}

}  // namespace
