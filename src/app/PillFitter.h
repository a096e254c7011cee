// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a pill as wide as the text it carries, plus a margin, within bounds: the banner's
// pill grows with the letters being selected.

#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Text;
}

namespace Lexora {

class PillFitter : public Platform::Component {
public:
    Platform::Ref<Platform::Text> text;
    /// Added to the text's width (both sides together).
    float padding = 90;
    float minWidth = 0;
    float maxWidth = 1000;

protected:
    /// After the frame's updates, so a text changed this frame is measured before drawing.
    void LateUpdate() override;
};

}  // namespace Lexora
