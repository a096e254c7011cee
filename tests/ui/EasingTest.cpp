// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ui/AnimationCurve.h"
#include "ui/Utilities.h"

namespace {

using Lexora::AnimationCurve;
using Lexora::Keyframe;

// Checks the easing functions and the animation curve against values worked out by hand. Both are
// also tried outside the range from 0 to 1, where they differ: the eases carry on, while the curve
// holds its end values.
TEST(EasingTest, CubicEasesAreUnclamped) {
    struct Case {
        float t, easeIn, easeOut;
    };
    // The ease-out values follow 1 - (1 - t)^3: t = 2 gives 1 - (-1) = 2, and t = -1 gives 1 - 8 =
    // -7.
    const Case cases[] = {
        {0, 0, 0}, {0.5f, 0.125f, 0.875f}, {1, 1, 1}, {2, 8, 2}, {-1, -1, -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(Lexora::Utilities::EaseIn(c.t), c.easeIn);
        EXPECT_FLOAT_EQ(Lexora::Utilities::EaseOut(c.t), c.easeOut);
    }
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsItsEnds) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 2);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Keys given out of order, one of them above the end value.
    const AnimationCurve overshoot({{1, 1, 0, 0}, {0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}});
    struct Case {
        const AnimationCurve* curve;
        float t, expected;
    };
    // With flat tangents a segment follows 3t² - 2t³, so smooth at 0.25 is 0.1875 - 0.03125 =
    // 0.15625. Overshoot at 0.75 lies halfway between 1.2 and 1, which holds only if the keys were
    // sorted.
    const Case cases[] = {
        {&line, 0.25f, 0.5f},
        {&line, 1, 2},
        {&line, -3, 0},
        {&line, 7, 2},
        {&smooth, 0.5f, 0.5f},
        {&smooth, 0.25f, 0.15625f},
        {&overshoot, 0.5f, 1.2f},
        {&overshoot, 0.75f, 1.1f},
        {&overshoot, 0.25f, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f);
    }
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    AnimationCurve single;
    single.AddKey({0.3f, 4, 0, 0});
    EXPECT_EQ(single.Evaluate(0), 4);
    EXPECT_EQ(single.Evaluate(1), 4);
    // Added later but earlier in time, so it has to move to the front.
    single.AddKey({0.1f, 2, 0, 0});
    EXPECT_EQ(single.Keys().front().time, 0.1f);
}

}  // namespace
