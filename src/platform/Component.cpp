// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Component.h"

#include "platform/Element.h"
#include "platform/Engine.h"

namespace Lexora::Platform {

// Runs a component's life cycle and passes its routines and destruction on to the engine, which it
// reaches through its element. The Internal_Run methods wrap the overridable hooks in flags, so a
// repeated call does not run a hook twice: Awake, Start and OnDestroy run at most once, while
// OnEnable and OnDisable alternate.
Engine* Component::GetEngine() const {
    return element_ ? element_->GetEngine() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake or under an inactive element only the flag changes; no hook runs here.
    if (!element_ || !element_->ActiveInHierarchy() || !awoken_) return;
    if (enabled)
        Internal_RunEnable();
    else
        Internal_RunDisable();
}

bool Component::IsActiveAndEnabled() const {
    return element_ && enabled_ && awoken_ && !destroyed_ && element_->ActiveInHierarchy();
}

void Component::Destroy() {
    // A repeated request returns here, so the component is queued only once.
    if (IsDestroyRequested()) return;
    MarkDestroyRequested();
    if (Engine* engine = GetEngine()) {
        engine->QueueDestroy(this);
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    Engine* engine = GetEngine();
    if (!engine || !routine.Valid()) return 0;
    // Id 0 stands for no routine, as it does for a missing engine or an invalid routine.
    if (!IsActiveAndEnabled()) {
        engine->GetLog().Warning("Routine could not be started because the element \"" +
                                 (element_ ? element_->Name() : std::string()) + "\" is inactive");
        return 0;
    }
    return engine->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (Engine* engine = GetEngine()) engine->StopRoutine(id);
}

void Component::StopAllRoutines() {
    if (Engine* engine = GetEngine()) engine->StopRoutinesOf(this);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    Engine* engine = GetEngine();
    return engine && engine->IsRoutineRunning(id);
}

void Component::Internal_RunAwake() {
    if (awoken_) return;
    // Set before the hook, so code inside Awake already sees the component as awoken.
    awoken_ = true;
    Awake();
}

void Component::Internal_RunEnable() {
    if (enableCalled_ || destroyed_) return;
    enableCalled_ = true;
    OnEnable();
}

// Disabling just the component leaves its routines running; they stop here only when the element
// is inactive. Without an earlier enable nothing happens, so OnDisable always has a matching
// OnEnable.
void Component::Internal_RunDisable() {
    if (!enableCalled_) return;
    enableCalled_ = false;
    // Routines end with their element's activity, as the frame loop owns none of them.
    if (element_ && !element_->ActiveInHierarchy()) StopAllRoutines();
    OnDisable();
}

void Component::Internal_RunStart() {
    if (started_) return;
    started_ = true;
    Start();
}

void Component::Internal_RunDestroy() {
    if (destroyed_) return;
    // Runs while destroyed_ is still false, so OnDisable comes before OnDestroy.
    Internal_RunDisable();
    // Needed even after the disable, which keeps the routines when the element is still active.
    StopAllRoutines();
    destroyed_ = true;
    // A component that never awoke gets no OnDestroy.
    if (awoken_) OnDestroy();
}

}  // namespace Lexora::Platform
