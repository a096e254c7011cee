// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShapeLayout.h"

#include <algorithm>

#include "platform/Element.h"
#include "platform/GridLayoutGroup.h"

namespace Lexora {

using Platform::Element;
using Platform::Vec2;

// Moves registered elements between a portrait and a landscape placement, and fits a grid's
// columns to its width. Add takes an element's present placement as its portrait one, so it must
// be called while the element still stands that way. Awake and OnSizeChanged compare width with
// height, a square counting as portrait, and Apply moves the elements that still exist before it
// raises the event.
ShapeLayout::Placement ShapeLayout::Placement::Of(const Element& e) {
    return {e.AnchorMin(), e.AnchorMax(), e.Pivot(), e.OffsetMin(), e.OffsetMax()};
}

ShapeLayout::Placement ShapeLayout::Placement::At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position - size * 0.5f, position + size * 0.5f};
}

ShapeLayout::Placement ShapeLayout::Placement::Stretch(Vec2 offsetMin, Vec2 offsetMax) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, offsetMin, offsetMax};
}

void ShapeLayout::Placement::ApplyTo(Element& e) const {
    e.SetAnchors(anchorMin, anchorMax);
    e.SetPivot(pivot);
    e.SetOffsetMin(offsetMin);
    e.SetOffsetMax(offsetMax);
}

void ShapeLayout::Add(Element& element, const Placement& landscape) {
    // The portrait placement is read before the landscape one is applied; the other way round, the
    // part would be stored as wide for both shapes.
    entries_.push_back({Platform::Ref<Element>(&element), Placement::Of(element), landscape});
    if (landscape_) landscape.ApplyTo(element);
}

void ShapeLayout::Add(const char* childName, const Placement& landscape) {
    if (Element* child = GetElement()->FindChild(childName)) Add(*child, landscape);
}

void ShapeLayout::Awake() {
    // Parts added before waking were placed for the portrait shape.
    if (IsLandscape(GetElement()->GetRect().size())) Apply(true);
}

void ShapeLayout::OnSizeChanged() {
    const bool wide = IsLandscape(GetElement()->GetRect().size());
    if (wide != landscape_) Apply(wide);
}

void ShapeLayout::Apply(bool landscape) {
    // Set before the event, so a listener that asks Landscape() gets the new shape.
    landscape_ = landscape;
    for (const Entry& entry : entries_)
        if (Element* e = entry.element.Get())
            (landscape ? entry.landscape : entry.portrait).ApplyTo(*e);
    onShapeChanged_.Invoke(landscape);
}

int ColumnsToWidth::ColumnsFor(float width, float cell, float spacing, int least, int most) {
    // n cells need only n - 1 gaps, hence the spacing added to the width: 960 with cells of 300
    // and gaps of 30 gives 990 / 330 = 3. A cell and spacing that sum to zero or less count as one
    // column instead of dividing.
    const int fit = cell + spacing > 0 ? static_cast<int>((width + spacing) / (cell + spacing)) : 1;
    return std::clamp(fit, least, std::max(least, most));
}

void ColumnsToWidth::OnSizeChanged() {
    auto* grid = GetElement()->GetComponent<Platform::GridLayoutGroup>();
    if (!grid) return;
    const float width =
        GetElement()->GetRect().width - grid->GetPadding().left - grid->GetPadding().right;
    const int columns =
        ColumnsFor(width, grid->CellSize().x, grid->Spacing().x, leastColumns, mostColumns);
    if (columns != grid->ConstraintCount())
        grid->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, columns);
}

}  // namespace Lexora
