// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Element.h"
#include "platform/Engine.h"

namespace Lexora::Platform {

namespace {

/// Where a point dragged `overStretch` past an end is shown: the further, the less it moves.
float RubberDelta(float overStretch, float viewSize) {
    // An empty view would divide by zero below. The result nears `viewSize` but never reaches it:
    // 100 units past the end of a 500-unit view show as about 49.5.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.f : 1.f);
}

/// A critically damped step towards a target over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps `omega` finite when the caller passes a smoothing time of zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates e^-x. It stays between 0 and 1 for any non-negative step, so a long frame
    // cannot make the spring blow up.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

}  // namespace

Vec2 ScrollView::ContentPosition() const {
    const Element* c = content.Get();
    return c ? c->AnchoredPosition() : Vec2{};
}

void ScrollView::SetContentPosition(Vec2 position) {
    Element* c = content.Get();
    // An unchanged position returns early, so listeners hear only of real moves.
    if (!c || c->AnchoredPosition() == position) return;
    c->SetAnchoredPosition(position);
    contentMoved_.Invoke();
}

Vec2 ScrollView::OverStretch(Vec2 contentPosition) const {
    const Element* c = content.Get();
    if (!c) return {};
    const Rect view = GetElement()->GetRect();
    // Tests a position that has not been applied: the move from the current anchored position is
    // added to the local position, so `OnDrag` can ask before it moves anything.
    const Vec2 shift = contentPosition - c->AnchoredPosition();
    const Rect r = c->GetRect();
    const Vec2 at = c->LocalPosition() + shift;
    const float xMin = at.x + r.xMin(), yMax = at.y + r.yMax();
    // Shorter content counts as long as the view, so it rests at its start edge.
    const float xMax = xMin + std::max(r.width, view.width);
    // Vertical content starts at its top, so the padded height extends downwards from `yMax`.
    const float yMin = yMax - std::max(r.height, view.height);
    Vec2 offset;
    // The result is the signed correction to add: a left edge 20 units right of the view's gives
    // -20.
    if (horizontal) {
        if (xMin > view.xMin())
            offset.x = view.xMin() - xMin;
        else if (xMax < view.xMax())
            offset.x = view.xMax() - xMax;
    }
    if (vertical) {
        if (yMax < view.yMax())
            offset.y = view.yMax() - yMax;
        else if (yMin > view.yMin())
            offset.y = view.yMin() - yMin;
    }
    return offset;
}

Vec2 ScrollView::MaxScrollOffset() const {
    const Element* c = content.Get();
    if (!c) return {};
    const Rect view = GetElement()->GetRect();
    const Rect r = c->GetRect();
    return {horizontal ? std::max(0.f, r.width - view.width) : 0.f,
            vertical ? std::max(0.f, r.height - view.height) : 0.f};
}

Vec2 ScrollView::ScrollOffset() const {
    // At the start the content's start edge meets the view's; the over-stretch there is 0.
    const Element* c = content.Get();
    if (!c) return {};
    const Rect view = GetElement()->GetRect();
    const Rect r = c->GetRect();
    const Vec2 at = c->LocalPosition();
    // The signs differ because scrolling on moves content left but up. Pulling past the start
    // gives a negative offset.
    return {horizontal ? view.xMin() - (at.x + r.xMin()) : 0.f,
            vertical ? (at.y + r.yMax()) - view.yMax() : 0.f};
}

void ScrollView::SetScrollOffset(Vec2 offset) {
    const Vec2 max = MaxScrollOffset();
    const Vec2 clamped{std::clamp(offset.x, 0.f, max.x), std::clamp(offset.y, 0.f, max.y)};
    const Vec2 now = ScrollOffset();
    const Vec2 position = ContentPosition();
    // Moves by the difference, which needs no knowledge of the anchors: going from offset 50 to
    // 300 raises the content by 250. An unscrolled axis has 0 for both offsets and stays put.
    SetContentPosition({position.x - (clamped.x - now.x), position.y + (clamped.y - now.y)});
    velocity_ = springVelocity_ = {};
}

Vec2 ScrollView::ToLocalDelta(Vec2 screenDelta) const {
    const Vec2 scale = GetElement()->LossyScale();
    return {scale.x != 0 ? screenDelta.x / scale.x : 0, scale.y != 0 ? screenDelta.y / scale.y : 0};
}

bool ScrollView::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
    dragging_ = false;
    // A touch stops a fling where it is.
    velocity_ = {};
    return true;
}

void ScrollView::StartDrag(const PointerEvent& event) {
    dragging_ = true;
    // A press that began on a button in the content may not have reached `OnPointerDown` here.
    pressed_ = true;
    velocity_ = springVelocity_ = {};
    // From the press: the content stays under the finger, threshold included.
    dragStartPointer_ = event.pressPosition;
    // `LateUpdate` measures speed from `previousPosition_`; a stale value would give a false jump
    // in its first sample.
    dragStartContent_ = previousPosition_ = ContentPosition();
}

bool ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Only travel along scrolled axes counts: with a threshold of 14, moving (20, 5) in a vertical
    // list is not yet a drag.
    const Vec2 moved = Masked(event.position - event.pressPosition);
    if (std::hypot(moved.x, moved.y) < dragThreshold) return false;
    StartDrag(event);
    return true;
}

bool ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) {
        // The threshold is tried again on each event until the press has travelled far enough.
        if (!pressed_ || !OnBeginDrag(event)) return true;
    }
    const Vec2 pointerDelta = Masked(ToLocalDelta(event.position - dragStartPointer_));
    Vec2 position = dragStartContent_ + pointerDelta;
    // Past an end the content shows only part of the way the pointer went.
    const Vec2 over = OverStretch(position);
    const Rect view = GetElement()->GetRect();
    // Adding `over` returns to the end, and subtracting the rubber distance puts back the reduced
    // part of the pull.
    if (over.x != 0) position.x += over.x - RubberDelta(over.x, view.width);
    if (over.y != 0) position.y += over.y - RubberDelta(over.y, view.height);
    SetContentPosition(position);
    return true;
}

// `velocity_` is left alone, so the next `LateUpdate` carries on with it as the fling.
bool ScrollView::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    dragging_ = false;
    return true;
}

bool ScrollView::OnScroll(const ScrollEvent& event) {
    Vec2 offset = ScrollOffset();
    if (vertical) offset.y -= event.delta.y * wheelStep;
    // When both axes scroll, the wheel drives only the vertical one.
    if (horizontal) offset.x += (vertical ? 0 : -event.delta.y + event.delta.x) * wheelStep;
    SetScrollOffset(offset);
    return true;
}

void ScrollView::LateUpdate() {
    const float dt = static_cast<float>(GetEngine()->Time().DeltaTime());
    // A frame without elapsed time would divide by zero in the speed below.
    if (dt <= 0 || !content) return;
    if (dragging_) {
        // The fling's speed: the recent drag speed, smoothed over a few frames.
        const Vec2 position = ContentPosition();
        const Vec2 now = (position - previousPosition_) / dt;
        // A 0.016 s frame blends in 16% of the new speed; the cap stops long frames from
        // overshooting it. Holding the pointer still lets the speed fade before release.
        const float t = std::min(1.f, dt * 10);
        velocity_ = velocity_ + (now - velocity_) * t;
        previousPosition_ = position;
        return;
    }
    Vec2 position = ContentPosition();
    const Vec2 over = OverStretch(position);
    for (int axis = 0; axis < 2; ++axis) {
        float& p = axis == 0 ? position.x : position.y;
        float& v = axis == 0 ? velocity_.x : velocity_.y;
        float& spring = axis == 0 ? springVelocity_.x : springVelocity_.y;
        const float o = axis == 0 ? over.x : over.y;
        if (o != 0) {
            // Past an end: spring back, carrying the fling's speed into the spring.
            if (v != 0) spring = v;
            // The speed now lives in `spring`; keeping it here would restart the fling once the
            // content is back inside.
            v = 0;
            p = SmoothDamp(p, p + o, spring, elasticity, dt);
        } else if (v != 0) {
            // The power of `dt` makes the slowdown independent of frame rate: at 0.135, a speed of
            // 1000 is 135 after one second.
            v *= std::pow(decelerationRate, dt);
            // Decay alone never reaches zero, so a crawl below one unit per second is cut off.
            if (std::abs(v) < 1) v = 0;
            // This step may pass an end; the next frame then takes the spring branch.
            p += v * dt;
        } else {
            spring = 0;
        }
    }
    if (!(position == ContentPosition())) SetContentPosition(position);
}

}  // namespace Lexora::Platform
