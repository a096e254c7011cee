// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UI's one property animator: drives one scalar or colour property of its element from a
// start value to an end value over a duration, with an easing style, an optional start delay
// and optional looping.
//
// Two kinds of instances live side by side. Instances configured by the scene composition
// carry an `id`, may play on their first frame, and are played or stopped in groups by id.
// Instances made by the static factories (PositionX, Alpha, Color, ...) reuse the live
// instance of the same type on the same element, so a second call retargets a running
// animation instead of stacking another; they destroy themselves when a non-looping pass
// ends. A factory returns the instance without playing it: set `style`, `startOnFirstFrame`,
// `startDelay`, `loopType` or `animationCurve` as needed, then call Play. A factory sets
// nothing but the duration, the values and the self-destroy flag, so everything else keeps
// what a reused instance held.
//
// The instance belongs to its element; a pointer returned by a factory is only good until
// the animation finishes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "ui/AnimationCurve.h"

namespace Lexora::Platform {
class AlphaGroup;
class Element;
class Graphic;
}  // namespace Lexora::Platform

namespace Lexora {

class UIAnimation : public Platform::Component {
public:
    enum class Type : std::int32_t {
        PositionX = 0,  // anchored position x
        PositionY = 1,  // anchored position y
        ScaleX = 2,     // local scale x
        ScaleY = 3,     // local scale y
        RotationZ = 4,  // local rotation about Z, degrees
        Width = 5,      // shown width (kept with the current anchors)
        Height = 6,     // shown height (kept with the current anchors)
        Color = 7,      // the graphic's colour
        Alpha = 8,      // the alpha group's opacity
    };
    enum class LoopType : std::int32_t {
        None = 0,     // play once, then finish
        Repeat = 1,   // start the same pass again
        Reverse = 2,  // exchange start and end, play back
    };
    enum class Style : std::int32_t {
        Linear = 0,   // e = t
        EaseIn = 1,   // e = t³
        EaseOut = 2,  // e = 1 − (1 − t)³
        Custom = 3,   // e = animationCurve(t), may overshoot
    };

    /// Group name for PlayAllById / StopAllById / GetAnimationsById; none on factory-made
    /// instances.
    std::optional<std::string> id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    /// Length of one pass, seconds.
    float duration = 0;
    /// Game-time wait before every pass starts moving.
    float startDelay = 0;
    /// Show the start value at once when Play is called (also through a start delay).
    bool startOnFirstFrame = false;
    /// Take the start value from the property's current value when Play is called.
    bool useCurrentFrom = false;
    /// Play by itself on the component's first frame.
    bool playOnStart = false;
    /// The easing of Style::Custom.
    AnimationCurve animationCurve;
    /// Ambient (for looping animations): once the engine has had no input for a while, go
    /// back to the start of the first pass - the values given to SetValues or SetColors - and
    /// hold there until input comes.
    bool restsWhenIdle = false;

    /// Starts (or restarts) a pass: resolves the target (an error is logged and nothing
    /// changes when it is missing), reads the start value if `useCurrentFrom`, shows it at
    /// once if `startOnFirstFrame`, and starts moving now or after `startDelay`.
    void Play();
    /// Stops advancing; the property keeps its value. A pending delayed start still fires.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    /// Holding its start pose for want of input (see restsWhenIdle).
    bool IsResting() const { return resting; }
    /// Raised with the animated element when a non-looping pass ends. Handlers stay for the
    /// life of the component, also across reuse by the factories.
    Platform::Event<Platform::Element*>& OnAnimationFinished() { return onAnimationFinished; }

    /// Marks the instance as never to be reused, schedules its removal at the end of the
    /// frame (a pending delayed start dies with it) and removes the alpha group it added.
    void DestroyAnimation();
    bool IsDestroyed() const { return isDestroyed; }

    /// Start and end values of a scalar animation configured by the scene composition.
    void SetValues(float from, float to);
    /// Start and end colours of a colour animation configured by the scene composition.
    void SetColors(Platform::Color from, Platform::Color to);
    float FromValue() const { return fromValue; }
    float ToValue() const { return toValue; }
    Platform::Color FromColor() const { return fromColor; }
    Platform::Color ToColor() const { return toColor; }

    /// The enumerator's name, as the error lines show it ("PositionX", ...).
    static const char* TypeName(Type type);

    // ---- groups: these look only at the animations attached directly to the element ----
    /// Play on every animation whose id equals `animationId` (exact, case-sensitive).
    static void PlayAllById(Platform::Element* targetObject, const std::string& animationId);
    /// Stop on every animation whose id equals `animationId`.
    static void StopAllById(Platform::Element* targetObject, const std::string& animationId);
    /// The first animation of the type (one already destroyed this frame included), or null.
    static UIAnimation* GetAnimation(Platform::Element* targetObject, Type animType);
    /// Every animation whose id equals `animationId`, in attachment order.
    static std::vector<UIAnimation*> GetAnimationsById(Platform::Element* targetObject,
                                                       const std::string& animationId);
    /// DestroyAnimation on every animation of the element.
    static void DestroyAllAnimations(Platform::Element* targetObject);

    // ---- factories: the two-value forms start from the current value at Play ----
    static UIAnimation* PositionX(Platform::Element* rectT, float to, float duration);
    static UIAnimation* PositionX(Platform::Element* rectT, float from, float to, float duration);
    static UIAnimation* PositionY(Platform::Element* rectT, float to, float duration);
    static UIAnimation* PositionY(Platform::Element* rectT, float from, float to, float duration);
    static UIAnimation* ScaleX(Platform::Element* rectT, float to, float duration);
    static UIAnimation* ScaleX(Platform::Element* rectT, float from, float to, float duration);
    static UIAnimation* ScaleY(Platform::Element* rectT, float to, float duration);
    static UIAnimation* ScaleY(Platform::Element* rectT, float from, float to, float duration);
    static UIAnimation* RotationZ(Platform::Element* rectT, float to, float duration);
    static UIAnimation* RotationZ(Platform::Element* rectT, float from, float to, float duration);
    static UIAnimation* Width(Platform::Element* rectT, float to, float duration);
    static UIAnimation* Width(Platform::Element* rectT, float from, float to, float duration);
    static UIAnimation* Height(Platform::Element* rectT, float to, float duration);
    static UIAnimation* Height(Platform::Element* rectT, float from, float to, float duration);
    static UIAnimation* Alpha(Platform::Element* target, float to, float duration);
    static UIAnimation* Alpha(Platform::Element* target, float from, float to, float duration);
    static UIAnimation* Color(Platform::Graphic* graphic, Platform::Color to, float duration);
    static UIAnimation* Color(Platform::Graphic* graphic, Platform::Color from, Platform::Color to,
                              float duration);

protected:
    void Start() override;
    void Update() override;

private:
    // The reuse rule: the first live, not destroyed instance of the type on the element,
    // else a new one.
    static UIAnimation* GetUIAnimation(Platform::Element* targetObject, Type animType);
    static UIAnimation* CreateUIAnimation(Platform::Element* target, Type animType, float duration,
                                          bool useCurrentFrom);
    static UIAnimation* CreateAnimation(Type animType, Platform::Element* target,
                                        bool useCurrentFrom, float from, float to, float duration);
    static UIAnimation* CreateColorAnimation(Platform::Graphic* target, bool useCurrentFrom,
                                             Platform::Color from, Platform::Color to,
                                             float duration);

    void Init();
    bool Check();
    void SetFromValue();
    Platform::Routine DelayedStart(double delay);
    void UpdateAnimation(float time);
    float GetLerpT(float time) const;
    void SetValue(float eased);
    /// Goes to or keeps the still pose while idle; true while it holds.
    bool Rest();

    float fromValue = 0;
    float toValue = 0;
    Platform::Color fromColor = Platform::Color::White();
    Platform::Color toColor = Platform::Color::White();
    bool isPlaying = false;
    bool resting = false;
    float restFromValue = 0;
    float restToValue = 0;
    Platform::Color restFromColor = Platform::Color::White();
    Platform::Color restToColor = Platform::Color::White();
    float elapsedTime = 0;
    bool destroyOnFinish = false;
    bool isDestroyed = false;
    Platform::Ref<Platform::Element> rectT;
    Platform::Ref<Platform::Graphic> graphic;
    Platform::Ref<Platform::AlphaGroup> alphaGroup;
    bool alphaGroupAdded = false;
    Platform::Event<Platform::Element*> onAnimationFinished;
};

}  // namespace Lexora
