// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Element.h"

namespace Lexora::Platform {

namespace {
// Sizes and places children as equal cells in rows and columns. The horizontal pass reports a
// width range and then writes child widths only. The vertical pass needs that width settled,
// because a flexible grid derives its column count, and so its height, from the element's current
// width. Positions on both axes are written together in the vertical layout step, once columns and
// rows are both known.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
}  // namespace

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    constraint_ = constraint;
    // A count of at least 1 keeps the later divisions by it meaningful.
    constraintCount_ = std::max(count, 1);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int n = static_cast<int>(LayoutChildren().size());
    const Padding& padding = GetPadding();
    if (axis == 0) {
        int minColumns = 0, preferredColumns = 0;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            // Partly filled columns count in full: 7 children in 3 rows need 3 columns.
            minColumns = preferredColumns = CeilDiv(n, constraintCount_);
        } else {
            // A flexible grid can shrink to one column but prefers a roughly square shape: 10
            // children ask for 4 columns.
            minColumns = 1;
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        // Each step includes a gap, so one gap is taken off the total: three 100-wide columns 10
        // apart take 330 - 10 = 320, plus padding.
        const float step = cellSize_.x + spacing_.x;
        SetTotals(0, padding.Horizontal() + step * static_cast<float>(minColumns) - spacing_.x,
                  padding.Horizontal() + step * static_cast<float>(preferredColumns) - spacing_.x,
                  0);
        return;
    }
    int rows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // The added spacing makes up for the last column having no gap after it, and 0.001 keeps
        // float rounding from losing a column that fits exactly: 320 of inner width gives 330.001
        // / 110, so 3 columns.
        const float width = GetElement()->GetRect().width;
        const int columns = std::max(
            1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        rows = CeilDiv(n, columns);
    }
    const float space =
        padding.Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetTotals(1, space, space, 0);
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto& children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        for (Element* child : children) {
            Vec2 sizeDelta = child->SizeDelta();
            sizeDelta.x = cellSize_.x;
            if (sizeDelta != child->SizeDelta()) child->SetSizeDelta(sizeDelta);
        }
        return;
    }
    // The clamps below use the child count as an upper bound, which must not fall under their
    // lower bound of 1.
    if (n == 0) return;
    const Rect rect = GetElement()->GetRect();
    const Padding& padding = GetPadding();
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = std::max(1, CeilDiv(n, columns));
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = std::max(1, CeilDiv(n, rows));
    } else {
        auto fit = [](float space, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        columns = fit(rect.width - padding.Horizontal(), cellSize_.x, spacing_.x);
        rows = fit(rect.height - padding.Vertical(), cellSize_.y, spacing_.y);
    }
    const bool rowsFirst = startAxis_ == Axis::Horizontal;
    const int perLine = rowsFirst ? columns : rows;
    // Counts only the columns the children occupy, so alignment moves the real block: 2 children
    // where 5 columns fit use 2.
    const int usedColumns =
        rowsFirst ? std::clamp(columns, 1, n) : std::clamp(columns, 1, CeilDiv(n, perLine));
    const int usedRows =
        rowsFirst ? std::clamp(rows, 1, CeilDiv(n, perLine)) : std::clamp(rows, 1, n);
    const Vec2 required{
        static_cast<float>(usedColumns) * cellSize_.x +
            static_cast<float>(usedColumns - 1) * spacing_.x,
        static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 3 per line and rows filled first, child 4 lands in column 1, row 1.
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // Mirroring within the used columns turns column 0 of 3 into column 2; rows are flipped
        // likewise for the lower corners.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        Element& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0,
                          start.x + (cellSize_.x + spacing_.x) * static_cast<float>(column),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row),
                          cellSize_.y);
    }
}

}  // namespace Lexora::Platform
