// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScaleToFit.h"

#include <algorithm>

#include "platform/Element.h"

namespace Lexora {

void ScaleToFit::OnSizeChanged() {
    Fit();
}

void ScaleToFit::Fit() {
    Platform::Element* element = GetElement();
    Platform::Element* parent = element ? element->Parent() : nullptr;
    if (!parent) return;
    const auto own = element->GetRect();
    const auto room = parent->GetRect();
    // Sizes are unscaled local sizes; an empty side cannot overflow and gives no ratio.
    float scale = std::max(1.f, maxScale);
    if (own.width > 0) scale = std::min(scale, room.width / own.width);
    if (own.height > 0) scale = std::min(scale, room.height / own.height);
    element->SetLocalScale({scale, scale, 1});
}

}  // namespace Lexora
