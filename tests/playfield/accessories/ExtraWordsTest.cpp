// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio_fx/OverlayParticles.h"
#include "audio_fx/ParticlesDisplayer.h"
#include "audio_fx/ParticlesPlayer.h"
#include "platform/Animator.h"
#include "platform/Element.h"
#include "platform/ParticleEmitter.h"
#include "platform/Text.h"
#include "playfield/ExtraWords.h"
#include "support/TestEngine.h"

namespace {

using Lexora::ExtraWords;
using Lexora::Platform::Animator;
using Lexora::Platform::Element;
using Lexora::Testing::TestEngine;

// Seconds per frame, so 40 frames run 0.4 s.
constexpr double kFrame = 0.01;
// Not zero, so a shake that ended at 0 instead of at the counter's own position would be noticed.
constexpr float kRestX = -400;

// Gives the element an animator that knows a single state. CurrentState() stays empty until that
// state is played, which is how the tests tell whether it was.
Animator* WithState(Element* element, const char* state) {
    auto* animator = element->AddComponent<Animator>();
    Lexora::Platform::AnimatorState s;
    s.name = state;
    s.duration = 0.3f;
    animator->AddState(s);
    return animator;
}

// Sets up a counter with a badge and an "already found" child, each with its own animator. Counts
// play the badge's state, and a shake plays the other one while it moves the counter's own
// element, whose x the tests follow frame by frame.
class ExtraWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Element* counterElement = engine->Canvas().CreateChild("extra_words");
        counterElement->SetAnchoredPosition({kRestX, 700});
        counter = counterElement->AddComponent<ExtraWords>();
        Element* badge = counterElement->CreateChild("badge");
        badgeAnimator = WithState(badge, ExtraWords::kCountChangedState);
        counter->extraWordsContainer = badge;
        Element* found = counterElement->CreateChild("already_found");
        foundAnimator = WithState(found, ExtraWords::kAlreadyFoundState);
        counter->alreadyFound = found;
        text = badge->CreateChild("count")->AddComponent<Lexora::Platform::Text>();
        counter->extraWordsText = text;
        engine.Frames(1, kFrame);
    }

    float X() const { return counter->RectT()->AnchoredPosition().x; }

    /// Runs frames, writing down where the counter turns back and where it comes to rest.
    std::vector<float> TurningPoints(int frames) {
        // The position before the first frame is included, so that a turn at the very first step
        // can be seen.
        std::vector<float> xs{X()};
        for (int i = 0; i < frames; ++i) {
            engine.Frames(1, kFrame);
            xs.push_back(X());
        }
        std::vector<float> turns;
        // Two neighbouring moves with opposite signs have a negative product, so the position
        // between them is a turn. For -395, -390, -393 the moves are 5 and -3, and -390 is kept. A
        // frame without movement gives 0 and counts as no turn.
        for (std::size_t i = 1; i + 1 < xs.size(); ++i)
            if ((xs[i] - xs[i - 1]) * (xs[i + 1] - xs[i]) < 0) turns.push_back(xs[i]);
        // The last position is added whether or not it is a turn, so the result is never empty and
        // ends with the resting place.
        turns.push_back(xs.back());
        return turns;
    }

    TestEngine engine;
    ExtraWords* counter = nullptr;
    Animator* badgeAnimator = nullptr;
    Animator* foundAnimator = nullptr;
    Lexora::Platform::Text* text = nullptr;
};

TEST_F(ExtraWordsTest, ZeroShowsWithoutThePulseAndAnyOtherCountPulses) {
    counter->SetNumExtraWordsFound(0);
    EXPECT_EQ(text->GetText(), "0");
    // Still the empty state: a count of 0 changes the text but does not play the badge's
    // animation.
    EXPECT_EQ(badgeAnimator->CurrentState(), "");

    counter->SetNumExtraWordsFound(3);
    EXPECT_EQ(text->GetText(), "3");
    EXPECT_EQ(badgeAnimator->CurrentState(), ExtraWords::kCountChangedState);
}

TEST_F(ExtraWordsTest, ShakeSwingsTheCounterEitherSideAndBackToRest) {
    counter->Shake();
    EXPECT_EQ(foundAnimator->CurrentState(), ExtraWords::kAlreadyFoundState);
    const std::vector<float> turns = TurningPoints(40);
    const std::vector<float> expected = {kRestX + 10, kRestX - 10, kRestX + 10, kRestX - 10,
                                         kRestX};
    // Has to hold before the loop, which indexes both lists by the same number.
    ASSERT_EQ(turns.size(), expected.size());
    for (std::size_t i = 0; i < turns.size(); ++i)
        EXPECT_NEAR(turns[i], expected[i], 0.01) << "turn " << i;
    EXPECT_FLOAT_EQ(X(), kRestX);
}

TEST_F(ExtraWordsTest, AShakeStartedDuringAnotherRestartsFromTheFirstRestPosition) {
    counter->Shake();
    engine.Frames(3, kFrame);  // well off the rest position
    ASSERT_GT(X(), kRestX + 5);
    // Begins while the counter is more than 5 off its rest position. Had the shake taken that
    // place as its new centre, the next swing would pass -385, outside the limits checked below.
    counter->Shake();
    const std::vector<float> turns = TurningPoints(40);
    for (const float x : turns) {
        EXPECT_LE(x, kRestX + 10.01f);
        EXPECT_GE(x, kRestX - 10.01f);
    }
    EXPECT_FLOAT_EQ(X(), kRestX);

    // Quick repeats do not walk it away either.
    for (int i = 0; i < 10; ++i) {
        // Each repeat comes two frames into the last one, so even a small error in the remembered
        // rest position would add up over ten rounds.
        counter->Shake();
        engine.Frames(2, kFrame);
    }
    engine.Frames(40, kFrame);
    EXPECT_FLOAT_EQ(X(), kRestX);
}

TEST_F(ExtraWordsTest, AShakeCutShortByHidingTheCounterLeavesItAtRest) {
    counter->Shake();
    engine.Frames(3, kFrame);
    counter->RectT()->SetActive(false);
    // No frame runs between hiding and this check, so hiding itself must put the counter back.
    EXPECT_FLOAT_EQ(X(), kRestX);
    counter->RectT()->SetActive(true);
    engine.Frames(40, kFrame);
    EXPECT_FLOAT_EQ(X(), kRestX);
}

TEST_F(ExtraWordsTest, ParticlesBurstAtTheBadge) {
    Element* overlay = engine->Canvas().CreateChild("overlay_particles");
    auto* player = overlay->AddComponent<Lexora::ParticlesPlayer>();
    auto* displayer = overlay->AddComponent<Lexora::ParticlesDisplayer>();
    Element* drawn = overlay->CreateChild("drawn");
    displayer->imageTransform = drawn;
    auto* burst = drawn->AddComponent<Lexora::Platform::ParticleEmitter>();
    player->particlesExplodeExtraWords = burst;
    // Lets the new overlay components run one frame before the counter, which is given no pointer
    // to them, has to reach them.
    engine.Frames(1, kFrame);

    counter->PlayExtraWordsParticles();
    const auto badge = counter->extraWordsContainer.Get()->Position();
    EXPECT_NEAR(drawn->Position().x, badge.x, 0.01);
    EXPECT_NEAR(drawn->Position().y, badge.y, 0.01);
    EXPECT_TRUE(burst->IsEmitting());
}

}  // namespace
