// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PillFitter.h"

#include <algorithm>

#include "platform/Element.h"
#include "platform/Text.h"

namespace Lexora {

// Measures the text every frame but resizes only when the clamped width differs, keeping the
// height; minWidth must not exceed maxWidth, as std::clamp requires.
void PillFitter::LateUpdate() {
    Platform::Text* t = text.Get();
    if (!t) return;
    const float width = std::clamp(t->PreferredWidth() + padding, minWidth, maxWidth);
    Platform::Element* pill = GetElement();
    if (pill->SizeDelta().x != width) pill->SetSizeDelta({width, pill->SizeDelta().y});
}

}  // namespace Lexora
