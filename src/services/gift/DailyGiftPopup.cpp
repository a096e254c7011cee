// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/gift/DailyGiftPopup.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "services/gift/DailyGiftManager.h"
#include "services/gift/GiftBox.h"
#include "ui/UIAnimation.h"

namespace Lexora {

namespace {
bool Playing(const Platform::Ref<UIAnimation>& animation) {
    const UIAnimation* a = animation.Get();
    return a && a->IsPlaying();
}
bool Opening(const Platform::Ref<GiftBox>& box, Platform::RoutineId opening) {
    const GiftBox* b = box.Get();
    return b && b->IsRoutineRunning(opening);
}
}  // namespace

void DailyGiftPopup::OnGiftSelected(int index) {
    // The buttons stop taking taps on the first choice; a second tap in the same frame, or a
    // call that did not come from a button, is refused here as well.
    if (chosen_ || index < 0 || index >= static_cast<int>(giftBoxes.size())) return;
    GiftBox* giftBox = giftBoxes[static_cast<std::size_t>(index)].Get();
    if (!giftBox) return;
    chosen_ = true;
    for (const auto& box : giftBoxes)
        if (GiftBox* b = box.Get())
            if (Platform::Button* button = b->button.Get()) button->SetInteractable(false);
    if (Platform::Element* marker = giftAnimMarker.Get())
        giftBox->GetElement()->SetParent(marker, /*keepWorldPlacement=*/true);

    DailyGiftManager* manager = DailyGiftManager::Instance();
    if (!manager)
        if (Platform::Engine* engine = GetEngine())
            engine->GetLog().Error(
                "[DailyGiftPopup] There is no daily-gift manager to pick a gift");
    const DailyGiftManager::GiftInfo* giftInfo = manager ? manager->PickGift() : nullptr;
    if (!giftInfo) {
        // Nothing to give (logged above or by the manager): the popup goes without a prize.
        Hide(true);
        return;
    }
    StartRoutine(AnimateGift(giftBox, giftInfo->giftImage, giftInfo->giftAmount));
    if (Platform::Animator* animator = giftBox->animator.Get()) animator->Play(GiftBox::kIdleState);
}

Platform::Routine DailyGiftPopup::AnimateGift(Platform::Ref<GiftBox> giftBox,
                                              const Platform::Sprite* giftImage, int giftAmount) {
    const GiftBox* chosen = giftBox.Get();
    Platform::Element* element = chosen ? chosen->GetElement() : nullptr;
    if (!element) co_return;
    const Platform::Element* marker = giftAnimMarker.Get();
    const Platform::Vec3 scale = marker ? marker->LocalScale() : Platform::Vec3{1, 1, 1};
    const auto fly = [this](UIAnimation* animation) {
        animation->style = UIAnimation::Style::Custom;
        animation->animationCurve = giftAnimCurve;
        animation->Play();
        return animation;
    };
    fly(UIAnimation::PositionX(element, 0, kFlightSeconds));
    fly(UIAnimation::PositionY(element, 0, kFlightSeconds));
    fly(UIAnimation::ScaleX(element, scale.x, kFlightSeconds));
    Platform::Ref<UIAnimation> scaleY(fly(UIAnimation::ScaleY(element, scale.y, kFlightSeconds)));
    // Frame by frame, with no capturing lambda in the wait (see GiftBox.cpp).
    while (Playing(scaleY)) co_await Platform::NextFrame();

    if (GiftBox* box = giftBox.Get()) {
        const Platform::RoutineId opening = box->Open(giftImage, giftAmount);
        while (Opening(giftBox, opening)) co_await Platform::NextFrame();
    }
    co_await Platform::WaitSeconds(kCloseAfterOpenSeconds);
    Hide(false);
    if (ICoinsAnimator* meter = coinsAnimator.Get()) meter->CoinMeterAnimation();
}

}  // namespace Lexora
