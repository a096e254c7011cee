// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/Fireworks.h"

#include "platform/Engine.h"
#include "platform/ParticleEmitter.h"

namespace Lexora {

// Counts down in Update and lets Burst fire one spot each time the countdown runs out; turning on
// clears the countdown, so the next Update fires at once, while the turn among the spots carries
// on.
void Fireworks::OnEnable() {
    untilNext = 0;
}

void Fireworks::Update() {
    untilNext -= GetEngine()->Time().DeltaTime();
    if (untilNext > 0) return;
    // Adding keeps the time overrun: at -0.02 an interval of 0.5 leaves 0.48, so the rhythm
    // doesn't drift. An interval of zero or less counts as one second.
    untilNext += interval > 0 ? interval : 1;
    Burst();
}

void Fireworks::Burst() {
    if (spots.empty()) return;
    Platform::ParticleEmitter* emitter = spots[nextSpot % spots.size()].Get();
    ++nextSpot;
    if (!emitter) return;
    if (!colours.empty())
        emitter->SetStartColor(colours[static_cast<std::size_t>(
            GetEngine()->Rng().Range(0, static_cast<int>(colours.size())))]);
    emitter->Emit(burstCount);
    ++bursts;
}

}  // namespace Lexora
