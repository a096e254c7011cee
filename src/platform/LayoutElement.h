// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Overrides the sizes an element reports to its layout group (any value below 0 leaves the
// other sources' answer), or takes the element out of its parent's layout altogether.

#include "platform/Component.h"
#include "platform/LayoutSource.h"
#include "platform/Math.h"

namespace Lexora::Platform {

class LayoutElement : public Component, public ILayoutSource {
public:
    /// The parent's layout group leaves this element where it is and does not count it.
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);

    Vec2 MinSize() const { return min_; }
    Vec2 PreferredSize() const { return preferred_; }
    Vec2 FlexibleSize() const { return flexible_; }
    void SetMinSize(Vec2 size);
    void SetPreferredSize(Vec2 size);
    void SetFlexibleSize(Vec2 size);

    /// Whether the element is out of its parent's layout (an active LayoutElement says so).
    static bool Ignores(const Element& element);

    float LayoutMinSize(int axis) override { return axis == 0 ? min_.x : min_.y; }
    float LayoutPreferredSize(int axis) override { return axis == 0 ? preferred_.x : preferred_.y; }
    float LayoutFlexibleSize(int axis) override { return axis == 0 ? flexible_.x : flexible_.y; }
    /// Above the element's own graphics and groups.
    int LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ignoreLayout_ = false;
    Vec2 min_{-1, -1};
    Vec2 preferred_{-1, -1};
    Vec2 flexible_{-1, -1};
};

}  // namespace Lexora::Platform
