// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scrolling lists. A ScrollView sits on the viewport element (which should carry a graphic
// that takes presses, so drags that start between items reach it) and moves its content, a
// child element, along the axes it scrolls:
//
// - dragging moves the content with the pointer; past either end it follows with growing
//   resistance (an elastic end) and springs back when released;
// - a released drag keeps its speed and slows down (a fling);
// - the mouse wheel moves it by `wheelStep` canvas units a step, within the ends;
// - a press that begins on a button inside the content is the button's until the pointer
//   moves `dragThreshold` screen pixels: then the view takes the pointer over and the
//   release clicks nothing.
//
// The content is expected at the viewport's top (vertical) or left (horizontal) edge when
// scrolled to its start, anchored there; shorter content stays at that edge.
//
// RectClip clips the drawing and the presses of its element's subtree to the element's
// rectangle; the viewport of a scroll view carries one.

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {

class Element;

class RectClip : public Component {
public:
    RectClip() { Internal_SetKind(Kind::Clip); }
};

class ScrollView : public Component {
public:
    Ref<Element> content;
    bool vertical = true;
    bool horizontal = false;
    /// Screen pixels a press must travel before it becomes a drag.
    float dragThreshold = 14;
    /// Time the elastic ends take to spring back, roughly (seconds).
    float elasticity = 0.12f;
    /// Share of the fling speed kept after one second.
    float decelerationRate = 0.135f;
    /// Canvas units per wheel step.
    float wheelStep = 120;

    /// How far the content is scrolled from its start, in canvas units (>= 0 within the
    /// ends along each scrolled axis).
    Vec2 ScrollOffset() const;
    /// Scrolls to an offset, clamped to the ends; stops any fling.
    void SetScrollOffset(Vec2 offset);
    /// The largest offset along each axis (0 when the content fits).
    Vec2 MaxScrollOffset() const;
    Vec2 Velocity() const { return velocity_; }
    /// Raised whenever the view moves its content (drag, fling, elastic end, wheel,
    /// SetScrollOffset), so lists can follow what comes into view.
    Event<>& OnContentMoved() { return contentMoved_; }
    bool IsDragging() const { return dragging_; }

    bool OnPointerDown(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    bool OnDrag(const PointerEvent& event) override;
    bool OnPointerUp(const PointerEvent& event) override;
    bool OnScroll(const ScrollEvent& event) override;

protected:
    void LateUpdate() override;

private:
    Vec2 ToLocalDelta(Vec2 screenDelta) const;
    /// How far the content must move to sit within the ends (0 inside them).
    Vec2 OverStretch(Vec2 contentPosition) const;
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    void StartDrag(const PointerEvent& event);
    /// The parts of a movement along the scrolled axes.
    Vec2 Masked(Vec2 v) const { return {horizontal ? v.x : 0.f, vertical ? v.y : 0.f}; }

    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 dragStartPointer_;  // screen pixels
    Vec2 dragStartContent_;  // anchored position
    Vec2 velocity_;          // canvas units per second
    Vec2 previousPosition_;
    Vec2 springVelocity_;
    Event<> contentMoved_;
};

}  // namespace Lexora::Platform
