// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a card as tall as the rows of items it lists: a fixed part, the rows of the list's
// active items (or a fixed height when there are none), and an extra line while that line
// is shown. The card's other parts hold to its top or bottom edge, so they follow.

#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora {

class CardFitter : public Platform::Component {
public:
    // ---- design-time ----
    Platform::Ref<Platform::Element> list;
    int columns = 1;
    float rowHeight = 0;
    float rowSpacing = 0;
    /// The card's height besides the list.
    float fixedHeight = 0;
    /// Stands in for the list when it has no active item.
    float emptyHeight = 0;
    float minHeight = 0;
    /// Adds its height while active.
    Platform::Ref<Platform::Element> extraLine;
    float extraLineHeight = 0;

    /// The height the card takes for what it lists now.
    float FittedHeight() const;

protected:
    /// After the frame's updates, so items taken this frame count before the layout pass.
    void LateUpdate() override;
};

}  // namespace Lexora
