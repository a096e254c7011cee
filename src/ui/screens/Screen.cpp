// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/Screen.h"

#include "platform/AlphaGroup.h"
#include "platform/Element.h"

namespace Lexora {

Platform::AlphaGroup* Screen::ScreenAlphaGroup() {
    Platform::Element* element = RectT();
    if (auto* group = element->GetComponent<Platform::AlphaGroup>()) return group;
    return element->AddComponent<Platform::AlphaGroup>();
}

void Screen::Start() {
    RectT()->SetActive(true);
}

void Screen::Show(bool back, bool immediate) {
    Transition(showTransition, back, immediate, true);
}

void Screen::Hide(bool back, bool immediate) {
    Transition(hideTransition, back, immediate, false);
}

bool Screen::IsVisible() {
    const Platform::AlphaGroup* group = ScreenAlphaGroup();
    return group->Alpha() > 0 && group->Interactable();
}

bool Screen::HidePending() const {
    return pendingHide != 0 && IsRoutineRunning(pendingHide);
}

void Screen::Transition(const TransitionInfo& info, bool back, bool immediate, bool show) {
    // Whatever this transition does, a hide still waiting from an earlier one is out of date.
    StopRoutine(pendingHide);
    pendingHide = 0;
    if (info.animate) {
        // Visible also while hiding, so that it stays drawn as it slides out.
        SetVisibility(true);
        const float duration = immediate ? 0.f : info.animationDuration;
        const float w = RectT()->Width();
        // Forward: enter from the right, leave to the left; back: the other way round.
        const float side = back ? -1.f : 1.f;
        if (show)
            Swipe(info, side * w, 0, duration);
        else
            Swipe(info, 0, -side * w, duration);
        if (!show) {
            if (immediate)
                SetVisibility(false);
            else
                pendingHide = StartRoutine(HideAfter(duration));
        }
    } else {
        SetVisibility(show);
    }
    // A handler may change what the list holds; call a copy.
    const OnTransitionEvent handlers = info.onTransition;
    for (const auto& handler : handlers)
        if (handler) handler();
}

void Screen::Swipe(const TransitionInfo& info, float from, float to, float duration) {
    UIAnimation* swipe = UIAnimation::PositionX(RectT(), from, to, duration);
    swipe->style = info.animationStyle;
    swipe->animationCurve = info.animationCurve;
    swipe->startOnFirstFrame = true;
    swipe->Play();
}

void Screen::SetVisibility(bool isVisible) {
    Platform::AlphaGroup* group = ScreenAlphaGroup();
    group->SetAlpha(isVisible ? 1.f : 0.f);
    group->SetInteractable(isVisible);
    group->SetBlocksInput(isVisible);
}

Platform::Routine Screen::HideAfter(float seconds) {
    co_await Platform::WaitSeconds(seconds);
    pendingHide = 0;
    SetVisibility(false);
}

}  // namespace Lexora
