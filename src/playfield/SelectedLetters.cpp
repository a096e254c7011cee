// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/SelectedLetters.h"

#include <array>

#include "platform/AlphaGroup.h"
#include "platform/Element.h"
#include "ui/PackShade.h"
#include "ui/UIAnimation.h"

namespace Lexora {

using Platform::Color;
using Platform::Element;
using Platform::Text;
using Platform::Vec2;
using Style = UIAnimation::Style;

// Drives the banner through two phases: letters being spelled, then one verdict. A verdict leaves
// some part transparent (the whole container, or the pill and the text once a copy has been made),
// and only this method, called with letters, makes those parts visible again. It first stops the
// shake routine and the animations on the container and the pill, because a fade still running
// would overwrite the alphas set below. The flying copies carry their own animations and remove
// themselves.
void SelectedLetters::SetSelectedLetters(const std::string& selectedLetters, Color packColor) {
    StopAllRoutines();
    if (Element* box = container.Get()) UIAnimation::DestroyAllAnimations(box);
    if (Platform::Image* background = backgroundImage.Get())
        UIAnimation::DestroyAllAnimations(background->GetElement());
    if (selectedLetters.empty()) {
        // The selection was dropped without a word: the letters it had fade away.
        FadeOutContainer();
        return;
    }

    if (Platform::AlphaGroup* group = ContainerGroup()) group->SetAlpha(1);
    if (Element* box = container.Get()) box->SetActive(true);
    // MakeTextCopy leaves this text at alpha 0, so without this line the next selection after a
    // board or extra word would stay invisible.
    if (Text* text = selectedLettersText.Get()) text->SetColor(text->GetColor().WithAlpha(1));
    if (Platform::Image* background = backgroundImage.Get())
        background->SetColor(PackShade::UnderWhite(packColor));
    if (Text* text = selectedLettersText.Get()) text->SetText(selectedLetters);
}

void SelectedLetters::SetAlreadyFound() {
    FadeOutContainer();
}

// The pill fades even when there is no text to copy. The caller may add movement to the returned
// copy, but that must last no longer than FadeAnimDuration, because the end of the fade destroys
// the element.
Text* SelectedLetters::FadingTextCopy(Style fadeStyle) {
    FadeOutBackground();
    Text* copy = MakeTextCopy();
    if (!copy) return nullptr;
    const Color color = copy->GetColor();
    UIAnimation* fade = UIAnimation::Color(copy, color, color.WithAlpha(0), FadeAnimDuration);
    fade->style = fadeStyle;
    fade->OnAnimationFinished().Add([](Element* finished) { finished->Destroy(); });
    fade->Play();
    return copy;
}

void SelectedLetters::SetCorrect() {
    Text* copy = FadingTextCopy(Style::EaseOut);
    if (!copy) return;
    Element* rectT = copy->GetElement();

    const float y = rectT->AnchoredPosition().y;
    UIAnimation* rise = UIAnimation::PositionY(rectT, y, y + FloatUpDistance, FadeAnimDuration);
    rise->style = Style::EaseOut;
    rise->Play();
}

// With a null animateTo the copy still shrinks and fades, but stays in place.
void SelectedLetters::SetExtraWord(Element* animateTo) {
    Text* copy = FadingTextCopy(Style::EaseIn);
    if (!copy) return;
    Element* rectT = copy->GetElement();

    if (animateTo) {
        // The counter's pivot on screen, as an anchored position of the copy: the copy's
        // anchored position moved by the offset from the copy's pivot to the target, both in
        // the copy's parent's units.
        const Vec2 target = rectT->Parent()->WorldToLocal(animateTo->Position().XY());
        const Vec2 from = rectT->AnchoredPosition();
        // Anchored and local position differ only by a fixed offset, so a difference in one
        // applies to the other. From anchored (0, 40) and local (10, 300), a target at (210, 700)
        // gives (200, 440).
        const Vec2 to = from + (target - rectT->LocalPosition());
        for (UIAnimation* move : {UIAnimation::PositionX(rectT, from.x, to.x, FadeAnimDuration),
                                  UIAnimation::PositionY(rectT, from.y, to.y, FadeAnimDuration)}) {
            move->style = Style::EaseOut;
            move->Play();
        }
    }

    // The shrink starts from the copy's own scale, which MakeTextCopy may have set to something
    // other than 1.
    const Platform::Vec3 scale = rectT->LocalScale();
    for (UIAnimation* shrink :
         {UIAnimation::ScaleX(rectT, scale.x, FlightEndScale, FadeAnimDuration),
          UIAnimation::ScaleY(rectT, scale.y, FlightEndScale, FadeAnimDuration)}) {
        shrink->style = Style::EaseIn;
        shrink->Play();
    }
}

void SelectedLetters::SetWrong() {
    StartRoutine(Shake());
}

Platform::Routine SelectedLetters::Shake() {
    static constexpr std::array<float, 5> steps{-ShakeAmount, ShakeAmount, -ShakeAmount,
                                                ShakeAmount, 0};
    // Four swings and a return to 0 take 5 × 0.05 = 0.25 seconds before the fade begins.
    for (const float x : steps) {
        // Looked up again at each step, since the container may go away while the routine waits.
        if (Element* box = container.Get())
            UIAnimation::PositionX(box, x, ShakeAnimDuration)->Play();
        // Waits as long as one move lasts, so that successive moves do not compete for the same
        // position.
        co_await Platform::WaitSeconds(ShakeAnimDuration);
    }
    FadeOutContainer();
}

// Adds the alpha group on first use, so the scene need not supply one. Null only without a
// container.
Platform::AlphaGroup* SelectedLetters::ContainerGroup() {
    Element* box = container.Get();
    if (!box) return nullptr;
    if (auto* group = box->GetComponent<Platform::AlphaGroup>()) return group;
    return box->AddComponent<Platform::AlphaGroup>();
}

void SelectedLetters::FadeOutContainer() {
    // Besides checking for a container, this call makes sure that the group the alpha animation
    // works on exists.
    if (!ContainerGroup()) return;
    UIAnimation::Alpha(container.Get(), 0, FadeAnimDuration)->Play();
}

void SelectedLetters::FadeOutBackground() {
    Platform::Image* background = backgroundImage.Get();
    if (!background) return;
    const Color color = background->GetColor();
    UIAnimation::Color(background, color, color.WithAlpha(0), FadeAnimDuration)->Play();
}

Text* SelectedLetters::MakeTextCopy() {
    Text* source = selectedLettersText.Get();
    if (!source) return nullptr;
    Element* banner = RectT();
    Element* sourceRect = source->GetElement();

    Element* rectT = banner->CreateChild("selected_letters_copy");
    Text* copy = rectT->AddComponent<Text>();
    copy->CopySettingsFrom(*source);
    copy->SetRaycastTarget(false);

    // Same size on screen as the banner's text, whatever scales lie between the two.
    const Vec2 sourceScale = sourceRect->LossyScale();
    const Vec2 bannerScale = banner->LossyScale();
    // Dividing by the banner's scale cancels what the copy inherits from its parent: source 1.5
    // under banner 0.5 gives 3, and 0.5 × 3 is 1.5 again. A zero banner scale falls back to 1 to
    // avoid the division.
    rectT->SetLocalScale({bannerScale.x != 0 ? sourceScale.x / bannerScale.x : 1,
                          bannerScale.y != 0 ? sourceScale.y / bannerScale.y : 1, 1});
    rectT->SetSizeDelta({copy->PreferredWidth(), copy->PreferredHeight()});
    // Centred where the banner's text is centred, so the letters do not jump.
    rectT->SetPosition(sourceRect->LocalToWorld(sourceRect->GetRect().center()));

    // Must come after CopySettingsFrom, so that the copy is taken from the text while it is still
    // visible.
    source->SetColor(source->GetColor().WithAlpha(0));
    return copy;
}

}  // namespace Lexora
