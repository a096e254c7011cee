// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/ParticlesPlayer.h"

namespace Lexora {

// Forwards each request to its emitter: Emit adds a given count, while the bursts use Play. An
// unset or vanished emitter is skipped.
void ParticlesPlayer::ShowParticles(int count) {
    if (auto* e = particles.Get()) e->Emit(count);
}

void ParticlesPlayer::ShowParticlesExplode() {
    if (auto* e = particlesExplode.Get()) e->Play();
}

void ParticlesPlayer::ShowParticlesExplodeExtraWords() {
    if (auto* e = particlesExplodeExtraWords.Get()) e->Play();
}

void ParticlesPlayer::ShowParticlesCoins() {
    ShowParticlesExplodeExtraWords();
}

}  // namespace Lexora
