// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coin counter on screen, the one owner of the number it shows. It is told the player's
// real total on every change, and shows that total less the coins still on their way:
// coins granted to be seen arriving (AddArrivingCoins) are held back until a reward sequence
// shows them landing, coin by coin, and for two of the three sequences each coin flies from
// where it was earned to the counter's icon. The total itself belongs to the game
// controller.
//
//   AnimateCoins            the category prize: only the counter steps
//   AnimateCoinsExtraCoins  the bonus-word coins: coins fly
//   AnimateCoinsBoardCoins  coin cells revealed on the board: coins fly
//
// In all three, `fromRects` holds one element per coin in arrival order (the same element
// may appear many times) and `amount` is how many held coins the sequence releases. Step i
// of n releases up to the integer part of amount × (i + 1) / n, the last the rest. Large
// rewards take at most kMaxSteps steps, so a big prize counts up in a couple of seconds.
// Because every step only releases held coins, sequences that overlap, coins spent
// meanwhile and a settled counter (SettleCoins: leaving the popup) all leave the number on
// the real total once nothing is on its way. An empty `fromRects` does nothing at all.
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

    void SetCoinsText(int coins) override;
    void AddArrivingCoins(int coins, int arriving) override;
    void SettleCoins(int coins) override;
    void AnimateCoins(int amount, const std::vector<Platform::Element*>& fromRects);
    void AnimateCoinsExtraCoins(int amount, const std::vector<Platform::Element*>& fromRects);
    void AnimateCoinsBoardCoins(int amount, const std::vector<Platform::Element*>& fromRects);

    /// The real total as last told, and the coins of it still on their way.
    int Balance() const { return balance; }
    int Held() const { return held; }

    /// The most steps one sequence takes.
    static constexpr int kMaxSteps = 20;
    /// The amount shown when coin `index` of `count` arrives.
    static int CounterStep(int fromCoinAmount, int toCoinAmount, int index, int count);
    /// The final size of a flying coin's scale.
    static constexpr float kLandingScale = 0.9f;

protected:
    void Start() override;

private:
    struct Flight;
    void EnsurePool();
    void FlySequence(int amount, const std::vector<Platform::Element*>& fromRects, float duration,
                     float delayBetween);
    void FlyCoin(Platform::Element* source, float startDelay, float duration, int release);
    void PlayAnimation(UIAnimation* animation, float startDelay,
                       const std::shared_ptr<Flight>& flight);
    void Land(Flight& flight);
    void ShowNumber();
    Platform::Routine WaitThenRelease(int coins, float waitTime);

    int balance = 0;
    int held = 0;
    /// Moves on with each settling: steps of earlier sequences then release nothing.
    int generation = 0;
};

}  // namespace Lexora
