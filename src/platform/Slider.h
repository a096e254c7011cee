// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value between a minimum and a maximum, shown by a fill element that grows along the
// slider and a handle that sits at the value, and set by pressing and dragging along it.
//
// The fill is stretched across its parent from the start edge to the value (its anchors are
// written, so give it zero offsets); the handle's anchors are pinned to the value along the
// slider and span its parent across. Dragging maps the pointer onto the handle's parent (or
// the fill's parent, or the slider itself); a press on the handle keeps the grab offset so
// the handle does not jump.

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {

class Element;

class Slider : public Component {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return value_; }
    /// Clamps (and rounds with whole numbers), updates the visuals and raises
    /// OnValueChanged when the value changed.
    void SetValue(float value);
    /// The same without raising OnValueChanged.
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    /// The value as a fraction of the range, in [0, 1].
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    Element* FillRect() const { return fill_.Get(); }
    void SetFillRect(Element* fill);
    Element* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(Element* handle);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    /// Raised with the new value when a drag or SetValue changes it.
    Event<float>& OnValueChanged() { return onValueChanged_; }

    bool OnPointerDown(const PointerEvent& event) override;
    bool OnDrag(const PointerEvent& event) override;
    bool OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    float Clean(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    int Axis() const;
    bool Reversed() const;
    Element* DragArea() const;
    void DragTo(Vec2 screenPoint);

    float value_ = 0, min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    bool interactable_ = true;
    Ref<Element> fill_, handle_;
    Vec2 grabOffset_;  // pointer minus handle centre, in the drag area's units
    bool dragging_ = false;
    Event<float> onValueChanged_;
};

}  // namespace Lexora::Platform
