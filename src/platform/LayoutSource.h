// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a component tells layout groups about the size its element wants along an axis
// (0 = x, 1 = y): minimum, preferred and flexible (share of spare space). A value below 0
// means "no opinion"; among the sources on one element the highest priority with an opinion
// wins, and equal priorities take the largest value.

namespace Lexora::Platform {

class Element;

class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual float LayoutMinSize(int axis) = 0;
    virtual float LayoutPreferredSize(int axis) = 0;
    virtual float LayoutFlexibleSize(int axis) = 0;
    virtual int LayoutPriority() const { return 0; }
};

struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

/// The combined answers of the active and enabled sources on an element (0 where none has
/// an opinion; the preferred size is never below the minimum).
struct LayoutUtility {
    static LayoutSizes Sizes(const Element& element, int axis);
    static float MinSize(const Element& element, int axis) { return Sizes(element, axis).min; }
    static float PreferredSize(const Element& element, int axis) {
        return Sizes(element, axis).preferred;
    }
    static float FlexibleSize(const Element& element, int axis) {
        return Sizes(element, axis).flexible;
    }
};

}  // namespace Lexora::Platform
