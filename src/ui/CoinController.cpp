#include "ui/CoinController.h"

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
}  // namespace

void CoinController::Start() {
    EnsurePool();
}

void CoinController::EnsurePool() {
    if (!coinPool && coinTemplate && animationContainer)
        coinPool = std::make_unique<ObjectPool>(coinTemplate, 1, animationContainer.Get());
}

void CoinController::SetCoinsText(int coins) {
    if (auto* text = coinsText.Get()) text->SetText(std::to_string(coins));
}

int CoinController::CounterStep(int fromCoinAmount, int toCoinAmount, int index, int count) {
    if (index >= count - 1) return toCoinAmount;
    const double gained = static_cast<double>(toCoinAmount) - fromCoinAmount;
    return static_cast<int>(fromCoinAmount + gained * (index + 1) / count);
}

void CoinController::AnimateCoins(int fromCoinAmount, int toCoinAmount,
                                  const std::vector<Element*>& fromRects) {
    const int count = static_cast<int>(fromRects.size());
    for (int i = 0; i < count; ++i)
        StartRoutine(
            WaitThenSetCoinsText(CounterStep(fromCoinAmount, toCoinAmount, i, count),
                                 animationDuration + delayBetweenCoins * static_cast<float>(i)));
}

void CoinController::AnimateCoinsExtraCoins(int fromCoinAmount, int toCoinAmount,
                                            const std::vector<Element*>& fromRects) {
    FlySequence(fromCoinAmount, toCoinAmount, fromRects, animationDurationExtraCoins,
                delayBetweenCoinsExtraCoins);
}

void CoinController::AnimateCoinsBoardCoins(int fromCoinAmount, int toCoinAmount,
                                            const std::vector<Element*>& fromRects) {
    FlySequence(fromCoinAmount, toCoinAmount, fromRects, animationDurationBoardCoins,
                delayBetweenCoinsBoardCoins);
}

void CoinController::FlySequence(int fromCoinAmount, int toCoinAmount,
                                 const std::vector<Element*>& fromRects, float duration,
                                 float delayBetween) {
    const int count = static_cast<int>(fromRects.size());
    for (int i = 0; i < count; ++i)
        FlyCoin(fromRects[static_cast<std::size_t>(i)], delayBetween * static_cast<float>(i),
                duration, CounterStep(fromCoinAmount, toCoinAmount, i, count));
}

void CoinController::FlyCoin(Element* source, float startDelay, float duration, int coinAmount) {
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
    StartRoutine(WaitThenSetCoinsText(coinAmount, duration + startDelay));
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

Platform::Routine CoinController::WaitThenSetCoinsText(int coinAmount, float waitTime) {
    co_await Platform::WaitSeconds(waitTime);
    SetCoinsText(coinAmount);
    if (ICoinsAnimator* meter = coinsAnimator.Get()) meter->CoinMeterAnimation();
}

}  // namespace Lexora
