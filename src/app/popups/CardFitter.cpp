// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/CardFitter.h"

#include <algorithm>

#include "platform/Element.h"

namespace Lexora {

// Works out how tall the card must be from the items active right now; LateUpdate asks for it each
// frame and resizes the component's own element to match, with nothing remembered in between.
float CardFitter::FittedHeight() const {
    int items = 0;
    if (const Platform::Element* l = list.Get())
        for (const auto& child : l->Children()) items += child->ActiveSelf() ? 1 : 0;
    const int perRow = std::max(columns, 1);
    // Rounds up, so a part-filled row counts as a whole one: 7 items in 3 columns give (7 + 2) / 3
    // = 3 rows, and no items give 0.
    const int rows = (items + perRow - 1) / perRow;
    float height = fixedHeight;
    // Gaps lie only between rows, so 3 rows take 2 spacings.
    height += rows > 0
                  ? static_cast<float>(rows) * rowHeight + static_cast<float>(rows - 1) * rowSpacing
                  : emptyHeight;
    if (const Platform::Element* extra = extraLine.Get(); extra && extra->ActiveSelf())
        height += extraLineHeight;
    return std::max(height, minHeight);
}

void CardFitter::LateUpdate() {
    Platform::Element* card = GetElement();
    const float height = FittedHeight();
    if (card->SizeDelta().y != height) card->SetSizeDelta({card->SizeDelta().x, height});
}

}  // namespace Lexora
