// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small stand-alone helpers shared across the UI.

#include "platform/Math.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora::Utilities {

/// Cubic ease-in: t³ (no clamping).
float EaseIn(float t);
/// Cubic ease-out: 1 − (1 − t)³ (no clamping).
float EaseOut(float t);

/// The position of `from`'s pivot in the local coordinates of `to`, relative to `to`'s
/// pivot: where something placed under `to` (anchored at its pivot) must go to sit on
/// `from`. Screen points are taken on the overlay canvas, without a camera.
Platform::Vec2 SwitchToElement(const Platform::Element* from, const Platform::Element* to);

}  // namespace Lexora::Utilities
