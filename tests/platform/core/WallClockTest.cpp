// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace Lexora::Platform {
namespace {

// Checks which source of time wins in the clock. StartAt sets a moment that time runs on from,
// SetFixed overrides it, and UseSystem drops both. The last check needs a machine date earlier
// than kThen.
TEST(WallClock, StartedAtAnotherTimeRunsOnFromIt) {
    constexpr std::int64_t kThen = 1930453567000;  // 2031-03-05T05:06:07Z
    WallClock clock;
    clock.StartAt(kThen);
    const std::int64_t first = clock.NowUtcMillis();
    EXPECT_GE(first, kThen);
    EXPECT_LT(first, kThen + 60'000) << "read at once, the clock is where it was started";
    EXPECT_GE(clock.NowUtcMillis(), first) << "and it never runs back";
    clock.SetFixed(5);
    EXPECT_EQ(clock.NowUtcMillis(), 5) << "a fixed time wins";
    clock.UseSystem();
    EXPECT_LT(clock.NowUtcMillis(), kThen) << "the system's clock again, without the offset";
}

}  // namespace
}  // namespace Lexora::Platform
