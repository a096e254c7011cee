// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shrinks an element stretched over its parent so that it covers only the screen's safe
// area (the part free of notches, rounded corners and system bars), by writing its corner
// offsets. Each side can be exempted. Acts when created and when enabled, and, when asked
// to listen, once at the end of every frame in which the element's size changed. The last
// insets computed are remembered: an unchanged safe area leaves the element untouched.
//
// A zoom rule may enlarge everything under the element: the element then covers the same
// safe area at that scale, its own rectangle that much smaller (a wide window lays out a
// shorter, wider page of larger parts than the portrait reference would give it).

#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Lexora::Platform {
class Element;
}

namespace Corvantis {

class SafeAreaResizer : public Lexora::Platform::Component {
public:
    /// The design-time settings; given at construction because the first fit happens as soon
    /// as the component is created.
    struct Options {
        bool ignoreTop = false;
        bool ignoreBottom = false;
        bool ignoreLeft = false;
        bool ignoreRight = false;
        bool listenForChanges = false;
        /// The scale for a safe area of that size (in the parent's units); none keeps 1.
        std::function<float(Lexora::Platform::Vec2 safeSize)> zoom;
    };
    SafeAreaResizer() = default;
    explicit SafeAreaResizer(Options options);

    /// Fits the element to the safe area when the insets differ from the last ones computed
    /// (or always, with `force`). Does nothing while the element is inactive, detached from a
    /// canvas or without a parent.
    void UpdateSafeArea(bool force);

    /// Leave that edge where it is.
    bool _ignoreTop = false;
    bool _ignoreBottom = false;
    bool _ignoreLeft = false;
    bool _ignoreRight = false;
    /// Re-check at the end of every frame in which the element's size changed.
    bool _listenForChanges = false;
    std::function<float(Lexora::Platform::Vec2 safeSize)> _zoom;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnSizeChanged() override;

private:
    Lexora::Platform::Routine RoutineDelayUpdate();

    Lexora::Platform::Ref<Lexora::Platform::Element> element_;
    Lexora::Platform::Vec2 _lastMin{0, 0};
    Lexora::Platform::Vec2 _lastMax{0, 0};
    float _lastZoom = 1;
};

}  // namespace Corvantis
