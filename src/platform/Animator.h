// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small state machine of timelines on one element, standing in for the animation
// assets a scene would carry. Each state has a duration, optional keyframed tracks of the
// element's scale, alpha (through an alpha group), anchored position and Z rotation, timed
// events and an on-enter callback. When a non-looping state reaches its end, its first
// transition whose integer parameter matches is taken, else its `next` state, else it
// holds its last frame.
//
// States may be grouped into named state machines. Playing a machine's name (or reaching
// it through a transition) enters the machine: its behaviours get OnStateMachineEnter
// first, and then the machine's entry transitions pick the state - so a behaviour can set a
// parameter that chooses the variant, as the flair text does.
//
// Time is game time: a paused game holds its animations.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Lexora::Platform {

class Animator;

enum class AnimatedProperty { Scale, ScaleX, ScaleY, Alpha, PositionX, PositionY, Rotation };

struct Keyframe {
    float time = 0;  // seconds from the state's start
    float value = 0;
};

/// Values between keyframes are interpolated linearly; before the first and after the last
/// key the nearest key holds.
struct PropertyTrack {
    AnimatedProperty property = AnimatedProperty::Scale;
    std::vector<Keyframe> keys;
    float Evaluate(float time) const;
};

/// Switch to `target` (a state or a state machine) when the parameter equals the value.
struct AnimatorTransition {
    std::string parameter;
    int equals = 0;
    std::string target;
};

struct AnimatorEvent {
    float time = 0;
    std::function<void()> action;
};

struct AnimatorState {
    std::string name;
    /// The state machine the state belongs to ("" for none).
    std::string machine;
    float duration = 0;
    bool loop = false;
    std::vector<PropertyTrack> tracks;
    std::vector<AnimatorEvent> events;
    std::function<void()> onEnter;
    std::vector<AnimatorTransition> transitions;
    std::string next;
};

struct AnimatorStateMachine {
    std::string name;
    std::vector<AnimatorTransition> entry;
    /// Entered when no entry transition matches.
    std::string defaultState;
};

/// Behaviour attached to a state machine (not a component: it lives in the animator).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateMachineEnter(Animator& animator) = 0;
};

class Animator : public Component {
public:
    void AddState(AnimatorState state);
    void AddStateMachine(AnimatorStateMachine machine);
    /// Attaches a behaviour to a state machine and returns it for configuration.
    template <typename T, typename... Args>
    T* AddBehaviour(const std::string& machine, Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = behaviour.get();
        behaviours_[machine].push_back(std::move(behaviour));
        return raw;
    }
    /// The state entered on the first frame when nothing was played before.
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    /// Enters a state or a state machine from its start (again, if it is the current one).
    /// An unknown name logs a warning and changes nothing.
    void Play(const std::string& name);
    void SetInteger(const std::string& parameter, int value) { parameters_[parameter] = value; }
    /// 0 for a parameter never set.
    int GetInteger(const std::string& parameter) const;

    /// Name of the current state ("" before any).
    const std::string& CurrentState() const;
    /// Whether the current state has this name or belongs to the state machine of this name.
    bool IsInState(const std::string& name) const;
    /// Seconds since the current state was entered.
    float StateTime() const { return time_; }
    bool HasState(const std::string& name) const { return states_.contains(name); }

protected:
    void Start() override;
    void Update() override;

private:
    bool Enter(const std::string& name, int depth);
    const std::string* PickTransition(const std::vector<AnimatorTransition>& transitions) const;
    void Apply();
    void FireEvents(float from, float to);
    void Finish();

    std::map<std::string, AnimatorState> states_;
    std::map<std::string, AnimatorStateMachine> machines_;
    std::map<std::string, std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    std::map<std::string, int> parameters_;
    std::string defaultState_;
    const AnimatorState* current_ = nullptr;
    float time_ = 0;
    // Grows with every state change, so a callback that plays another state stops the
    // processing of the state it was called from.
    unsigned generation_ = 0;
};

}  // namespace Lexora::Platform
