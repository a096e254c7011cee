// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter wheel's circle effect, called from the wheel. Holder and drawing element are
// found on first use and again after a scene load.

#include "audio_fx/ParticlesDisplayer.h"
#include "audio_fx/ParticlesPlayerCircle.h"
#include "platform/Object.h"

namespace Lexora {

class CircleParticles {
public:
    CircleParticles() = delete;

    /// Plays the circles, then the probes.
    static void ShowParticlesCircles();

    inline static Platform::Ref<ParticlesPlayerCircle> playerCircle;
    inline static Platform::Ref<ParticlesDisplayerCircle> displayerCircle;

private:
    static bool IntializeCheck();
};

}  // namespace Lexora
