#pragma once
// Small components that give the game controller's neighbour interfaces to the real pieces
// of the screen that do not carry them themselves: the sound cues, the coin meter and the
// flair text. Being components, they vanish with the scene, and the controller's references
// to them read as empty from then on.

#include <string>

#include "game/GameNeighbours.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Animator;
}

namespace Lexora {

class CoinsAnimator;

/// The sound cues of the app-wide sound manager.
class SoundCues : public Platform::Component, public ISoundManager {
public:
    void PlaySound(const std::string& id) override;
};

/// The coin meter's bounce: the CoinsAnimator on the coin counter.
class CoinMeter : public Platform::Component, public ICoinsAnimator {
public:
    Platform::Ref<CoinsAnimator> coinsAnimator;
    void CoinMeterAnimation() override;
};

/// The flair text's animator.
class FlairAnimator : public Platform::Component, public IFlairTextAnimator {
public:
    Platform::Ref<Platform::Animator> animator;
    /// The animator has one layer: any other reads as not in the state.
    bool IsInState(int layer, const std::string& state) const override;
    void Play(const std::string& state) override;
};

}  // namespace Lexora
