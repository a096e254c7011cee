// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/FlairTextContainer.h"

#include "audio_fx/OverlayParticles.h"
#include "audio_fx/SoundManager.h"
#include "platform/Element.h"

namespace Lexora {

// Sends the cue to SoundManager and the burst to OverlayParticles as separate calls that share no
// state; the burst is skipped when its element is missing.
void FlairTextContainer::PlaySFX() {
    SoundManager::PlaySound("flair-text");
}

void FlairTextContainer::PlayFlairParticles() {
    if (Platform::Element* e = flairTextContainer.Get())
        OverlayParticles::ShowParticlesExplode(e->Position());
}

}  // namespace Lexora
