/*
 * Switches an overlay on and off, taking the overlay's own active flag as the state. Each
 * direction changes the picture at once and leaves its delayed step to a routine.
 */
#include "audio_fx/DimButton.h"

#include "platform/Animator.h"
#include "platform/Element.h"
#include "platform/Image.h"

namespace Lexora {

void DimButton::ToggleDim() {
    Platform::Element* overlay = DimmerOverlay.Get();
    if (!overlay) return;
    if (overlay->ActiveSelf()) {
        SetPicture(dimOff);
        // The overlay has to stay active while this state plays, so its deactivation is left to
        // the routine.
        Play(kDimOff);
        StartRoutine(Deactivate());
    } else {
        overlay->SetActive(true);
        StartRoutine(Activate());
        SetPicture(dimOn);
    }
}

void DimButton::SetPicture(const Platform::Sprite* sprite) {
    if (Platform::Image* picture = dimToggle.Get()) picture->SetSprite(sprite);
}

void DimButton::Play(const char* state) {
    if (Platform::Element* overlay = DimmerOverlay.Get())
        if (auto* animator = overlay->GetComponent<Platform::Animator>()) animator->Play(state);
}

Platform::Routine DimButton::Deactivate() {
    co_await Platform::WaitSeconds(WaitForDim);
    // Looked up again after the wait, as the overlay may have been destroyed meanwhile.
    if (Platform::Element* overlay = DimmerOverlay.Get()) overlay->SetActive(false);
}

Platform::Routine DimButton::Activate() {
    co_await Platform::WaitSeconds(WaitForActivate);
    Play(kDimOn);
}

}  // namespace Lexora
