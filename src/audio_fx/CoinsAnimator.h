// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coin meter's bounce and its coin burst. The component's element carries an Animator
// with a state "CoinsAnimations".

#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora {

class CoinsAnimator : public Platform::Component {
public:
    /// Plays the animator state "CoinsAnimations".
    void CoinMeterAnimation();
    /// The coin burst at the world position of coinsContainerParticle.
    void CoinParticlePlay();

    /// Marks where coin particles start (design-time).
    Platform::Ref<Platform::Element> coinsContainerParticle;

    static constexpr const char* kStateName = "CoinsAnimations";
};

}  // namespace Lexora
