// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/ParticlesPlayerCircle.h"

namespace Lexora {

// Starts two emitters independently, so one still plays when the other is missing.
void ParticlesPlayerCircle::ShowParticlesCircles() {
    if (auto* e = particlesCircles.Get()) e->Play();
    if (auto* e = particlesCirclesProbes.Get()) e->Play();
}

}  // namespace Lexora
