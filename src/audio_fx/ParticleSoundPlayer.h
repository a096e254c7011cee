// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Firework sounds that follow a particle emitter: when its particle count rises a rocket has
// been launched, when it falls one has burst. At most one sound a frame, whatever the size
// of the change. Muted while the sound-effects switch is off.

#include <vector>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ParticleEmitter.h"

namespace Lexora {

class ParticleSoundPlayer : public Platform::Component {
public:
    // ---- design-time ----
    Platform::Ref<Platform::ParticleEmitter> particleSystemRocket;
    std::vector<Platform::ClipHandle> a_clipsRocket;
    std::vector<Platform::ClipHandle> a_clipsBlast;

    /// Added on the first frame.
    Platform::Ref<Platform::AudioSource> audioSource;
    /// The emitter's particle count in the previous frame.
    int _numberOfParticles = 0;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void ApplyMute();
    void PlayOneOf(const std::vector<Platform::ClipHandle>& clips);
};

}  // namespace Lexora
