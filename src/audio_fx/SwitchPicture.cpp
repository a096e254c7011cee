// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/SwitchPicture.h"

#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"

namespace Lexora {

// Tries the target graphic first; the cast gives null when that is no image, and the element's own
// image is used instead. A null button is ignored.
void ShowSwitchPicture(Platform::Button* toggle, const Platform::Sprite* on,
                       const Platform::Sprite* off, int value) {
    if (!toggle) return;
    auto* image = dynamic_cast<Platform::Image*>(toggle->TargetGraphic());
    if (!image) image = toggle->GetElement()->GetComponent<Platform::Image>();
    if (image) image->SetSprite(value != 0 ? on : off);
}

}  // namespace Lexora
