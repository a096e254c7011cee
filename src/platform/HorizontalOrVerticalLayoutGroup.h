// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared arrangement of HorizontalLayoutGroup and VerticalLayoutGroup: children side by
// side along the main axis, `spacing` apart.
//
// Along the main axis each child takes its preferred size (its current size when the group
// does not control sizes); when the group is smaller than the total it shrinks children
// from preferred towards minimum, and spare room goes to flexible children in proportion
// (force-expand counts every child as flexible), or else to the child alignment. Across, a
// controlled child is given the group's inner size, clamped between its minimum and its
// preferred size (or the whole inner size when it is flexible).

#include <vector>

#include "platform/LayoutGroup.h"

namespace Lexora::Platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) {
        spacing_ = spacing;
        SetDirty();
    }
    /// Whether the group sets its children's width / height (otherwise it only places them).
    bool ChildControlWidth() const { return controlSize_[0]; }
    bool ChildControlHeight() const { return controlSize_[1]; }
    void SetChildControlSize(bool width, bool height) {
        controlSize_[0] = width, controlSize_[1] = height;
        SetDirty();
    }
    /// Whether every child counts as flexible along x / y (spare room is shared out).
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpand(bool width, bool height) {
        forceExpand_[0] = width, forceExpand_[1] = height;
        SetDirty();
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    LayoutSizes ChildSizes(Element& child, int axis) const;
    bool IsMainAxis(int axis) const { return vertical_ == (axis == 1); }

    bool vertical_;
    float spacing_ = 0;
    bool controlSize_[2] = {false, false};
    bool forceExpand_[2] = {false, false};
    std::vector<LayoutSizes> childSizes_[2];  // gathered by CalculateLayoutInput
};

}  // namespace Lexora::Platform
