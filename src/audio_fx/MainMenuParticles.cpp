// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/MainMenuParticles.h"

#include "audio_fx/SceneLookup.h"

namespace Lexora {

// Forwards the menu's particle calls to the scene's player, refreshing both references before each
// one. When no player is found the call ends there, with a warning if an engine is current.
bool MainMenuParticles::IntializeCheck() {
    RefreshSceneReference(displayerMain);
    if (RefreshSceneReference(playerMain)) return true;
    if (auto* engine = Platform::Engine::Current())
        engine->GetLog().Warning("[MainMenuParticles] The scene has no ParticlesPlayerMainMenu");
    return false;
}

void MainMenuParticles::ShowParticlesMainMenu() {
    if (IntializeCheck()) playerMain->ShowParticlesMainMenu();
}

void MainMenuParticles::TriggerParticlesMainMenu() {
    if (IntializeCheck()) playerMain->TriggerParticlesMainMenu();
}

void MainMenuParticles::StopParticlesMainMenu() {
    if (!IntializeCheck()) return;
    // Tested separately because IntializeCheck answers for the player alone; without a displayer
    // the ambience is still stopped.
    if (displayerMain) displayerMain->ResetPosition();
    playerMain->StopParticlesMainMenu();
}

void MainMenuParticles::ShowParticlesMainMenuRain() {
    if (IntializeCheck()) playerMain->ShowParticlesMainMenuRain();
}

}  // namespace Lexora
