// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/ParticlesPlayerMainMenu.h"

namespace Lexora {

// Starts the two menu emitters separately and does nothing for an empty reference. Stopping
// reaches the first emitter alone, so the rain plays on after it.
void ParticlesPlayerMainMenu::ShowParticlesMainMenu() {
    if (auto* e = particlesMainMenu.Get()) e->Play();
}

void ParticlesPlayerMainMenu::TriggerParticlesMainMenu() {
    ShowParticlesMainMenu();
}

void ParticlesPlayerMainMenu::StopParticlesMainMenu() {
    if (auto* e = particlesMainMenu.Get()) e->Stop();
}

void ParticlesPlayerMainMenu::ShowParticlesMainMenuRain() {
    if (auto* e = particlesMainMenuRain.Get()) e->Play();
}

}  // namespace Lexora
