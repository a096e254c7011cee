// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Animator.h"

#include <algorithm>

#include "platform/AlphaGroup.h"
#include "platform/Element.h"
#include "platform/Engine.h"

namespace Lexora::Platform {

namespace {
// Transitions that lead from machine to machine without reaching a state are a mistake in
// the scene's set-up; this bounds the chase.
constexpr int kMaxEntryDepth = 16;
// A frame that lands on a state's end reaches it despite float accumulation.
constexpr float kEndSlack = 1e-5f;
}  // namespace

// Plays timelines on an element. Enter makes a state current, applies its first frame, then runs
// its enter callback and time-zero events; Update advances the clock, applies the tracks, fires
// the events passed and calls Finish at the end of a state that does not loop. Callbacks may call
// Play in the middle of this, so generation_ is compared after they run and the old state's work
// stops if it changed. Keys must be in ascending time order, as Evaluate takes the first segment
// that reaches the time.
float PropertyTrack::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (time <= b.time) {
            const float span = b.time - a.time;
            // Keys of value 1 at 0 s and 3 at 0.2 s give 1.5 at 0.05 s, a quarter of the way.
            return span > 0 ? Lerp(a.value, b.value, (time - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

void Animator::AddState(AnimatorState state) {
    std::string name = state.name;
    // Map nodes stay put, so replacing the current state leaves current_ valid and pointing at the
    // new contents.
    states_.insert_or_assign(std::move(name), std::move(state));
}

void Animator::AddStateMachine(AnimatorStateMachine machine) {
    std::string name = machine.name;
    machines_.insert_or_assign(std::move(name), std::move(machine));
}

void Animator::Play(const std::string& name) {
    Enter(name, 0);
}

int Animator::GetInteger(const std::string& parameter) const {
    const auto it = parameters_.find(parameter);
    return it == parameters_.end() ? 0 : it->second;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

bool Animator::IsInState(const std::string& name) const {
    return current_ &&
           (current_->name == name || (!current_->machine.empty() && current_->machine == name));
}

// The first match in list order wins. A parameter never set reads as 0, so a transition that
// expects 0 matches it too.
const std::string* Animator::PickTransition(
    const std::vector<AnimatorTransition>& transitions) const {
    for (const auto& t : transitions)
        if (GetInteger(t.parameter) == t.equals) return &t.target;
    return nullptr;
}

bool Animator::Enter(const std::string& name, int depth) {
    Engine* engine = GetEngine();
    // Machines are looked up before states, so a machine hides a state of the same name. At depth
    // 16 the name is tried only as a state, which ends a loop between machines.
    if (const auto m = machines_.find(name); m != machines_.end() && depth < kMaxEntryDepth) {
        const unsigned generation = ++generation_;
        for (const auto& behaviour : behaviours_[name]) {
            behaviour->OnStateMachineEnter(*this);
            // The behaviour has played something itself; going on would override its choice.
            if (generation != generation_) return true;
        }
        const std::string* target = PickTransition(m->second.entry);
        return Enter(target ? *target : m->second.defaultState, depth + 1);
    }
    const auto s = states_.find(name);
    if (s == states_.end()) {
        if (engine)
            engine->GetLog().Warning("[Animator] State '" + name + "' does not exist on " +
                                     (GetElement() ? GetElement()->Name() : std::string("?")));
        return false;
    }
    current_ = &s->second;
    time_ = 0;
    const unsigned generation = ++generation_;
    Apply();
    if (current_->onEnter) {
        const auto onEnter = current_->onEnter;
        onEnter();
        if (generation != generation_) return true;
    }
    // The range excludes its start, so beginning at -1 lets events at time 0 fire.
    FireEvents(-1, 0);
    return true;
}

void Animator::Start() {
    if (!current_ && !defaultState_.empty()) Enter(defaultState_, 0);
}

void Animator::Update() {
    Engine* engine = GetEngine();
    if (!current_ || !engine) return;
    const unsigned generation = generation_;
    const float duration = current_->duration;
    float from = time_;
    time_ += engine->Time().DeltaTime();
    if (current_->loop && duration > 0) {
        // With a duration of 1 s, a step from 0.9 to 1.2 fires the events in (0.9, 1], wraps to
        // 0.2 and then fires those from time 0 up to 0.2. A longer step repeats this for each
        // pass. The branch returns before Finish, so a looping state takes no transitions.
        while (time_ + kEndSlack >= duration) {
            FireEvents(from, duration);
            if (generation != generation_) return;
            time_ = std::max(0.f, time_ - duration);
            from = -1;
        }
        Apply();
        FireEvents(from, time_);
        return;
    }
    Apply();
    FireEvents(from, std::min(time_, duration));
    if (generation != generation_) return;
    // time_ keeps growing while the last frame is held, so past events do not repeat, and Finish
    // runs again on each update: a parameter set later can still trigger a transition.
    if (time_ + kEndSlack >= duration) Finish();
}

void Animator::Finish() {
    const std::string* target = PickTransition(current_->transitions);
    if (!target && !current_->next.empty()) target = &current_->next;
    if (target) {
        const std::string name = *target;  // the state holding it may be replaced
        Enter(name, 0);
    }
}

void Animator::FireEvents(float from, float to) {
    const unsigned generation = generation_;
    const AnimatorState* state = current_;
    for (const auto& event : state->events) {
        if (event.time > from && event.time <= to && event.action) {
            // Running a copy keeps the callable alive if the action replaces the state that holds
            // it.
            const auto action = event.action;
            action();
            if (generation != generation_) return;
        }
    }
}

void Animator::Apply() {
    Element* e = GetElement();
    if (!e || !current_) return;
    const float t = std::min(time_, current_->duration);
    for (const auto& track : current_->tracks) {
        // Evaluate gives 0 when there are no keys, which would shrink or hide the element instead
        // of leaving it alone.
        if (track.keys.empty()) continue;
        const float v = track.Evaluate(t);
        switch (track.property) {
            case AnimatedProperty::Scale:
                e->SetLocalScale({v, v, e->LocalScale().z});
                break;
            case AnimatedProperty::ScaleX:
                e->SetLocalScale({v, e->LocalScale().y, e->LocalScale().z});
                break;
            case AnimatedProperty::ScaleY:
                e->SetLocalScale({e->LocalScale().x, v, e->LocalScale().z});
                break;
            case AnimatedProperty::Alpha: {
                auto* group = e->GetComponent<AlphaGroup>();
                if (!group) group = e->AddComponent<AlphaGroup>();
                group->SetAlpha(v);
                break;
            }
            case AnimatedProperty::PositionX:
                e->SetAnchoredPosition({v, e->AnchoredPosition().y});
                break;
            case AnimatedProperty::PositionY:
                e->SetAnchoredPosition({e->AnchoredPosition().x, v});
                break;
            case AnimatedProperty::Rotation: {
                const Vec3 r = e->LocalEulerAngles();
                e->SetLocalEulerAngles({r.x, r.y, v});
                break;
            }
        }
    }
}

}  // namespace Lexora::Platform
