// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Slider.h"

#include <cmath>

#include "platform/Element.h"
#include "platform/Engine.h"

namespace Lexora::Platform {

// Turns programmatic changes and pointer drags into one stored value, and places the fill and
// handle by writing their anchors. Value changes go through Set, which cleans the number, stores
// it, refreshes the visuals and then optionally raises the event. A press fixes the grab offset
// and starts the drag; each drag step converts the pointer to a fraction of the drag area and
// follows that same path until release.
float Slider::Clean(float value) const {
    value = value < min_ ? min_ : (value > max_ ? max_ : value);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    value = Clean(value);
    // Compared after cleaning: with whole numbers on, a drag from 3 to 3.2 rounds back to 3 and
    // raises no event.
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max < min ? min : max;
    Set(value_, true);
    // Set returns early when the value still fits, yet its fraction may have moved: 5 is halfway
    // along 0 to 10 but a quarter along 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    // An empty range counts as fraction 0, which avoids dividing by zero.
    return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Lerp(min_, max_, Clamp01(fraction)));
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(Element* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(Element* handle) {
    handle_ = handle;
    UpdateVisuals();
}

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float v = NormalizedValue();
    // Anchors run from the low edge, so a reversed slider at 0.25 puts the handle at 0.75 and the
    // fill spans 0.75 to 1.
    const float at = Reversed() ? 1 - v : v;
    auto along = [this](Vec2& p) -> float& { return Axis() == 0 ? p.x : p.y; };
    if (Element* fill = fill_.Get()) {
        Vec2 min{0, 0}, max{1, 1};
        if (Reversed())
            along(min) = at;
        else
            along(max) = at;
        fill->SetAnchors(min, max);
    }
    if (Element* handle = handle_.Get()) {
        Vec2 min{0, 0}, max{1, 1};
        along(min) = along(max) = at;
        handle->SetAnchors(min, max);
    }
}

Element* Slider::DragArea() const {
    if (Element* handle = handle_.Get(); handle && handle->Parent()) return handle->Parent();
    if (Element* fill = fill_.Get(); fill && fill->Parent()) return fill->Parent();
    return GetElement();
}

void Slider::DragTo(Vec2 screenPoint) {
    Element* area = DragArea();
    const Rect rect = area->GetRect();
    const Vec2 local = area->WorldToLocal(screenPoint) - grabOffset_;
    const float span = Axis() == 0 ? rect.width : rect.height;
    // An area with no length along the slider cannot give a fraction, so the value stays as it
    // was.
    if (span <= 0) return;
    float t =
        Clamp01(Axis() == 0 ? (local.x - rect.xMin()) / span : (local.y - rect.yMin()) / span);
    if (Reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

bool Slider::OnPointerDown(const PointerEvent& event) {
    dragging_ = interactable_ && IsActiveAndEnabled() && Engine::IsInteractable(GetElement());
    if (!dragging_) return true;  // a locked slider still keeps the press from falling through
    grabOffset_ = {};
    if (Element* handle = handle_.Get()) {
        const Vec2 inHandle = handle->WorldToLocal(event.position);
        if (handle->GetRect().Contains(inHandle)) {
            Element* area = DragArea();
            const Vec2 centre = handle->LocalToWorld(handle->GetRect().center());
            // Both points are converted to the drag area's units, which DragTo subtracts in. With
            // the handle's centre at 40 and the press at 43, the offset is 3 and DragTo works from
            // 40 again.
            grabOffset_ = area->WorldToLocal(event.position) - area->WorldToLocal(centre);
        }
    }
    DragTo(event.position);
    return true;
}

bool Slider::OnDrag(const PointerEvent& event) {
    if (dragging_) DragTo(event.position);
    return true;
}

bool Slider::OnPointerUp(const PointerEvent&) {
    dragging_ = false;
    return true;
}

}  // namespace Lexora::Platform
