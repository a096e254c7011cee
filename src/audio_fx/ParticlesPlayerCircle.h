// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter wheel's circle emitters.

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ParticleEmitter.h"

namespace Lexora {

class ParticlesPlayerCircle : public Platform::Component {
public:
    Platform::Ref<Platform::ParticleEmitter> particlesCircles;
    Platform::Ref<Platform::ParticleEmitter> particlesCirclesProbes;

    /// Plays the circles, then the probes.
    void ShowParticlesCircles();
};

}  // namespace Lexora
