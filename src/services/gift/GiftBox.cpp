#include "services/gift/GiftBox.h"

#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/UIAnimation.h"

namespace Lexora {

namespace {

/// Waits, a frame at a time, while the animation plays; a finished factory animation
/// removes itself, which also ends the wait.
Platform::detail::WaitAwaiter WhilePlaying(UIAnimation* animation) {
    Platform::Ref<UIAnimation> ref(animation);
    return Platform::WaitWhile([ref] {
        const UIAnimation* a = ref.Get();
        return a && a->IsPlaying();
    });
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
        co_await WhilePlaying(FadeAndDeactivate(lid, kFadeSeconds));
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

    if (Platform::Element* base = giftBase.Get())
        co_await WhilePlaying(FadeAndDeactivate(base, kFadeSeconds));
}

}  // namespace Lexora
