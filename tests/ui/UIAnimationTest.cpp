// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/AlphaGroup.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "support/TestEngine.h"
#include "ui/TestGraphic.h"
#include "ui/UIAnimation.h"

namespace {

using Lexora::AnimationCurve;
using Lexora::UIAnimation;
using Lexora::Platform::AlphaGroup;
using Lexora::Platform::Color;
using Lexora::Platform::Element;
using Lexora::Platform::Engine;
using Lexora::Platform::Vec2;
using Lexora::Platform::Vec3;
using Lexora::Testing::TestEngine;
using Lexora::Testing::TestGraphic;
using Type = UIAnimation::Type;
using LoopType = UIAnimation::LoopType;
using Style = UIAnimation::Style;

// Checks how UIAnimation moves one property of an element from a start to an end value as engine
// time passes. A test gets its animation from a static factory, or adds the component and fills in
// its fields, then calls Play, runs frames of a chosen length and reads the element back.
// Factories reuse a live animation of the same type on the element and make it destroy itself at
// the end; hand-made ones stay attached. Destruction takes effect at the end of the frame, so what
// a test sees depends on whether it looks during the frame, from the finished event, or after it.
class UIAnimationTest : public ::testing::Test {
protected:
    TestEngine engine;
    // Initialised from the engine, so it must stay declared after it.
    Element* box = engine->Canvas().CreateChild("Box");

    // Frames of a quarter second each.
    void Quarters(int n) { engine.Frames(n, 0.25); }
    // Also counts animations that are already destroyed but have not yet been removed by the end
    // of the frame.
    std::size_t AttachedAnimations() const {
        return box->GetAttachedComponents<UIAnimation>().size();
    }
};

// Every scalar property the component can drive, with the value it reads back.
struct ScalarProperty {
    const char* name;
    Type type;
    // Takes start, end and duration. The factories are overloaded with a form that has no start
    // value, and this pointer type is what selects the right one in the table.
    UIAnimation* (*make)(Element*, float, float, float);
    float (*read)(const Element*);
};

// Read also while the group the animation added is on its way out with it.
float AlphaOf(const Element* e) {
    // The attached list still includes a group that is being destroyed, which the finished event
    // needs for its last reading. Without a group the result is -1, which no expected alpha
    // equals, so the test fails instead of crashing.
    const auto groups = e->GetAttachedComponents<AlphaGroup>();
    return groups.empty() ? -1.f : groups.front()->Alpha();
}

// A new scalar type is covered by adding a row here. Width and Height read the resulting rectangle
// and not the size delta, since the shown size is what those animations promise.
const ScalarProperty kScalars[] = {
    {"PositionX", Type::PositionX, &UIAnimation::PositionX,
     [](const Element* e) { return e->AnchoredPosition().x; }},
    {"PositionY", Type::PositionY, &UIAnimation::PositionY,
     [](const Element* e) { return e->AnchoredPosition().y; }},
    {"ScaleX", Type::ScaleX, &UIAnimation::ScaleX,
     [](const Element* e) { return e->LocalScale().x; }},
    {"ScaleY", Type::ScaleY, &UIAnimation::ScaleY,
     [](const Element* e) { return e->LocalScale().y; }},
    {"RotationZ", Type::RotationZ, &UIAnimation::RotationZ,
     [](const Element* e) { return e->LocalEulerAngles().z; }},
    {"Width", Type::Width, &UIAnimation::Width,
     [](const Element* e) { return e->GetRect().width; }},
    {"Height", Type::Height, &UIAnimation::Height,
     [](const Element* e) { return e->GetRect().height; }},
    {"Alpha", Type::Alpha, &UIAnimation::Alpha, &AlphaOf},
};

// Every transform value, to show that an animation writes only its own.
std::vector<float> Transform(const Element* e) {
    // The order of the values is free but must be the same for each call, because the test
    // compares two results index by index. Alpha is not among them.
    const Vec2 p = e->AnchoredPosition(), s = e->SizeDelta();
    const Vec3 k = e->LocalScale(), r = e->LocalEulerAngles();
    return {p.x, p.y, k.x, k.y, k.z, r.x, r.y, r.z, s.x, s.y};
}

// Halfway from 20 to 60 is 40, a value none of the starting transforms has, so the driven property
// is sure to change.
TEST_F(UIAnimationTest, EachTypeDrivesOnlyItsOwnProperty) {
    for (const auto& property : kScalars) {
        SCOPED_TRACE(property.name);
        TestEngine fresh;
        Element* e = fresh->Canvas().CreateChild("Target");
        e->SetAnchoredPosition({1, 2});
        e->SetLocalScale({3, 4, 5});
        e->SetLocalEulerAngles({6, 7, 8});
        e->SetSizeDelta({9, 10});
        UIAnimation* animation = property.make(e, 20, 60, 1);
        // Filled in by the finished event. Once that frame is over the animation is gone, and for
        // Alpha the group it added is gone too, so a later reading would give -1.
        float atEnd = 0;
        animation->OnAnimationFinished().Add(
            [&](Element* target) { atEnd = property.read(target); });
        animation->Play();
        const auto before = Transform(e);
        fresh.Frames(1, 0.5);
        EXPECT_FLOAT_EQ(property.read(e), 40);
        const auto after = Transform(e);
        int changed = 0;
        // Compares exactly on purpose: a property that does not belong to the animation must not
        // be touched at all, not even by rounding.
        for (std::size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
        // Alpha lives in a group and not in the transform, so none of the ten values may move for
        // it.
        EXPECT_EQ(changed, property.type == Type::Alpha ? 0 : 1);
        fresh.Frames(1, 0.5);
        EXPECT_FLOAT_EQ(atEnd, 60);
    }
}

// At half time EaseIn gives 0.5 cubed, 12.5 of 100, and EaseOut mirrors it with 1 - 0.125, so
// 87.5. Custom takes 0.3 from the curve's middle key.
TEST_F(UIAnimationTest, StylesShapeTheProgress) {
    AnimationCurve bump({{0, 0, 0, 0}, {0.5f, 0.3f, 0, 0}, {1, 1, 0, 0}});
    struct Case {
        Style style;
        float atHalf;
    };
    const Case cases[] = {
        {Style::Linear, 50}, {Style::EaseIn, 12.5f}, {Style::EaseOut, 87.5f}, {Style::Custom, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        TestEngine fresh;
        Element* e = fresh->Canvas().CreateChild("Target");
        UIAnimation* animation = UIAnimation::PositionX(e, 0, 100, 1);
        animation->style = c.style;
        // Set for each style, so the first three cases also show that the curve is ignored unless
        // the style is Custom.
        animation->animationCurve = bump;
        animation->Play();
        fresh.Frames(1, 0.5);
        EXPECT_FLOAT_EQ(e->AnchoredPosition().x, c.atHalf);
    }
}

// Three quarters of the second give 75 and no event. The fourth writes exactly 100, raises the
// event once with the element and removes the component, so the animation pointer must not be used
// after that frame.
TEST_F(UIAnimationTest, AFactoryAnimationEndsRaisesItsEventAndRemovesItself) {
    UIAnimation* animation = UIAnimation::PositionY(box, 0, 100, 1);
    std::vector<Element*> finishedWith;
    animation->OnAnimationFinished().Add([&](Element* e) { finishedWith.push_back(e); });
    animation->Play();
    EXPECT_TRUE(animation->IsPlaying());
    Quarters(3);
    EXPECT_FLOAT_EQ(box->AnchoredPosition().y, 75);
    EXPECT_TRUE(finishedWith.empty());
    Quarters(1);
    EXPECT_FLOAT_EQ(box->AnchoredPosition().y, 100);
    EXPECT_EQ(finishedWith, (std::vector<Element*>{box}));
    EXPECT_EQ(AttachedAnimations(), 0u);
}

// With no duration there is no progress to divide out. The end value still has to be written and
// the event raised exactly once.
TEST_F(UIAnimationTest, ZeroDurationAppliesTheEndValueAndEndsInTheFirstTick) {
    UIAnimation* animation = UIAnimation::ScaleX(box, 1, 0.2f, 0);
    int finished = 0;
    animation->OnAnimationFinished().Add([&](Element*) { ++finished; });
    animation->Play();
    engine.Frames(1);
    EXPECT_FLOAT_EQ(box->LocalScale().x, 0.2f);
    EXPECT_EQ(finished, 1);
}

// The pass takes two of the three quarters. The third shows that the component stays attached,
// stopped and with its end value in place when nothing asks it to destroy itself.
TEST_F(UIAnimationTest, ADesignTimeAnimationWithoutSelfDestroyStaysIdleAfterItsPass) {
    auto* animation = box->AddComponent<UIAnimation>();
    animation->type = Type::PositionX;
    animation->duration = 0.5f;
    animation->SetValues(0, 10);
    animation->Play();
    Quarters(3);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(AttachedAnimations(), 1u);
    EXPECT_FLOAT_EQ(box->AnchoredPosition().x, 10);
}

// While the delay runs, IsPlaying is false and the element shows either its old -5 or, with
// startOnFirstFrame, the start value 100.
TEST_F(UIAnimationTest, AStartDelayHoldsTheOldValueUnlessStartOnFirstFrameShowsTheStart) {
    for (bool startOnFirstFrame : {false, true}) {
        SCOPED_TRACE(startOnFirstFrame);
        TestEngine fresh;
        Element* e = fresh->Canvas().CreateChild("Target");
        e->SetAnchoredPosition({-5, 0});
        UIAnimation* animation = UIAnimation::PositionX(e, 100, 200, 1);
        animation->startDelay = 0.5f;
        animation->startOnFirstFrame = startOnFirstFrame;
        animation->Play();
        const float held = startOnFirstFrame ? 100.f : -5.f;
        EXPECT_FLOAT_EQ(e->AnchoredPosition().x, held);
        EXPECT_FALSE(animation->IsPlaying());
        fresh.Frames(1, 0.25);
        EXPECT_FLOAT_EQ(e->AnchoredPosition().x, held);
        fresh.Frames(1, 0.25);  // the delay runs out in this frame's routines
        EXPECT_TRUE(animation->IsPlaying());
        // The frame that uses up the delay does not move the value yet. Motion begins with the
        // next one, which adds a quarter of the way from 100 to 200.
        EXPECT_FLOAT_EQ(e->AnchoredPosition().x, held);
        fresh.Frames(1, 0.25);
        EXPECT_FLOAT_EQ(e->AnchoredPosition().x, 125);
    }
}

// Stop acts on a running pass, while the delayed start is kept apart from it. Two quarters use up
// the 0.5 s delay, and the animation is then playing despite the earlier Stop.
TEST_F(UIAnimationTest, StopDuringTheDelayDoesNotCancelThePendingStart) {
    UIAnimation* animation = UIAnimation::PositionX(box, 0, 100, 1);
    animation->startDelay = 0.5f;
    animation->Play();
    animation->Stop();
    Quarters(2);
    EXPECT_TRUE(animation->IsPlaying());
}

// Stopping is not finishing: the value stays at 25 and the factory's self-destroy does not set in,
// so the same instance remains attached.
TEST_F(UIAnimationTest, StopKeepsTheCurrentValue) {
    UIAnimation* animation = UIAnimation::PositionX(box, 0, 100, 1);
    animation->Play();
    Quarters(1);
    animation->Stop();
    Quarters(4);
    EXPECT_FLOAT_EQ(box->AnchoredPosition().x, 25);
    EXPECT_EQ(AttachedAnimations(), 1u);
}

// A pass lasts three frames: one of delay and two of 20 units each. Twelve frames thus show four
// passes, with ends swapped each time. The start value 10 is read once and serves as the end of
// the way back.
TEST_F(UIAnimationTest, ReverseLoopsGoBackAndForthWithTheDelayOnEveryPass) {
    box->SetAnchoredPosition({10, 0});
    UIAnimation* animation = UIAnimation::PositionX(box, 50, 0.5f);  // from the current 10
    animation->loopType = LoopType::Reverse;
    animation->startDelay = 0.25f;
    animation->Play();
    std::vector<float> seen;
    for (int i = 0; i < 12; ++i) {
        Quarters(1);
        seen.push_back(box->AnchoredPosition().x);
    }
    // Each pass: one frame of delay (the start fires at its end), then two frames of motion.
    EXPECT_EQ(seen, (std::vector<float>{10, 30, 50, 50, 30, 10, 10, 30, 50, 50, 30, 10}));
    // A looping animation never comes to the end that would make it destroy itself.
    EXPECT_EQ(AttachedAnimations(), 1u);
}

// Each pass reads its start from the element. The first goes from 0 to 90 by way of 45; after that
// the element already stands at 90, so later passes run from 90 to 90 while the animation still
// counts as playing.
TEST_F(UIAnimationTest, RepeatFromTheCurrentValueHoldsTheEndValueAfterTheFirstPass) {
    UIAnimation* animation = UIAnimation::RotationZ(box, 90, 0.5f);
    animation->loopType = LoopType::Repeat;
    animation->Play();
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Quarters(1);
        seen.push_back(box->LocalEulerAngles().z);
    }
    EXPECT_EQ(seen, (std::vector<float>{45, 90, 90, 90, 90, 90}));
    EXPECT_TRUE(animation->IsPlaying());
}

// Were the 0.5 s left over at the second frame carried into the next pass, the third frame would
// not show 75. Each pass starts from zero time, so 0.75 s give 75.
TEST_F(UIAnimationTest, ANewPassDropsTheTimePastTheEnd) {
    UIAnimation* animation = UIAnimation::PositionX(box, 0, 100, 1);
    animation->loopType = LoopType::Repeat;
    animation->Play();
    engine.Frames(1, 0.75);
    engine.Frames(1, 0.75);  // 1.5 s: the pass ends at 100, the next starts from 0
    EXPECT_FLOAT_EQ(box->AnchoredPosition().x, 100);
    engine.Frames(1, 0.75);
    EXPECT_FLOAT_EQ(box->AnchoredPosition().x, 75);
}

// An element has one factory animation for each type, so a second PositionX call gives back the
// first instance with new values, while ScaleY gets its own. After Play, 0.5 s of the new 2 s is a
// quarter: 200 + 25 = 225.
TEST_F(UIAnimationTest, FactoryCallsForOnePropertyRetargetTheSameInstance) {
    UIAnimation* first = UIAnimation::PositionX(box, 0, 100, 1);
    first->Play();
    Quarters(1);
    UIAnimation* second = UIAnimation::PositionX(box, 200, 300, 2);
    UIAnimation* scale = UIAnimation::ScaleY(box, 1, 3, 1);
    EXPECT_EQ(second, first);
    EXPECT_NE(scale, first);
    EXPECT_EQ(AttachedAnimations(), 2u);
    second->Play();
    scale->Play();
    Quarters(2);
    EXPECT_FLOAT_EQ(box->AnchoredPosition().x, 225);
    EXPECT_FLOAT_EQ(box->LocalScale().y, 2);
}

// The factory sets the values, the duration and self-destroy, and leaves style, id and event
// handlers as they were. That is why the halfway value is eased: 2 x 0.5 cubed = 0.25.
TEST_F(UIAnimationTest, AFactoryKeepsWhatItDoesNotSetOnAReusedInstance) {
    auto* designed = box->AddComponent<UIAnimation>();
    designed->id = "wobble";
    designed->type = Type::ScaleX;
    designed->style = Style::EaseIn;
    designed->loopType = LoopType::None;
    int finished = 0;
    designed->OnAnimationFinished().Add([&](Element*) { ++finished; });

    UIAnimation* made = UIAnimation::ScaleX(box, 0, 2, 1);
    EXPECT_EQ(made, designed);
    EXPECT_EQ(made->style, Style::EaseIn);
    EXPECT_EQ(made->id, "wobble");
    made->Play();
    engine.Frames(1, 0.5);
    EXPECT_FLOAT_EQ(box->LocalScale().x, 0.25f);
    engine.Frames(1, 0.5);
    // The factory turned self-destroy on, and the old handler still hears the end.
    EXPECT_EQ(finished, 1);
    // The component was added by hand, yet it is removed, so using a factory on a designed
    // animation uses that animation up.
    EXPECT_EQ(AttachedAnimations(), 0u);
}

// While the finished event runs, the ending animation is still attached and GetAnimation still
// returns it. The factory must skip it all the same: retargeting it would lose the new animation
// when the old one is removed at the end of the frame.
TEST_F(UIAnimationTest, AnInstanceDestroyedThisFrameIsNeverHandedOutAgain) {
    UIAnimation* first = UIAnimation::PositionX(box, 0, 100, 0.25f);
    UIAnimation* next = nullptr;
    UIAnimation* stillAttached = nullptr;
    first->OnAnimationFinished().Add([&](Element* e) {
        stillAttached = UIAnimation::GetAnimation(e, Type::PositionX);
        next = UIAnimation::PositionX(e, 100, 0, 0.25f);
        next->Play();
    });
    first->Play();
    Quarters(1);
    EXPECT_EQ(stillAttached, first);
    // An ASSERT, because the pointer is only set if the event was raised, and the remaining checks
    // make no sense without it.
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_EQ(box->GetAttachedComponents<UIAnimation>(), (std::vector<UIAnimation*>{next}));
    Quarters(1);
    EXPECT_FLOAT_EQ(box->AnchoredPosition().x, 0);
}

// From the sizes at Play, the width goes 400 to 500 and the height 20 to 220, so halfway they are
// 450 and 120. Starts read at the factory call would have given 400 and 170.
TEST_F(UIAnimationTest, UseCurrentFromReadsThePropertyWhenPlayIsCalled) {
    box->SetSizeDelta({300, 120});
    UIAnimation* width = UIAnimation::Width(box, 500, 1);
    UIAnimation* height = UIAnimation::Height(box, 220, 1);
    box->SetSizeDelta({400, 20});  // the start is read at Play, not at the factory call
    width->Play();
    height->Play();
    engine.Frames(1, 0.5);
    EXPECT_EQ(box->SizeDelta(), (Vec2{450, 120}));
}

// On a stretched element the size offset is not the size: the animation must start from the
// width the element shows and end at the width it was asked for.
TEST_F(UIAnimationTest, WidthAndHeightDriveTheSizeOfAStretchedElement) {
    box->SetSizeDelta({400, 200});
    Element* panel = box->CreateChild("Panel");
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({-100, -50});  // 300 x 150 inside the 400 x 200 box
    UIAnimation::Width(panel, 500, 1)->Play();
    UIAnimation::Height(panel, 50, 1)->Play();
    // Halfway, the width is between the shown 300 and 500, and the height between 150 and 50.
    // Starting from the raw offsets of -100 and -50 would miss both.
    engine.Frames(1, 0.5);
    EXPECT_FLOAT_EQ(panel->GetRect().width, 400);
    EXPECT_FLOAT_EQ(panel->GetRect().height, 100);
    engine.Frames(1, 0.5);
    EXPECT_FLOAT_EQ(panel->GetRect().width, 500);
    EXPECT_FLOAT_EQ(panel->GetRect().height, 50);
    EXPECT_EQ(panel->AnchorMax(), (Vec2{1, 1}));  // still stretched
}

// The curve reaches 1.5 at half time. Position follows it past its end to 150, but colour stops at
// the target, because channels are kept between their two ends.
TEST_F(UIAnimationTest, ColoursStayBetweenTheirEndsWhileScalarsFollowAnOvershoot) {
    auto* graphic = box->AddComponent<TestGraphic>();
    graphic->SetColor(Color::Black());
    const AnimationCurve overshoot({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    UIAnimation* colour =
        UIAnimation::Color(graphic, {1, 0.5f, 0, 1}, 1);  // from the current black
    UIAnimation* position = UIAnimation::PositionX(box, 0, 100, 1);
    // Style and curve are set before Play on both animations, so the only difference between them
    // is the kind of value they drive.
    for (auto* a : {colour, position}) {
        a->style = Style::Custom;
        a->animationCurve = overshoot;
        a->Play();
    }
    engine.Frames(1, 0.5);
    EXPECT_EQ(graphic->GetColor(), (Color{1, 0.5f, 0, 1}));
    EXPECT_FLOAT_EQ(box->AnchoredPosition().x, 150);
}

// The start colour is given, so the graphic's own colour plays no part. Alpha is blended like the
// other three channels.
TEST_F(UIAnimationTest, ColourAnimationsBlendEveryChannel) {
    auto* graphic = box->AddComponent<TestGraphic>();
    UIAnimation* colour = UIAnimation::Color(graphic, {0, 0, 0, 0}, {1, 0.5f, 0.25f, 1}, 1);
    colour->Play();
    engine.Frames(1, 0.5);
    EXPECT_EQ(graphic->GetColor(), (Color{0.5f, 0.25f, 0.125f, 0.5f}));
}

// Play adds the group when the element has none, and that group does not block input. It leaves
// together with the animation, so an element faded to 0 is back at full alpha afterwards; one that
// should stay faded needs a group of its own.
TEST_F(UIAnimationTest, AnAlphaGroupItAddedGoesWithIt) {
    UIAnimation* fade = UIAnimation::Alpha(box, 1, 0, 0.5f);
    fade->Play();
    auto* group = box->GetComponent<AlphaGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->BlocksInput());
    Quarters(1);
    EXPECT_FLOAT_EQ(Engine::GroupAlpha(box), 0.5f);
    Quarters(1);
    EXPECT_EQ(box->GetComponent<AlphaGroup>(), nullptr);
    EXPECT_FLOAT_EQ(Engine::GroupAlpha(box), 1);
}

// The arguments here are the end value and the duration. A group that existed before keeps its
// input setting and the final alpha, and the second quarter, past the end, shows that it is not
// removed later either.
TEST_F(UIAnimationTest, AnAlphaGroupThatWasThereStays) {
    auto* group = box->AddComponent<AlphaGroup>();
    UIAnimation* fade = UIAnimation::Alpha(box, 0.25f, 0.25f);
    fade->Play();
    Quarters(2);
    EXPECT_EQ(box->GetComponent<AlphaGroup>(), group);
    EXPECT_TRUE(group->BlocksInput());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
}

// With startOnFirstFrame, Play would write the start value at once, so this also covers that path
// without a graphic. Two Play calls must give two log lines, matched by their full text.
TEST_F(UIAnimationTest, AMissingGraphicIsLoggedAtEveryPlayAndNothingMoves) {
    UIAnimation* colour = box->AddComponent<UIAnimation>();
    colour->type = Type::Color;
    colour->duration = 1;
    colour->startOnFirstFrame = true;
    colour->Play();
    colour->Play();
    const std::string line =
        "[UIAnimation] Cannot play Color animation on element \"Box\". It has no Graphic "
        "component.";
    EXPECT_EQ(engine->GetLog().Count(line), 2u);
    EXPECT_FALSE(colour->IsPlaying());
    EXPECT_EQ(box->GetComponent<AlphaGroup>(), nullptr);
}

// The half second spent inactive is not counted. The animation stays in its pass and goes on from
// 25 to 50; had time run on, it would have finished.
TEST_F(UIAnimationTest, AnimationsTickOnlyWhileTheirElementIsActive) {
    UIAnimation* animation = UIAnimation::PositionX(box, 0, 100, 1);
    animation->Play();
    Quarters(1);
    box->SetActive(false);
    Quarters(2);
    EXPECT_FLOAT_EQ(box->AnchoredPosition().x, 25);
    box->SetActive(true);
    Quarters(1);
    EXPECT_FLOAT_EQ(box->AnchoredPosition().x, 50);
}

// The flag is set after the component was added and still works, because it is looked at when the
// first frame runs. That same frame also advances the animation: half of the way from 2 to 4 is 3.
TEST_F(UIAnimationTest, PlayOnStartPlaysOnTheFirstFrame) {
    auto* animation = box->AddComponent<UIAnimation>();
    animation->type = Type::ScaleY;
    animation->duration = 0.5f;
    animation->SetValues(2, 4);
    animation->playOnStart = true;
    EXPECT_FALSE(animation->IsPlaying());
    Quarters(1);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(box->LocalScale().y, 3);
}

TEST_F(UIAnimationTest, GroupsById) {
    // Builds an animation without starting it. A null id leaves the component's own default in
    // place.
    auto add = [&](const char* id, Type type, float to) {
        auto* a = box->AddComponent<UIAnimation>();
        if (id) a->id = id;
        a->type = type;
        a->duration = 0.5f;
        a->SetValues(0, to);
        return a;
    };
    UIAnimation* showX = add("show", Type::PositionX, 10);
    UIAnimation* hide = add("hide", Type::ScaleX, 0);
    UIAnimation* showY = add("show", Type::PositionY, 20);
    UIAnimation* unnamed = add(nullptr, Type::RotationZ, 30);

    // The result keeps the order in which the animations were added. The next check shows that ids
    // are matched with regard to case.
    EXPECT_EQ(UIAnimation::GetAnimationsById(box, "show"),
              (std::vector<UIAnimation*>{showX, showY}));
    EXPECT_TRUE(UIAnimation::GetAnimationsById(box, "Show").empty());
    EXPECT_TRUE(UIAnimation::GetAnimationsById(box, "").empty());
    EXPECT_EQ(UIAnimation::GetAnimation(box, Type::PositionY), showY);
    EXPECT_EQ(UIAnimation::GetAnimation(box, Type::Alpha), nullptr);

    // An id that nobody has must be a harmless no-op for both calls, and must not fall back to all
    // animations.
    UIAnimation::PlayAllById(box, "nothing");
    UIAnimation::StopAllById(box, "nothing");
    for (auto* a : {showX, hide, showY, unnamed}) EXPECT_FALSE(a->IsPlaying());

    UIAnimation::PlayAllById(box, "show");
    EXPECT_TRUE(showX->IsPlaying());
    EXPECT_TRUE(showY->IsPlaying());
    EXPECT_FALSE(hide->IsPlaying());
    Quarters(1);
    UIAnimation::StopAllById(box, "show");
    Quarters(2);
    // One quarter of the 0.5 s pass brings both to half of 10 and 20. The two quarters after the
    // stop must not move them.
    EXPECT_EQ(box->AnchoredPosition(), (Vec2{5, 10}));
}

TEST_F(UIAnimationTest, DestroyAllAnimationsRemovesEveryOneAtTheEndOfTheFrame) {
    auto* designed = box->AddComponent<UIAnimation>();
    designed->id = "pulse";
    UIAnimation* fade = UIAnimation::Alpha(box, 0, 1);
    // The delay keeps a start pending while everything is destroyed. The two quarters at the end
    // outlast it, showing that no late start leaves an alpha group behind.
    fade->startDelay = 0.25f;
    fade->Play();
    UIAnimation::DestroyAllAnimations(box);
    EXPECT_TRUE(designed->IsDestroyed());
    EXPECT_EQ(AttachedAnimations(), 2u);
    // Destroyed animations are still attached here, but the factory must not return one. The
    // instance made by this call is never played, so it is the single one left at the end.
    EXPECT_NE(UIAnimation::PositionX(box, 1, 1), designed);
    Quarters(2);
    EXPECT_EQ(box->GetComponent<AlphaGroup>(), nullptr);
    EXPECT_EQ(box->GetAttachedComponents<UIAnimation>().size(), 1u);
}

}  // namespace
