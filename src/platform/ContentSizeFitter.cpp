// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ContentSizeFitter.h"

#include "platform/Element.h"
#include "platform/LayoutSource.h"

namespace Lexora::Platform {

// Resizes the element on one axis (0 is width, 1 is height) to the minimum or preferred size that
// LayoutUtility reports, leaving it alone when the axis is unconstrained or already measures that
// much.
void ContentSizeFitter::Internal_SetLayout(int axis) {
    Element* element = GetElement();
    if (!element || fit_[axis] == FitMode::Unconstrained) return;
    const LayoutSizes sizes = LayoutUtility::Sizes(*element, axis);
    const float size = fit_[axis] == FitMode::MinSize ? sizes.min : sizes.preferred;
    const Rect rect = element->GetRect();
    if ((axis == 0 ? rect.width : rect.height) != size)
        element->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace Lexora::Platform
