// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Utilities.h"

#include "platform/Element.h"

namespace Lexora::Utilities {

float EaseIn(float t) {
    return t * t * t;
}

float EaseOut(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}

namespace {
// Where the pivot sits relative to the rectangle's own origin; (0, 0) for rectangles laid
// out round their pivot, as every element's local rectangle is.
Platform::Vec2 PivotOffset(const Platform::Element& element) {
    const Platform::Rect r = element.GetRect();
    const Platform::Vec2 pivot = element.Pivot();
    return {r.width * pivot.x + r.x, r.height * pivot.y + r.y};
}
}  // namespace

Platform::Vec2 SwitchToElement(const Platform::Element* from, const Platform::Element* to) {
    // World coordinates of the overlay canvas are screen pixels.
    Platform::Vec2 screen = from->Position().XY();
    screen += PivotOffset(*from);
    const Platform::Vec2 local = to->WorldToLocal(screen);
    return local - PivotOffset(*to);
}

}  // namespace Lexora::Utilities
