// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/gift/GiftBox.h"

#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/UIAnimation.h"

namespace Lexora {

namespace {

/// Whether the animation still plays; a finished factory animation removes itself, which
/// also reads as done. Routines wait on it a frame at a time, with no capturing lambda in
/// the wait: this compiler frees such a temporary twice across the suspension (seen under
/// AddressSanitizer).
bool Playing(const Platform::Ref<UIAnimation>& animation) {
    const UIAnimation* a = animation.Get();
    return a && a->IsPlaying();
}

UIAnimation* FadeAndDeactivate(Platform::Element* element, float duration) {
    UIAnimation* fade = UIAnimation::Alpha(element, 0, duration);
    fade->style = UIAnimation::Style::EaseOut;
    fade->OnAnimationFinished().Add([](Platform::Element* faded) {
        if (faded) faded->SetActive(false);
    });
    fade->Play();
    return fade;
}

}  // namespace

std::string GiftBox::AmountText(int giftAmount) {
    return "+" + std::to_string(giftAmount);
}

Platform::RoutineId GiftBox::Open(const Platform::Sprite* giftSprite, int giftAmount) {
    return StartRoutine(PlayOpenAnimation(giftSprite, giftAmount));
}

Platform::Routine GiftBox::PlayOpenAnimation(const Platform::Sprite* giftSprite, int giftAmount) {
    if (Platform::Image* image = giftImage.Get(); image && giftSprite) image->SetSprite(giftSprite);
    if (Platform::Text* text = giftAmountText.Get()) text->SetText(AmountText(giftAmount));

    if (Platform::Element* lid = giftTop.Get()) {
        UIAnimation* lift = UIAnimation::PositionY(lid, lidLiftY, kFadeSeconds);
        lift->style = UIAnimation::Style::EaseOut;
        lift->Play();
        const Platform::Ref<UIAnimation> fade(FadeAndDeactivate(lid, kFadeSeconds));
        while (Playing(fade)) co_await Platform::NextFrame();
    }

    if (Platform::Element* prize = giftContainer.Get()) {
        UIAnimation* rise = UIAnimation::PositionY(prize, prizeLiftY, kFadeSeconds);
        rise->style = UIAnimation::Style::EaseOut;
        rise->Play();
        UIAnimation* show = UIAnimation::Alpha(prize, 0, 1, kFadeSeconds);
        show->style = UIAnimation::Style::EaseOut;
        show->Play();
    }

    co_await Platform::WaitSeconds(kBaseDelaySeconds);

    if (Platform::Element* base = giftBase.Get()) {
        const Platform::Ref<UIAnimation> fade(FadeAndDeactivate(base, kFadeSeconds));
        while (Playing(fade)) co_await Platform::NextFrame();
    }
}

}  // namespace Lexora
