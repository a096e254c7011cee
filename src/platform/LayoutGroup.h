// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the layout arrangements: a component that places (and optionally sizes) its
// element's children and reports the size the arrangement needs to its own parent.
//
// Layout runs in the engine's layout pass (after the late updates) and at once through
// LayoutRebuilder::ForceRebuild. Each axis is done in two sweeps: sizes are gathered bottom
// up (children's groups first), then placements are written top down; x before y, so that
// heights that depend on widths (wrapped text) see the final widths. Only active children
// take part, except those whose LayoutElement ignores layout. Children are anchored at the
// group's top-left corner; positions are measured from the top-left, inside the padding.
// A group watches its children (which, their order, activity, size, pivot and anchors) and
// lays out again when they change; content whose wishes change (text, layout elements) marks
// it dirty. Values are written only where they differ.

#include <vector>

#include "platform/LayoutController.h"
#include "platform/LayoutSource.h"
#include "platform/TextAnchor.h"

namespace Lexora::Platform {

class Element;

class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
        float Horizontal() const { return left + right; }
        float Vertical() const { return top + bottom; }
    };

    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding) {
        padding_ = padding;
        SetDirty();
    }
    /// Where the children sit when they need less room than the group has.
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) {
        childAlignment_ = alignment;
        SetDirty();
    }

    /// The children laid out by the last pass, in sibling order.
    const std::vector<Element*>& LayoutChildren() const { return children_; }

    float LayoutMinSize(int axis) override { return totals_[axis].min; }
    float LayoutPreferredSize(int axis) override { return totals_[axis].preferred; }
    float LayoutFlexibleSize(int axis) override { return totals_[axis].flexible; }

    // ---- drivers called by the layout system ----
    void Internal_CollectChildren();
    void Internal_CalculateInput(int axis) { CalculateLayoutInput(axis); }
    void Internal_SetLayout(int axis) { SetLayout(axis); }
    bool Internal_NeedsLayout() override;
    void Internal_Settled() override;

protected:
    /// Sets the totals of one axis from the children (their sizes are up to date).
    virtual void CalculateLayoutInput(int axis) = 0;
    /// Places the children along one axis.
    virtual void SetLayout(int axis) = 0;

    void SetTotals(int axis, float min, float preferred, float flexible);
    /// Distance from the near edge (left or top) to where content of this size starts,
    /// honouring padding and child alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// 0, 0.5 or 1: the alignment of children along an axis (y measured from the top).
    float AlignmentOnAxis(int axis) const;
    /// Places a child along an axis at pos from the group's near edge and gives it a size.
    static void SetChildAlongAxis(Element& child, int axis, float pos, float size);
    /// The same, keeping the child's size.
    static void PlaceChildAlongAxis(Element& child, int axis, float pos);

private:
    struct Watched {
        const Element* child = nullptr;
        Vec2 sizeDelta, pivot, anchorMin, anchorMax;
        bool active = false, leaving = false;
        bool operator==(const Watched&) const = default;
    };
    static Watched Watch(const Element& child);
    static void AnchorTopLeft(Element& child);

    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<Element*> children_;
    LayoutSizes totals_[2];
    std::vector<Watched> watched_;
};

}  // namespace Lexora::Platform
