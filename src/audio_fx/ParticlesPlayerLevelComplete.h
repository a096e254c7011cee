// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level-complete emitter, started and stopped from design-time bindings.

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ParticleEmitter.h"

namespace Lexora {

class ParticlesPlayerLevelComplete : public Platform::Component {
public:
    Platform::Ref<Platform::ParticleEmitter> particlesLevelComplete;

    void ShowParticlesLevelComplete();
    void StopParticlesLevelComplete();
};

}  // namespace Lexora
