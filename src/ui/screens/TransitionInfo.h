// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a screen comes into view or leaves it: a horizontal swipe over a time with an easing,
// or an instant switch, plus handlers called each time a transition in that direction
// starts (in the same frame, not at its end).

#include <functional>
#include <vector>

#include "ui/AnimationCurve.h"
#include "ui/UIAnimation.h"

namespace Lexora {

/// Handlers without arguments, called in the order added.
using OnTransitionEvent = std::vector<std::function<void()>>;

struct TransitionInfo {
    /// Swipe horizontally (true) or switch at once (false).
    bool animate = false;
    float animationDuration = 0;
    UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
    /// The easing when the style is Custom.
    AnimationCurve animationCurve;
    OnTransitionEvent onTransition;
};

}  // namespace Lexora
