// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/ParticleSoundPlayer.h"

#include "audio_fx/SoundManager.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

namespace Lexora {

// Plays a random firework clip when the emitter's particle count differs from the one kept from
// the previous frame, on a source added in Start.
void ParticleSoundPlayer::Start() {
    audioSource = GetElement()->AddComponent<Platform::AudioSource>();
    ApplyMute();
}

void ParticleSoundPlayer::OnEnable() {
    // Enabling can come before Start has added the source; a later enabling picks up a changed
    // switch.
    if (audioSource) ApplyMute();
}

void ParticleSoundPlayer::ApplyMute() {
    audioSource->SetMute(GetEngine()->Prefs().GetInt(SoundManager::kPreferenceKey) == 0);
}

void ParticleSoundPlayer::Update() {
    const Platform::ParticleEmitter* emitter = particleSystemRocket.Get();
    if (!emitter) return;
    const int n = emitter->ParticleCount();
    // From 5 particles to 3 plays one blast clip, from 3 to 6 one rocket clip; an equal count is
    // silent.
    if (n < _numberOfParticles)
        PlayOneOf(a_clipsBlast);
    else if (n > _numberOfParticles)
        PlayOneOf(a_clipsRocket);
    _numberOfParticles = n;
}

void ParticleSoundPlayer::PlayOneOf(const std::vector<Platform::ClipHandle>& clips) {
    Platform::AudioSource* source = audioSource.Get();
    if (!source || clips.empty()) return;
    const int pick = GetEngine()->Rng().Range(0, static_cast<int>(clips.size()));
    source->PlayOneShot(clips[static_cast<std::size_t>(pick)]);
}

}  // namespace Lexora
