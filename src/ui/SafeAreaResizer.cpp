// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SafeAreaResizer.h"

#include <algorithm>
#include <utility>

#include "platform/Element.h"
#include "platform/Engine.h"

namespace Corvantis {

using Lexora::Platform::Element;
using Lexora::Platform::Vec2;

namespace {
// Two insets count as equal below 1e-10 squared distance, in single precision.
bool SameInset(Vec2 a, Vec2 b) {
    return (a - b).SqrMagnitude() < 9.9999994e-11f;
}
}  // namespace

SafeAreaResizer::SafeAreaResizer(Options options)
    : _ignoreTop(options.ignoreTop),
      _ignoreBottom(options.ignoreBottom),
      _ignoreLeft(options.ignoreLeft),
      _ignoreRight(options.ignoreRight),
      _listenForChanges(options.listenForChanges),
      _zoom(std::move(options.zoom)) {}

void SafeAreaResizer::Awake() {
    element_ = GetElement();
    UpdateSafeArea(false);
}

void SafeAreaResizer::OnEnable() {
    UpdateSafeArea(false);
}

void SafeAreaResizer::OnSizeChanged() {
    Element* element = element_.Get();
    // Writing the offsets can raise this event again. The insets come from the parent and not from
    // this element, so the next routine finds them unchanged and the chain ends.
    if (_listenForChanges && element && element->ActiveInHierarchy())
        StartRoutine(RoutineDelayUpdate());
}

Lexora::Platform::Routine SafeAreaResizer::RoutineDelayUpdate() {
    co_await Lexora::Platform::EndOfFrame();
    UpdateSafeArea(false);
}

void SafeAreaResizer::UpdateSafeArea(bool force) {
    Element* element = element_.Get();
    if (!element || !element->ActiveInHierarchy()) return;
    Element* parent = element->Parent();
    auto* engine = element->GetEngine();
    if (!engine || !parent) return;

    const auto safe = engine->SafeArea();
    const auto bounds = parent->GetRect();
    // World coordinates of the overlay canvas are screen pixels.
    const Vec2 low = parent->WorldToLocal(safe.min());
    const Vec2 high = parent->WorldToLocal(safe.max());
    // Offsets count from the parent's own corners: with a parent top at 960 and a safe top at 880,
    // insetMax.y is -80.
    Vec2 insetMin{low.x - bounds.xMin(), low.y - bounds.yMin()};
    Vec2 insetMax{high.x - bounds.xMax(), high.y - bounds.yMax()};

    // The floor of 0.01 keeps the division by zoom below finite.
    const float zoom = _zoom ? std::max(_zoom(high - low), 0.01f) : 1.f;
    const bool changed =
        !(SameInset(insetMin, _lastMin) && SameInset(insetMax, _lastMax)) || zoom != _lastZoom;
    if (!force && !changed) return;
    // Stored before the zoom and the exempted sides alter them, so the next call compares like
    // with like.
    _lastMin = insetMin;
    _lastMax = insetMax;
    _lastZoom = zoom;
    if (zoom != 1) {
        // Scaled about its centre, a rectangle 1/zoom the size covers the safe area.
        const Vec2 centre = (low + high) * 0.5f;
        // A safe width of 1600 at zoom 2 gives a half width of 400: a rectangle 800 wide that the
        // scale brings back to 1600.
        const Vec2 half = (high - low) * (0.5f / zoom);
        // The scale acts about the pivot, so it must be central for the enlarged rectangle to stay
        // on the safe area.
        element->SetPivot({0.5f, 0.5f});
        insetMin = centre - half - Vec2{bounds.xMin(), bounds.yMin()};
        insetMax = centre + half - Vec2{bounds.xMax(), bounds.yMax()};
    }
    // An exempted side gets its present offset back, so the writes below leave it unchanged.
    if (_ignoreLeft) insetMin.x = element->OffsetMin().x;
    if (_ignoreRight) insetMax.x = element->OffsetMax().x;
    if (_ignoreBottom) insetMin.y = element->OffsetMin().y;
    if (_ignoreTop) insetMax.y = element->OffsetMax().y;
    element->SetLocalScale({zoom, zoom, 1});
    element->SetOffsetMin(insetMin);
    element->SetOffsetMax(insetMax);
}

}  // namespace Corvantis
