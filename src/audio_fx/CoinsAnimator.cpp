// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/CoinsAnimator.h"

#include "audio_fx/OverlayParticles.h"
#include "platform/Animator.h"
#include "platform/Element.h"

namespace Lexora {

// Runs the meter's bounce and the coin burst as two independent calls, each doing nothing when its
// animator or marker element is missing.
void CoinsAnimator::CoinMeterAnimation() {
    if (auto* animator = GetElement()->GetComponent<Platform::Animator>())
        animator->Play(kStateName);
}

void CoinsAnimator::CoinParticlePlay() {
    // The position is read at the moment of the call, so a marker that has moved is followed.
    if (Platform::Element* e = coinsContainerParticle.Get())
        OverlayParticles::ShowParticlesCoins(e->Position());
}

}  // namespace Lexora
