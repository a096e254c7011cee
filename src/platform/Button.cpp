// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Button.h"

#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"

namespace Lexora::Platform {

void Button::Awake() {
    if (!target_) target_ = GetElement()->GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = target_.Get(); old && old != graphic) old->SetTint(Color::White());
    target_ = graphic;
    ApplyTint(true);
}

bool Button::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && Engine::IsInteractable(GetElement());
}

bool Button::OnPointerDown(const PointerEvent&) {
    // A button that cannot be used still takes the press, so it does not fall through to
    // whatever lies behind it.
    pressed_ = IsInteractable();
    ApplyTint(false);
    return true;
}

bool Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyTint(false);
    return true;
}

void Button::OnPointerCancel(const PointerEvent&) {
    pressed_ = false;
    ApplyTint(false);
}

bool Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return false;
    onClick_.Invoke();
    return true;
}

void Button::OnEnable() {
    ApplyTint(true);
}

void Button::OnDisable() {
    // A switched-off button shows its graphic plainly; OnEnable restores the state's tint.
    pressed_ = false;
    shown_ = from_ = to_ = tints_.normal;
    if (Graphic* g = target_.Get()) g->SetTint(tints_.normal);
}

Color Button::CurrentTarget() const {
    if (!IsInteractable()) return tints_.disabled;
    return pressed_ ? tints_.pressed : tints_.normal;
}

void Button::ApplyTint(bool instant) {
    const Color target = CurrentTarget();
    Engine* engine = GetEngine();
    if (instant || tints_.fadeSeconds <= 0 || !engine) {
        shown_ = from_ = to_ = target;
        if (Graphic* g = target_.Get()) g->SetTint(target);
        return;
    }
    if (target == to_) return;
    from_ = shown_;
    to_ = target;
    fadeStart_ = engine->Time().RealTime();
}

void Button::Update() {
    // Interactable flags (ours or an alpha group's) can change at any time; follow them.
    if (CurrentTarget() != to_) ApplyTint(false);
    Graphic* g = target_.Get();
    if (!g || shown_ == to_) return;
    Engine* engine = GetEngine();
    const double t = engine && tints_.fadeSeconds > 0
                         ? (engine->Time().RealTime() - fadeStart_) / tints_.fadeSeconds
                         : 1;
    shown_ = t >= 1 ? to_ : Color::Lerp(from_, to_, static_cast<float>(t));
    g->SetTint(shown_);
}

}  // namespace Lexora::Platform
