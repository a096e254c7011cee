// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clickable element. A click is a press and a release on the same button (the release
// may land on any part of it); it raises OnClick when the button is interactable and no
// alpha group above it has turned input off. The target graphic is tinted by state: pressed
// while held, disabled while not interactable, fading between tints over a short time.
//
// The button must sit on (or above) a graphic that takes presses; the graphic on its own
// element becomes the target graphic when none is set.

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {

class Graphic;

class Button : public Component {
public:
    struct Tints {
        Color normal = Color::White();
        Color pressed{0.784f, 0.784f, 0.784f, 1};
        Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
        float fadeSeconds = 0.1f;  // real time, so paused games still answer
    };

    Event<>& OnClick() { return onClick_; }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// Interactable here and not cut off by an alpha group above.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const Tints& GetTints() const { return tints_; }
    void SetTints(const Tints& tints) { tints_ = tints; }

    /// Held down by a pointer right now.
    bool IsPressed() const { return pressed_; }

    bool OnPointerDown(const PointerEvent& event) override;
    bool OnPointerUp(const PointerEvent& event) override;
    bool OnPointerClick(const PointerEvent& event) override;
    void OnPointerCancel(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Color CurrentTarget() const;
    void ApplyTint(bool instant);

    Event<> onClick_;
    bool interactable_ = true;
    bool pressed_ = false;
    Tints tints_;
    Ref<Graphic> target_;
    Color shown_ = Color::White();  // tint on the graphic now
    Color from_ = Color::White();   // fade start
    Color to_ = Color::White();     // fade end
    double fadeStart_ = 0;
};

}  // namespace Lexora::Platform
