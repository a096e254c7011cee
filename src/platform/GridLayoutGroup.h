// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start
// corner. Every child is given the cell size. Without a constraint the grid takes as many
// columns as fit its width; a fixed column count or row count pins one dimension and
// reports the size that holds all children.

#include "platform/LayoutGroup.h"
#include "platform/Math.h"

namespace Lexora::Platform {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) {
        cellSize_ = size;
        SetDirty();
    }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) {
        spacing_ = spacing;
        SetDirty();
    }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) {
        startCorner_ = corner;
        SetDirty();
    }
    /// Horizontal fills a row before starting the next one.
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) {
        startAxis_ = axis;
        SetDirty();
    }
    Constraint GetConstraint() const { return constraint_; }
    /// The count applies to FixedColumnCount and FixedRowCount; at least 1.
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraint(Constraint constraint, int count = 1);

protected:
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Lexora::Platform
