// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/CircleParticles.h"

#include "audio_fx/SceneLookup.h"

namespace Lexora {

// Refreshes both scene references before each show and then forwards to the player. Only the
// player decides the result: without it the call does nothing beyond a warning, while a missing
// displayer is tolerated.
bool CircleParticles::IntializeCheck() {
    RefreshSceneReference(displayerCircle);
    if (RefreshSceneReference(playerCircle)) return true;
    if (auto* engine = Platform::Engine::Current())
        engine->GetLog().Warning("[CircleParticles] The scene has no ParticlesPlayerCircle");
    return false;
}

void CircleParticles::ShowParticlesCircles() {
    if (IntializeCheck()) playerCircle->ShowParticlesCircles();
}

}  // namespace Lexora
