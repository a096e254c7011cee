#include "audio_fx/DimButton.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"

namespace Lexora {

void DimButton::ToggleDim() {
    Platform::Element* overlay = DimmerOverlay.Get();
    if (!overlay) return;
    if (overlay->ActiveSelf()) {
        SetPicture(dimOff);
        Play(kDimOff);
        StartRoutine(Deactivate());
    } else {
        overlay->SetActive(true);
        StartRoutine(Activate());
        SetPicture(dimOn);
    }
}

void DimButton::SetPicture(const Platform::Sprite* sprite) {
    Platform::Button* toggle = dimToggle.Get();
    if (!toggle) return;
    auto* image = dynamic_cast<Platform::Image*>(toggle->TargetGraphic());
    if (!image) image = toggle->GetElement()->GetComponent<Platform::Image>();
    if (image) image->SetSprite(sprite);
}

void DimButton::Play(const char* state) {
    if (Platform::Element* overlay = DimmerOverlay.Get())
        if (auto* animator = overlay->GetComponent<Platform::Animator>()) animator->Play(state);
}

Platform::Routine DimButton::Deactivate() {
    co_await Platform::WaitSeconds(WaitForDim);
    if (Platform::Element* overlay = DimmerOverlay.Get()) overlay->SetActive(false);
}

Platform::Routine DimButton::Activate() {
    co_await Platform::WaitSeconds(WaitForActivate);
    Play(kDimOn);
}

}  // namespace Lexora
