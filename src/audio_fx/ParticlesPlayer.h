// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The overlay emitters: the small sparkle fed with explicit counts, the burst, and the burst
// for extra words that coins share.

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ParticleEmitter.h"

namespace Lexora {

class ParticlesPlayer : public Platform::Component {
public:
    Platform::Ref<Platform::ParticleEmitter> particles;
    Platform::Ref<Platform::ParticleEmitter> particlesExplode;
    Platform::Ref<Platform::ParticleEmitter> particlesExplodeExtraWords;

    /// Emits count sparkles at once.
    void ShowParticles(int count);
    void ShowParticlesExplode();
    void ShowParticlesExplodeExtraWords();
    /// Coins have no emitter of their own: the extra-words burst.
    void ShowParticlesCoins();
};

}  // namespace Lexora
