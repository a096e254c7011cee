// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/Element.h"

namespace Lexora::Platform {

// Lines children up along the main axis and fits each one separately across it. For either axis,
// the calculate step stores every child's sizes and reports totals, and the layout step turns both
// into slots and positions, so it has to follow the calculate step with the same children. A child
// whose size is not controlled uses its current size as both minimum and preferred, so its slot
// never shrinks below it, though force-expand can still widen the slot.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(Element& child, int axis) const {
    LayoutSizes sizes;
    if (controlSize_[axis]) {
        sizes = LayoutUtility::Sizes(child, axis);
    } else {
        const float current = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        sizes = {current, current, 0};
    }
    if (forceExpand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const float padding = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();
    const auto& children = LayoutChildren();
    auto& sizes = childSizes_[axis];
    sizes.clear();
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    const bool main = IsMainAxis(axis);
    for (Element* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        sizes.push_back(s);
        if (main) {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        } else {
            // Across the main axis children don't add up; the largest one plus padding decides.
            totalMin = std::max(totalMin, s.min + padding);
            totalPreferred = std::max(totalPreferred, s.preferred + padding);
            totalFlexible = std::max(totalFlexible, s.flexible);
        }
    }
    // Drops the gap added after the last child; an empty group added none, so nothing may be
    // subtracted.
    if (main && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const auto& children = LayoutChildren();
    const auto& sizes = childSizes_[axis];
    // Sizes are matched to children by index, so a list of another length cannot be used.
    if (sizes.size() != children.size()) return;
    const Rect rect = GetElement()->GetRect();
    const float size = axis == 0 ? rect.width : rect.height;
    const float alignment = AlignmentOnAxis(axis);
    const bool control = controlSize_[axis];

    if (!IsMainAxis(axis)) {
        const float inner =
            size - (axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
        for (std::size_t i = 0; i < children.size(); ++i) {
            const LayoutSizes& s = sizes[i];
            // The inner maximum keeps the upper bound from falling below the lower one. With 180
            // inside, a child of minimum 50 and preferred 100 gets 100, or 180 if flexible.
            const float required =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*children[i], axis, start, required);
            } else {
                const float own =
                    axis == 0 ? children[i]->SizeDelta().x : children[i]->SizeDelta().y;
                // Alignment splits the room left in the slot: a 60-wide child in a 100-wide slot
                // moves by 20 at alignment 0.5.
                PlaceChildAlongAxis(*children[i], axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    const float totalMin = LayoutMinSize(axis), totalPreferred = LayoutPreferredSize(axis);
    const float totalFlexible = LayoutFlexibleSize(axis);
    float pos = axis == 0 ? GetPadding().left : GetPadding().top;
    float flexibleShare = 0;
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        // With nobody to take the spare room, the children are aligned as one block, measured
        // without padding.
        if (totalFlexible == 0)
            pos = StartOffset(axis, totalPreferred - (axis == 0 ? GetPadding().Horizontal()
                                                                : GetPadding().Vertical()));
        else
            flexibleShare = surplus / totalFlexible;
    }
    // 0 means minimum sizes, 1 preferred: a size of 150 between totals of 100 and 200 gives 0.5.
    // Equal totals would divide by zero, and below the minimum total children keep their minimum
    // and overflow.
    const float shrink =
        totalMin != totalPreferred ? Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes& s = sizes[i];
        const float childSize = Lerp(s.min, s.preferred, shrink) + s.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*children[i], axis, pos, childSize);
        } else {
            const float own = axis == 0 ? children[i]->SizeDelta().x : children[i]->SizeDelta().y;
            PlaceChildAlongAxis(*children[i], axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not the child's own size, so uncontrolled children keep their
        // share of the room.
        pos += childSize + spacing_;
    }
}

}  // namespace Lexora::Platform
