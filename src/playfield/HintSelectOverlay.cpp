// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/HintSelectOverlay.h"

#include "game/GameController.h"
#include "platform/Animator.h"
#include "platform/Element.h"

namespace Lexora {

// Closing starts the close state on the overlay's animator and does nothing if either is absent;
// the animation's end then asks GameController, when an instance exists, to end the choice.
void HintSelectOverlay::HintClosePlayAnimation() {
    Platform::Element* overlay = hintSelectOverlay.Get();
    if (!overlay) return;
    if (auto* animator = overlay->GetComponent<Platform::Animator>()) animator->Play(kCloseState);
}

void HintSelectOverlay::HintOverlayAnimationEnds() {
    if (GameController* game = GameController::Instance()) game->EndPlayerSelectingHint();
}

}  // namespace Lexora
