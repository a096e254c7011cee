// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CoinController.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/Element.h"
#include "platform/Text.h"
#include "ui/UIAnimation.h"
#include "ui/Utilities.h"

namespace Lexora {

using Platform::Element;
using Platform::Vec2;

/// One coin in the air: it lands when the last of its animations has finished.
struct CoinController::Flight {
    Platform::Ref<Element> coin;
    int animationsLeft = 0;
};

namespace {
// Position x and y, scale x and y, width and height.
constexpr int kAnimationsPerFlight = 6;

int Steps(const std::vector<Element*>& fromRects) {
    return std::min(static_cast<int>(fromRects.size()), CoinController::kMaxSteps);
}

/// The coins step `index` of `count` releases.
int StepShare(int amount, int index, int count) {
    return CoinController::CounterStep(0, amount, index, count) -
           CoinController::CounterStep(0, amount, index - 1, count);
}
}  // namespace

void CoinController::Start() {
    EnsurePool();
}

void CoinController::EnsurePool() {
    if (!coinPool && coinTemplate && animationContainer)
        coinPool = std::make_unique<ObjectPool>(coinTemplate, 1, animationContainer.Get());
}

void CoinController::SetCoinsText(int coins) {
    balance = coins;
    // Coins spent cannot still be on their way.
    held = std::clamp(held, 0, std::max(balance, 0));
    ShowNumber();
}

void CoinController::AddArrivingCoins(int coins, int arriving) {
    balance = coins;
    held = std::clamp(static_cast<int>(std::min<long long>(
                          static_cast<long long>(held) + std::max(arriving, 0), INT_MAX)),
                      0, std::max(balance, 0));
    ShowNumber();
}

void CoinController::SettleCoins(int coins) {
    ++generation;
    balance = coins;
    held = 0;
    ShowNumber();
}

void CoinController::ShowNumber() {
    if (auto* text = coinsText.Get()) text->SetText(std::to_string(balance - held));
}

int CoinController::CounterStep(int fromCoinAmount, int toCoinAmount, int index, int count) {
    if (index >= count - 1) return toCoinAmount;
    const double gained = static_cast<double>(toCoinAmount) - fromCoinAmount;
    return static_cast<int>(fromCoinAmount + gained * (index + 1) / count);
}

void CoinController::AnimateCoins(int amount, const std::vector<Element*>& fromRects) {
    const int steps = Steps(fromRects);
    for (int i = 0; i < steps; ++i)
        StartRoutine(
            WaitThenRelease(StepShare(amount, i, steps),
                            animationDuration + delayBetweenCoins * static_cast<float>(i)));
}

void CoinController::AnimateCoinsExtraCoins(int amount, const std::vector<Element*>& fromRects) {
    FlySequence(amount, fromRects, animationDurationExtraCoins, delayBetweenCoinsExtraCoins);
}

void CoinController::AnimateCoinsBoardCoins(int amount, const std::vector<Element*>& fromRects) {
    FlySequence(amount, fromRects, animationDurationBoardCoins, delayBetweenCoinsBoardCoins);
}

void CoinController::FlySequence(int amount, const std::vector<Element*>& fromRects, float duration,
                                 float delayBetween) {
    const int steps = Steps(fromRects);
    const std::size_t count = fromRects.size();
    // With more coins than steps, the coins that fly are spread over the sources.
    for (int i = 0; i < steps; ++i)
        FlyCoin(fromRects[static_cast<std::size_t>(i) * count / static_cast<std::size_t>(steps)],
                delayBetween * static_cast<float>(i), duration, StepShare(amount, i, steps));
}

void CoinController::FlyCoin(Element* source, float startDelay, float duration, int release) {
    EnsurePool();
    Element* container = animationContainer.Get();
    Element* target = animateTo.Get();
    if (coinPool && container && target && source && source->Parent()) {
        Element* coin = coinPool->GetObject();
        // Exactly over the source: the same placement under the same parent ...
        coin->SetParent(source->Parent(), false);
        coin->SetAnchors(source->AnchorMin(), source->AnchorMax());
        coin->SetPivot(source->Pivot());
        coin->SetSizeDelta(source->SizeDelta());
        coin->SetLocalScale(source->LocalScale());
        coin->SetAnchoredPosition(source->AnchoredPosition());
        // ... then into the flight layer, keeping its place on screen. Place and size are
        // read before the move: a stretched coin takes its size from its parent, so under
        // the layer it would have the layer's size.
        const Platform::Vec3 onScreen = coin->Position();
        const Vec2 size = coin->GetRect().size();
        coin->SetParent(container, true);
        // Anchored at the layer's pivot, the coin's anchored position is its position
        // relative to that pivot, which is what SwitchToElement gives for the target.
        coin->SetAnchors(container->Pivot(), container->Pivot());
        coin->SetSizeDelta(size);
        coin->SetPosition(onScreen);

        const Vec2 landing = Utilities::SwitchToElement(target, container);
        auto flight = std::make_shared<Flight>();
        flight->coin = coin;
        flight->animationsLeft = kAnimationsPerFlight;
        PlayAnimation(UIAnimation::PositionX(coin, landing.x, duration), startDelay, flight);
        PlayAnimation(UIAnimation::PositionY(coin, landing.y, duration), startDelay, flight);
        PlayAnimation(UIAnimation::ScaleX(coin, kLandingScale, duration), startDelay, flight);
        PlayAnimation(UIAnimation::ScaleY(coin, kLandingScale, duration), startDelay, flight);
        PlayAnimation(UIAnimation::Width(coin, target->Width(), duration), startDelay, flight);
        PlayAnimation(UIAnimation::Height(coin, target->Height(), duration), startDelay, flight);
    }
    StartRoutine(WaitThenRelease(release, duration + startDelay));
}

void CoinController::PlayAnimation(UIAnimation* animation, float startDelay,
                                   const std::shared_ptr<Flight>& flight) {
    animation->startDelay = startDelay;
    animation->style = UIAnimation::Style::EaseOut;
    animation->startOnFirstFrame = true;
    Platform::Ref<CoinController> self(this);
    animation->OnAnimationFinished().Add([self, flight](Element*) {
        // The six animations end in the same frame; the coin goes back only after the last,
        // since deactivating it earlier would hold the others where they are.
        if (--flight->animationsLeft != 0) return;
        if (CoinController* controller = self.Get()) controller->Land(*flight);
    });
    animation->Play();
}

void CoinController::Land(Flight& flight) {
    if (Element* coin = flight.coin.Get(); coin && coinPool) coinPool->ReturnObjectToPool(coin);
    if (ISoundManager* sound = soundManager.Get()) sound->PlaySound("coin");
}

Platform::Routine CoinController::WaitThenRelease(int coins, float waitTime) {
    const int startedIn = generation;
    co_await Platform::WaitSeconds(waitTime);
    if (startedIn != generation) co_return;
    held -= std::clamp(coins, 0, held);
    ShowNumber();
    if (ICoinsAnimator* meter = coinsAnimator.Get()) meter->CoinMeterAnimation();
}

}  // namespace Lexora
