// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/OverlayParticles.h"

#include "audio_fx/SceneLookup.h"

namespace Lexora {

// Places the scene's displayer and then starts a burst on its player. Each show call keeps the
// same order: IntializeCheck refreshes both references, Reset or MoveTo places the displayer, and
// the player runs last. Only a missing player cancels the call; without a displayer the placing
// step is skipped.
bool OverlayParticles::IntializeCheck() {
    RefreshSceneReference(displayer);
    if (RefreshSceneReference(player)) return true;
    if (auto* engine = Platform::Engine::Current())
        engine->GetLog().Warning("[OverlayParticles] The scene has no ParticlesPlayer");
    return false;
}

void OverlayParticles::Reset() {
    if (displayer) displayer->ResetPosition();
}

void OverlayParticles::MoveTo(Platform::Vec3 pos) {
    if (displayer) displayer->MoveToPosition(pos);
}

void OverlayParticles::ShowParticles(int count) {
    if (!IntializeCheck()) return;
    // An earlier call with a position may have left the displayer elsewhere, so a call without one
    // puts it back first.
    Reset();
    player->ShowParticles(count);
}

void OverlayParticles::ShowParticles(int count, Platform::Vec3 pos) {
    if (!IntializeCheck()) return;
    // Comes after the check, which refreshes the displayer reference, and before the player, so
    // the burst does not start at the previous place.
    MoveTo(pos);
    player->ShowParticles(count);
}

void OverlayParticles::ShowParticlesExplode() {
    if (!IntializeCheck()) return;
    Reset();
    player->ShowParticlesExplode();
}

void OverlayParticles::ShowParticlesExplode(Platform::Vec3 pos) {
    if (!IntializeCheck()) return;
    MoveTo(pos);
    player->ShowParticlesExplode();
}

void OverlayParticles::ShowParticlesExplodeExtraWords() {
    if (!IntializeCheck()) return;
    Reset();
    player->ShowParticlesExplodeExtraWords();
}

void OverlayParticles::ShowParticlesExplodeExtraWords(Platform::Vec3 pos) {
    if (!IntializeCheck()) return;
    MoveTo(pos);
    player->ShowParticlesExplodeExtraWords();
}

void OverlayParticles::ShowParticlesCoins() {
    if (!IntializeCheck()) return;
    Reset();
    player->ShowParticlesCoins();
}

void OverlayParticles::ShowParticlesCoins(Platform::Vec3 pos) {
    if (!IntializeCheck()) return;
    // The bursts share one displayer, so this position also remains for later calls until it is
    // placed again.
    MoveTo(pos);
    player->ShowParticlesCoins();
}

}  // namespace Lexora
