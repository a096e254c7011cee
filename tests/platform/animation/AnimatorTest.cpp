// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/AlphaGroup.h"
#include "platform/Animator.h"
#include "platform/Element.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using Lexora::Testing::TestEngine;

namespace {

// Ten frames make a second, so Frames(3) moves the clock by 0.3 s.
constexpr double kFrame = 0.1;

// One element with an animator on a test engine. The members are initialised in the order they are
// declared, so the engine must stay above the element and the element above the animator.
struct AnimatorScene : ::testing::Test {
    TestEngine engine;
    Element* element = engine->Canvas().CreateChild("animated");
    Animator* animator = element->AddComponent<Animator>();
    std::vector<std::string> calls;

    void Frames(int n) { engine.Frames(n, kFrame); }
    // The callback appends its text to calls, so the order of the entries is the order in which
    // the animator ran the callbacks.
    std::function<void()> Record(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(AnimatorScene, TracksDriveTheElementBetweenKeyframes) {
    animator->AddState({.name = "Pop",
                        .duration = 1,
                        .tracks = {{AnimatedProperty::Scale, {{0, 1}, {0.5f, 2}, {1, 1}}},
                                   {AnimatedProperty::Alpha, {{0, 0}, {1, 1}}},
                                   {AnimatedProperty::PositionY, {{0, 0}, {1, 100}}},
                                   {AnimatedProperty::Rotation, {{0.5f, 0}, {1, 90}}}}});
    // Play applies the state's first frame at once: scale and alpha are checked before a single
    // frame has run.
    animator->Play("Pop");
    EXPECT_FLOAT_EQ(element->LocalScale().x, 1);
    // The test adds no AlphaGroup itself, yet the Alpha track must have one on the element to
    // write to.
    AlphaGroup* group = element->GetComponent<AlphaGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    Frames(3);  // 0.3 s
    // Values run linearly between keys: 0.3 s lies between the keys at 0 and 0.5, so the scale is
    // 1 + 0.3 / 0.5 = 1.6. A Scale track sets x and y alike.
    EXPECT_NEAR(element->LocalScale().x, 1.6f, 1e-4);
    EXPECT_NEAR(element->LocalScale().y, 1.6f, 1e-4);
    EXPECT_NEAR(group->Alpha(), 0.3f, 1e-4);
    EXPECT_NEAR(element->AnchoredPosition().y, 30, 1e-3);
    EXPECT_FLOAT_EQ(element->LocalEulerAngles().z, 0) << "before its first key a track holds it";
    // Fifteen frames in all, 1.5 s into a state of 1 s. With no transition and no next state it
    // stays current and keeps its last values.
    Frames(12);  // past the end: the last frame holds
    EXPECT_NEAR(element->LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(element->AnchoredPosition().y, 100, 1e-3);
    EXPECT_NEAR(element->LocalEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(animator->CurrentState(), "Pop");
}

TEST_F(AnimatorScene, AStateEndsIntoItsMatchingTransitionOrItsNext) {
    // The transitions are weighed when the duration runs out; next is taken when none of them
    // matches.
    animator->AddState({.name = "Intro",
                        .duration = 0.5f,
                        .transitions = {{"mode", 1, "One"}, {"mode", 2, "Two"}},
                        .next = "Idle"});
    for (const char* name : {"One", "Two", "Idle"}) animator->AddState({.name = name});
    struct Case {
        int mode;
        const char* expected;
    };
    // Mode 7 matches neither transition and so falls through to Idle. Each round plays Intro again
    // from its start.
    for (const Case& c : {Case{1, "One"}, Case{2, "Two"}, Case{7, "Idle"}}) {
        animator->SetInteger("mode", c.mode);
        animator->Play("Intro");
        // At 0.4 s the state must still hold, although mode has matched since before Play. The
        // fifth frame reaches the duration of 0.5 s.
        Frames(4);
        EXPECT_EQ(animator->CurrentState(), "Intro");
        Frames(1);
        EXPECT_EQ(animator->CurrentState(), c.expected) << "mode " << c.mode;
    }
}

// Sets the machine's entry parameter from inside the enter hook, and logs the call so that its
// place before the state's onEnter can be checked.
struct SetOnEnter : StateMachineBehaviour {
    int value;
    std::vector<std::string>* calls;
    SetOnEnter(int v, std::vector<std::string>* out) : value(v), calls(out) {}
    void OnStateMachineEnter(Animator& animator) override {
        calls->push_back("machine enter");
        animator.SetInteger("variant", value);
    }
};

// Nothing sets variant to 1 before Play, so FlairB can be chosen only if the behaviour runs before
// the entry conditions are read. In the other order the machine would fall back to FlairA.
TEST_F(AnimatorScene, EnteringAMachineRunsItsBehavioursBeforeTheEntryChoosesAState) {
    animator->AddStateMachine(
        {.name = "Flair", .entry = {{"variant", 1, "FlairB"}}, .defaultState = "FlairA"});
    animator->AddState({.name = "FlairA", .machine = "Flair", .onEnter = Record("A")});
    animator->AddState({.name = "FlairB", .machine = "Flair", .onEnter = Record("B")});
    // The arguments after the machine's name go to the constructor of SetOnEnter.
    animator->AddBehaviour<SetOnEnter>("Flair", 1, &calls);
    // Play takes the name of a machine as well as of a state. The current state is then the one
    // inside it, while IsInState answers for both names.
    animator->Play("Flair");
    EXPECT_EQ(calls, (std::vector<std::string>{"machine enter", "B"}));
    EXPECT_EQ(animator->CurrentState(), "FlairB");
    EXPECT_TRUE(animator->IsInState("Flair"));
    EXPECT_TRUE(animator->IsInState("FlairB"));
    EXPECT_FALSE(animator->IsInState("FlairA"));
}

TEST_F(AnimatorScene, EventsFireOnceWhenTheirMomentIsPassed) {
    animator->AddState(
        {.name = "Coins",
         .duration = 1,
         .events = {{0, Record("start")}, {0.25f, Record("quarter")}, {1, Record("end")}}});
    // An event at time 0 fires within Play itself, without waiting for a frame.
    animator->Play("Coins");
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    Frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "quarter"}));
    // The run goes on to 2.3 s. The event at exactly the duration still fires, and holding the
    // last frame does not fire it again.
    Frames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "quarter", "end"}));
}

TEST_F(AnimatorScene, ALoopingStateWrapsAndFiresItsEventsEachRound) {
    animator->AddState({.name = "Spin",
                        .duration = 0.5f,
                        .loop = true,
                        .tracks = {{AnimatedProperty::Rotation, {{0, 0}, {0.5f, 180}}}},
                        .events = {{0.45f, Record("tick")}}});
    animator->Play("Spin");
    Frames(12);  // 1.2 s: two rounds and 0.2 s
    // The tick comes at 0.45 s and 0.95 s; the third would be due at 1.45 s.
    EXPECT_EQ(calls.size(), 2u);
    // 0.2 s into the third round of 0.5 s: 180 * 0.2 / 0.5 = 72 degrees.
    EXPECT_NEAR(element->LocalEulerAngles().z, 72, 0.5);
}

TEST_F(AnimatorScene, ACallbackThatPlaysAnotherStateEndsTheOldOne) {
    // Both events fall due at the same moment. The first switches the state, so the second, which
    // belongs to the state just left, must be dropped and "stale" never recorded.
    animator->AddState(
        {.name = "First",
         .duration = 1,
         .events = {{0.2f, [this] { animator->Play("Second"); }}, {0.2f, Record("stale")}}});
    animator->AddState({.name = "Second", .onEnter = Record("second")});
    animator->Play("First");
    Frames(3);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_EQ(animator->CurrentState(), "Second");
}

TEST_F(AnimatorScene, UnknownStatesWarnAndChangeNothing) {
    animator->AddState({.name = "Idle"});
    animator->SetDefaultState("Idle");
    // No Play here: the default state is entered by running a frame.
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // An unknown name leaves the current state running and only writes to the log.
    animator->Play("Missing");
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(engine->GetLog().Contains("[Animator] State 'Missing' does not exist"));
}

TEST_F(AnimatorScene, APausedGameHoldsItsAnimations) {
    // ScaleX drives one axis, so y keeps its 1 throughout.
    animator->AddState(
        {.name = "Grow", .duration = 1, .tracks = {{AnimatedProperty::ScaleX, {{0, 1}, {1, 2}}}}});
    animator->Play("Grow");
    // Animations follow the scaled time. At scale 0 the five frames add nothing; at scale 1 they
    // would bring x to 1.5.
    engine->Time().SetTimeScale(0);
    Frames(5);
    EXPECT_FLOAT_EQ(element->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(element->LocalScale().y, 1);
}

}  // namespace
