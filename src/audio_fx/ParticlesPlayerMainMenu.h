// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu's ambient emitters.

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ParticleEmitter.h"

namespace Lexora {

class ParticlesPlayerMainMenu : public Platform::Component {
public:
    Platform::Ref<Platform::ParticleEmitter> particlesMainMenu;
    Platform::Ref<Platform::ParticleEmitter> particlesMainMenuRain;

    void ShowParticlesMainMenu();
    /// The same as ShowParticlesMainMenu.
    void TriggerParticlesMainMenu();
    void StopParticlesMainMenu();
    void ShowParticlesMainMenuRain();
};

}  // namespace Lexora
