// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Behaviour attached to an element and owned by it. The element and the frame loop call the
// lifecycle hooks in this order: Awake (when created on an active element, or when it first
// becomes active), OnEnable / OnDisable (as element activity or the enabled flag change),
// Start (once, before the first Update; in tree order, parents first), Update (every frame
// while active and enabled), OnSizeChanged (when the element's rectangle changes size),
// OnDestroy. Destroying is deferred to the end of the frame.

#include <string>

#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Lexora::Platform {

class Element;
class Engine;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    /// The element this component is attached to.
    Element* GetElement() const { return element_; }
    /// The engine whose scene holds the element (null while detached from any scene).
    Engine* GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Active in hierarchy, enabled, awake and not destroy-requested.
    bool IsActiveAndEnabled() const;

    /// Schedules this component for removal at the end of the frame.
    void Destroy();

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    /// Refused (id 0, with a log line) when the component is not active and enabled.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // ---- drivers called by the element and the frame loop (not for game code) ----
    void Internal_Attach(Element* element) { element_ = element; }
    void Internal_RunAwake();
    void Internal_RunEnable();
    void Internal_RunDisable();
    void Internal_RunStart();
    void Internal_RunUpdate() { Update(); }
    void Internal_RunLateUpdate() { LateUpdate(); }
    void Internal_RunSizeChanged() { OnSizeChanged(); }
    void Internal_RunDestroy();
    bool Internal_Started() const { return started_; }
    bool Internal_Awoken() const { return awoken_; }
    bool Internal_EnableCalled() const { return enableCalled_; }
    bool Internal_Destroyed() const { return destroyed_; }
    /// What the frame loop needs to know without a type query: set once on attach.
    enum class Kind : unsigned char { Plain, Graphic, AlphaGroup, LayoutController, Clip };
    Kind Internal_Kind() const { return kind_; }
    void Internal_SetKind(Kind kind) { kind_ = kind; }

    // ---- input: return true when the event was handled (stops the search upwards) ----
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual bool OnDrag(const PointerEvent&) { return false; }
    virtual bool OnPointerUp(const PointerEvent&) { return false; }
    virtual bool OnPointerClick(const PointerEvent&) { return false; }
    /// A drag the handler of the press did not take (its OnDrag returned false) is offered
    /// to the components above it, nearest first: returning true takes the pointer over.
    /// The old handler then hears OnPointerCancel and no click follows the release.
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual void OnPointerCancel(const PointerEvent&) {}
    /// The mouse wheel over the element, offered upwards from the element hit.
    virtual bool OnScroll(const ScrollEvent&) { return false; }
    /// Keyboard events go to every active component that overrides this, until one handles it.
    virtual bool OnKey(const KeyEvent&) { return false; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    /// Runs after every Update of the frame (layout-dependent follow-ups).
    virtual void LateUpdate() {}
    virtual void OnSizeChanged() {}
    virtual void OnDestroy() {}

private:
    Element* element_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool destroyed_ = false;
    Kind kind_ = Kind::Plain;
};

}  // namespace Lexora::Platform
