// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/ParticlesPlayerLevelComplete.h"

namespace Lexora {

// Starts and stops a single emitter, and either call does nothing while the reference holds no
// emitter.
void ParticlesPlayerLevelComplete::ShowParticlesLevelComplete() {
    if (auto* e = particlesLevelComplete.Get()) e->Play();
}

void ParticlesPlayerLevelComplete::StopParticlesLevelComplete() {
    if (auto* e = particlesLevelComplete.Get()) e->Stop();
}

}  // namespace Lexora
