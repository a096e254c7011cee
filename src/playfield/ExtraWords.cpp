// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/ExtraWords.h"

#include <string>

#include "audio_fx/OverlayParticles.h"
#include "platform/Animator.h"
#include "platform/Element.h"
#include "platform/Text.h"
#include "ui/UIAnimation.h"

namespace Lexora {

using Platform::Element;

namespace {
// Shows the extra-word count and animates the counter: a badge pulse when a non-zero count is set,
// and a sideways shake run by a coroutine. shakeRestX ties the shake together: Shake records the
// resting x if none is held, and the routine's end or OnDisable clears it, so a held value means a
// shake is under way.
constexpr float kShakeAmount = 10;
constexpr float kShakeStep = 0.05f;
constexpr int kShakeSteps = 5;

void PlayState(Element* element, const char* state) {
    if (!element) return;
    if (auto* animator = element->GetComponent<Platform::Animator>()) animator->Play(state);
}
}  // namespace

void ExtraWords::SetNumExtraWordsFound(int value) {
    if (auto* text = extraWordsText.Get()) text->SetText(std::to_string(value));
    if (value != 0) PlayState(extraWordsContainer.Get(), kCountChangedState);
}

void ExtraWords::Shake() {
    // Taking the position of a running shake as the rest position would walk the counter
    // away a little with every quick repeat.
    if (!shakeRestX) shakeRestX = RectT()->AnchoredPosition().x;
    // The old routine has to stop before the new one starts, or both would move the counter and
    // the old one would clear shakeRestX early.
    StopRoutine(shakeRoutine);
    shakeRoutine = StartRoutine(ShakeRoutine(*shakeRestX));
    PlayState(alreadyFound.Get(), kAlreadyFoundState);
}

void ExtraWords::PlayExtraWordsParticles() {
    if (Element* badge = extraWordsContainer.Get())
        OverlayParticles::ShowParticlesExplodeExtraWords(badge->Position());
}

void ExtraWords::OnDisable() {
    if (!shakeRestX) return;
    Element* self = RectT();
    // The swing's own animation would carry on from where it stopped once re-enabled.
    if (UIAnimation* swing = UIAnimation::GetAnimation(self, UIAnimation::Type::PositionX))
        swing->Stop();
    self->SetAnchoredPosition({*shakeRestX, self->AnchoredPosition().y});
    shakeRestX.reset();
}

Platform::Routine ExtraWords::ShakeRoutine(float restX) {
    float direction = 1;
    for (int step = 0; step < kShakeSteps; ++step) {
        // From a rest of 100 the targets are 110, 90, 110, 90 and finally 100, about a quarter of
        // a second in total.
        const float target = step < kShakeSteps - 1 ? restX + direction * kShakeAmount : restX;
        UIAnimation* move = UIAnimation::PositionX(RectT(), target, kShakeStep);
        move->style = UIAnimation::Style::Linear;
        move->startDelay = 0;
        move->startOnFirstFrame = false;
        move->Play();
        direction = -direction;
        co_await Platform::WaitSeconds(kShakeStep);
    }
    // Cleared only after the last wait, so the next Shake measures a counter that has had time to
    // return.
    shakeRestX.reset();
}

}  // namespace Lexora
