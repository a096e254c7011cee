// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Nine-way alignment of text inside its rectangle and of children inside a layout group.

#include "platform/Math.h"

namespace Lexora::Platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Where the anchor sits as fractions of the free space: x 0 = left … 1 = right, y 0 = top
/// … 1 = bottom (layouts measure from the top).
constexpr Vec2 AnchorFractions(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace Lexora::Platform
