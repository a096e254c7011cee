#include "audio_fx/SwitchPicture.h"

#include "platform/Element.h"
#include "platform/Image.h"

namespace Lexora {

void ShowSwitchPicture(Platform::Element* toggle, const Platform::Sprite* on, const Platform::Sprite* off, int value) {
    if (!toggle) return;
    if (auto* image = toggle->GetComponent<Platform::Image>()) image->SetSprite(value != 0 ? on : off);
}

}  // namespace Lexora
