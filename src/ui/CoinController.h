#pragma once
// The coin counter on screen. Every change of the player's coin total ends up here: at
// once (SetCoinsText) or as a reward sequence, in which the counter steps up coin by coin
// and, for two of the three sequences, each coin flies from where it was earned to the
// counter's icon. The total itself belongs to the game controller; this only shows it.
//
//   AnimateCoins            the category prize: only the counter steps
//   AnimateCoinsExtraCoins  the bonus-word coins: coins fly
//   AnimateCoinsBoardCoins  coin cells revealed on the board: coins fly
//
// In all three, `fromRects` holds one element per coin in arrival order (the same element
// may appear many times), `fromCoinAmount` is the total shown before the reward and
// `toCoinAmount` the total after it. Coin i shows the integer part of
// from + (to − from) × (i + 1) / n; the last one shows exactly `to`. A step that fires after
// a later SetCoinsText overwrites it, and the last step always shows the real total. An
// empty `fromRects` does nothing at all.
//
// All pending work lives in timed routines on this component and in the coins' own
// animations, so coins in flight at the same time move independently.

#include <memory>
#include <vector>

#include "foundation/ObjectPool.h"
#include "foundation/SingletonComponent.h"
#include "game/GameNeighbours.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Lexora::Platform {
class Element;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class UIAnimation;

class CoinController : public SingletonComponent<CoinController>, public ICoinController {
public:
    // ---- design-time ----
    /// The counter's number.
    Platform::Ref<Platform::Text> coinsText;
    /// The counter's coin icon: where flying coins land, and the size they take on.
    Platform::Ref<Platform::Element> animateTo;
    /// The layer the coins fly in, above the rest of the UI; also the pool's parent.
    Platform::Ref<Platform::Element> animationContainer;
    /// Builds one flying coin.
    ObjectPool::Template coinTemplate;
    /// AnimateCoins: time until the first step, and between steps (seconds).
    float animationDuration = 0;
    float delayBetweenCoins = 0;
    /// AnimateCoinsExtraCoins: flight time of one coin, and delay between coin starts.
    float animationDurationExtraCoins = 0;
    float delayBetweenCoinsExtraCoins = 0;
    /// AnimateCoinsBoardCoins: flight time of one coin, and delay between coin starts.
    float animationDurationBoardCoins = 0;
    float delayBetweenCoinsBoardCoins = 0;
    /// The "coin" cue on landing, and the coin meter's bounce with each step.
    NeighbourRef<ISoundManager> soundManager;
    NeighbourRef<ICoinsAnimator> coinsAnimator;

    /// The flying coins; made on the first frame (or by the first flight, if earlier).
    std::unique_ptr<ObjectPool> coinPool;

    /// The counter shows the number at once.
    void SetCoinsText(int coins) override;
    void AnimateCoins(int fromCoinAmount, int toCoinAmount,
                      const std::vector<Platform::Element*>& fromRects);
    void AnimateCoinsExtraCoins(int fromCoinAmount, int toCoinAmount,
                                const std::vector<Platform::Element*>& fromRects);
    void AnimateCoinsBoardCoins(int fromCoinAmount, int toCoinAmount,
                                const std::vector<Platform::Element*>& fromRects);

    /// The amount shown when coin `index` of `count` arrives.
    static int CounterStep(int fromCoinAmount, int toCoinAmount, int index, int count);
    /// The final size of a flying coin's scale.
    static constexpr float kLandingScale = 0.9f;

protected:
    void Start() override;

private:
    struct Flight;
    void EnsurePool();
    void FlySequence(int fromCoinAmount, int toCoinAmount,
                     const std::vector<Platform::Element*>& fromRects, float duration,
                     float delayBetween);
    void FlyCoin(Platform::Element* source, float startDelay, float duration, int coinAmount);
    void PlayAnimation(UIAnimation* animation, float startDelay,
                       const std::shared_ptr<Flight>& flight);
    void Land(Flight& flight);
    Platform::Routine WaitThenSetCoinsText(int coinAmount, float waitTime);
};

}  // namespace Lexora
