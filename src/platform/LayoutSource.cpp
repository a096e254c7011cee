// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LayoutSource.h"

#include <climits>

#include "platform/Component.h"
#include "platform/Element.h"

namespace Lexora::Platform {

namespace {
// Combines the size wishes of an element's components into one answer per axis. Sizes offers each
// active source's values to three separate picks, so the minimum may come from one component and
// the preferred size from another. If priority 0 offers 80 and priority 1 offers 30, 30 wins; had
// priority 1 offered -1, 80 would stand.
struct Pick {
    float value = 0;
    int priority = INT_MIN;
    void Offer(float v, int p) {
        if (v < 0) return;
        if (p > priority || (p == priority && v > value)) {
            value = v;
            priority = p;
        }
    }
};
}  // namespace

LayoutSizes LayoutUtility::Sizes(const Element& element, int axis) {
    Pick min, preferred, flexible;
    for (const auto& c : element.Components()) {
        auto* source = dynamic_cast<ILayoutSource*>(c.get());
        if (!source || !c->IsActiveAndEnabled()) continue;
        const int p = source->LayoutPriority();
        min.Offer(source->LayoutMinSize(axis), p);
        preferred.Offer(source->LayoutPreferredSize(axis), p);
        flexible.Offer(source->LayoutFlexibleSize(axis), p);
    }
    // A minimum of 50 with a preferred size of 30 reports 50 for both.
    return {min.value, preferred.value > min.value ? preferred.value : min.value, flexible.value};
}

}  // namespace Lexora::Platform
