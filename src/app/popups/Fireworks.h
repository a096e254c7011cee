// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level-complete celebration: bursts of stars from a few spots in turn, each in a colour
// of its own, for as long as the element is active. The first burst goes off as it turns
// on.

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class ParticleEmitter;
}

namespace Lexora {

class Fireworks : public Platform::Component {
public:
    // ---- design-time ----
    std::vector<Platform::Ref<Platform::ParticleEmitter>> spots;
    std::vector<Platform::Color> colours;
    /// Seconds between bursts.
    float interval = 0.5f;
    int burstCount = 40;

    /// Bursts so far.
    int Bursts() const { return bursts; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Burst();

    float untilNext = 0;
    int bursts = 0;
    std::size_t nextSpot = 0;
};

}  // namespace Lexora
