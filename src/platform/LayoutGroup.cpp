// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LayoutGroup.h"

#include "platform/Element.h"
#include "platform/LayoutElement.h"

namespace Lexora::Platform {

// Shared groundwork for layout groups: it chooses the children that take part, turns offsets from
// the group's top-left into anchored positions, and detects changes by comparison. Watch takes a
// snapshot of what matters about one child; Internal_Settled stores one per child and
// Internal_NeedsLayout compares them with the present state.
LayoutGroup::Watched LayoutGroup::Watch(const Element& child) {
    return {&child,
            child.SizeDelta(),
            child.Pivot(),
            child.AnchorMin(),
            child.AnchorMax(),
            child.ActiveSelf(),
            child.IsDestroyRequested()};
}

// The counts are compared before the loop, which indexes both lists together. Comparing by
// position also catches a change of sibling order.
bool LayoutGroup::Internal_NeedsLayout() {
    if (LayoutController::Internal_NeedsLayout()) return true;
    const auto& children = GetElement()->Children();
    if (children.size() != watched_.size()) return true;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (!(Watch(*children[i]) == watched_[i])) return true;
    return false;
}

// The snapshots are taken after the layout, so the sizes and anchors the group itself wrote do not
// count as changes next time.
void LayoutGroup::Internal_Settled() {
    watched_.clear();
    for (const auto& child : GetElement()->Children()) watched_.push_back(Watch(*child));
    LayoutController::Internal_Settled();
}

void LayoutGroup::Internal_CollectChildren() {
    children_.clear();
    const Element* element = GetElement();
    if (!element) return;
    for (const auto& child : element->Children())
        if (child->ActiveSelf() && !child->IsDestroyRequested() && !LayoutElement::Ignores(*child))
            children_.push_back(child.get());
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totals_[axis] = {min, preferred, flexible};
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const Vec2 f = AnchorFractions(childAlignment_);
    return axis == 0 ? f.x : f.y;
}

// In a group 100 wide with 10 of padding on each side, content of 40 requires 60; centred, it
// starts at 10 + (100 - 60) * 0.5 = 30.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const Rect rect = GetElement()->GetRect();
    const float available = axis == 0 ? rect.width : rect.height;
    // When the content needs more than there is, the difference is negative and centred or
    // far-aligned content starts before the padding.
    return (axis == 0 ? padding_.left : padding_.top) +
           (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::AnchorTopLeft(Element& child) {
    const Vec2 topLeft{0, 1};
    if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft)
        child.SetAnchors(topLeft, topLeft);
}

// The anchors go first: with both at one point, the size delta is the child's size itself and not
// a difference from the parent's.
void LayoutGroup::SetChildAlongAxis(Element& child, int axis, float pos, float size) {
    AnchorTopLeft(child);
    Vec2 sizeDelta = child.SizeDelta();
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
    if (sizeDelta != child.SizeDelta()) child.SetSizeDelta(sizeDelta);
    PlaceChildAlongAxis(child, axis, pos);
}

// The anchored position is that of the pivot, with y upwards, hence the negated pos. At pos 10, a
// child 20 high with pivot y 0.5 gets y = -10 - 20 * 0.5 = -20.
void LayoutGroup::PlaceChildAlongAxis(Element& child, int axis, float pos) {
    AnchorTopLeft(child);
    const Vec2 size = child.SizeDelta();
    Vec2 position = child.AnchoredPosition();
    if (axis == 0)
        position.x = pos + size.x * child.Pivot().x;
    else
        position.y = -pos - size.y * (1 - child.Pivot().y);
    if (position != child.AnchoredPosition()) child.SetAnchoredPosition(position);
}

}  // namespace Lexora::Platform
