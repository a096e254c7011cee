// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UIAnimation.h"

#include <algorithm>

#include "platform/AlphaGroup.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "ui/Utilities.h"

namespace Lexora {

using Platform::AlphaGroup;
using Platform::Element;
using Platform::Graphic;

// Moves one property of an element from a start value to an end value over a set duration. The
// factories only configure a component; nothing moves until Play runs, called by the user or by
// Start when playOnStart is set. Play finds the target through Init, verifies it with Check and
// may read the start value from the element. Update then adds up elapsedTime, GetLerpT turns it
// into an eased fraction and SetValue writes the property. When a pass ends, looping animations go
// through Play again, while the others may destroy themselves and then tell their listeners.
const char* UIAnimation::TypeName(Type animType) {
    switch (animType) {
        case Type::PositionX:
            return "PositionX";
        case Type::PositionY:
            return "PositionY";
        case Type::ScaleX:
            return "ScaleX";
        case Type::ScaleY:
            return "ScaleY";
        case Type::RotationZ:
            return "RotationZ";
        case Type::Width:
            return "Width";
        case Type::Height:
            return "Height";
        case Type::Color:
            return "Color";
        case Type::Alpha:
            return "Alpha";
    }
    return "Unknown";
}

// ---------------------------------------------------------------- instance

void UIAnimation::Play() {
    // Init must come first, because Check only tests the references that Init fills in.
    Init();
    if (!Check()) return;
    // Read before the first frame is written; the other way round, UpdateAnimation(0) would
    // overwrite the very value to be captured.
    if (useCurrentFrom) SetFromValue();
    if (startOnFirstFrame) UpdateAnimation(0);
    // The target and the start value are settled before the wait, not after it. Loops come through
    // here as well, so the delay is repeated before each pass.
    if (startDelay > 0) {
        StartRoutine(DelayedStart(startDelay));
        return;
    }
    isPlaying = true;
    elapsedTime = 0;
}

// Leaves the property at the last value written. A later Play begins a new pass from time 0
// instead of resuming this one.
void UIAnimation::Stop() {
    isPlaying = false;
}

Platform::Routine UIAnimation::DelayedStart(double delay) {
    co_await Platform::WaitSeconds(delay);
    isPlaying = true;
    elapsedTime = 0;
}

void UIAnimation::DestroyAnimation() {
    // Set at once, so that GetUIAnimation no longer hands out this component.
    isDestroyed = true;
    // Cancels a delayed start that is still waiting, which would otherwise set isPlaying again.
    StopAllRoutines();
    Destroy();
    // Only a group that Init added is removed; one that was already on the element stays.
    if (alphaGroupAdded) {
        if (AlphaGroup* added = alphaGroup.Get()) added->Destroy();
        alphaGroupAdded = false;
    }
}

// Sets two pairs: Reverse swaps the working pair after each pass, while the rest pair keeps the
// first direction for Rest to return to.
void UIAnimation::SetValues(float from, float to) {
    fromValue = restFromValue = from;
    toValue = restToValue = to;
}

// The colour counterpart of SetValues, with the same split between a working pair and a rest pair.
void UIAnimation::SetColors(Platform::Color from, Platform::Color to) {
    fromColor = restFromColor = from;
    toColor = restToColor = to;
}

// Tells Update whether to skip this frame. On the frame where the rest begins it writes the start
// value of the first pass, so the property is not left halfway; on later idle frames it writes
// nothing. When the rest ends, playing goes on from time 0.
bool UIAnimation::Rest() {
    const bool idle = restsWhenIdle && GetEngine()->AmbientAtRest();
    if (idle && !resting) {
        // A reversing loop may be on its way back: start again from the first pass.
        fromValue = restFromValue;
        toValue = restToValue;
        fromColor = restFromColor;
        toColor = restToColor;
        elapsedTime = 0;
        UpdateAnimation(0);
    }
    // Remembers the state so that the reset above runs once per rest and not on each idle frame.
    resting = idle;
    return resting;
}

void UIAnimation::Start() {
    if (playOnStart) Play();
}

void UIAnimation::Update() {
    // The order matters: Rest runs only for a playing animation, so a stopped one is not moved
    // back to its start value.
    if (!isPlaying || Rest()) return;
    elapsedTime += GetEngine()->Time().DeltaTime();
    // Written before the test for the end, so the last frame lands on the end value: with a
    // duration of 0.5 and 0.516 elapsed, GetLerpT limits the time to 0.5 and t is 1.
    UpdateAnimation(elapsedTime);
    if (elapsedTime < duration) return;

    // The time past the end of this frame is dropped: the next pass starts from 0.
    isPlaying = false;
    // isPlaying is already false here, so with a startDelay the loop pauses until DelayedStart
    // sets it again.
    switch (loopType) {
        case LoopType::Reverse:
            // From the second pass on, the start is the swapped value; reading it from the element
            // again would replace it. A pass from 0 to 10 is followed by one from 10 to 0.
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Play();
            break;
        case LoopType::Repeat:
            Play();
            break;
        case LoopType::None:
            // Marked as destroyed before the listeners run, so a listener that asks a factory for
            // the same type on this element gets a new component and not this finished one.
            if (destroyOnFinish) DestroyAnimation();
            if (onAnimationFinished.HasListeners()) onAnimationFinished.Invoke(GetElement());
            break;
    }
}

// Fills in only the reference that the current type needs. It runs on each Play, so a target
// replaced between passes is looked up anew.
void UIAnimation::Init() {
    Element* element = GetElement();
    switch (type) {
        case Type::PositionX:
        case Type::PositionY:
        case Type::Width:
        case Type::Height:
            rectT = element;
            break;
        case Type::Color:
            graphic = element ? element->GetComponent<Graphic>() : nullptr;
            break;
        case Type::Alpha:
            if (!element) break;
            // A group already on the element is shared; a new one is added only when there is
            // none.
            alphaGroup = element->GetComponent<AlphaGroup>();
            if (!alphaGroup) {
                // Fading must not change what the element lets through to the elements below.
                auto* added = element->AddComponent<AlphaGroup>();
                added->SetBlocksInput(false);
                alphaGroup = added;
                // Records that this animation owns the group, which DestroyAnimation reads to
                // decide whether to remove it.
                alphaGroupAdded = true;
            }
            break;
        // Scale and rotation are written to the element itself and need no further reference.
        case Type::ScaleX:
        case Type::ScaleY:
        case Type::RotationZ:
            break;
    }
}

// Returns false when the reference for the type is empty, after logging the type and the element's
// name. Play then returns before it touches the property or starts the clock.
bool UIAnimation::Check() {
    const char* missing = nullptr;
    switch (type) {
        case Type::PositionX:
        case Type::PositionY:
        case Type::Width:
        case Type::Height:
            if (!rectT) missing = "Element (rectangle)";
            break;
        case Type::Color:
            if (!graphic) missing = "Graphic";
            break;
        case Type::Alpha:
            if (!alphaGroup) missing = "AlphaGroup";
            break;
        case Type::ScaleX:
        case Type::ScaleY:
        case Type::RotationZ:
            break;
    }
    if (!missing) return true;
    if (auto* engine = GetEngine()) {
        const Element* element = GetElement();
        engine->GetLog().Error(std::string("[UIAnimation] Cannot play ") + TypeName(type) +
                               " animation on element \"" +
                               (element ? element->Name() : std::string()) + "\". It has no " +
                               missing + " component.");
    }
    return false;
}

// Reads the same property that SetValue writes for the type, so an animation that starts from the
// current value begins without a jump.
void UIAnimation::SetFromValue() {
    // Check has made sure the type's target is there.
    const Element* element = GetElement();
    const Element* rect = rectT.Get();
    switch (type) {
        case Type::PositionX:
            if (rect) fromValue = rect->AnchoredPosition().x;
            break;
        case Type::PositionY:
            if (rect) fromValue = rect->AnchoredPosition().y;
            break;
        case Type::ScaleX:
            fromValue = element->LocalScale().x;
            break;
        case Type::ScaleY:
            fromValue = element->LocalScale().y;
            break;
        case Type::RotationZ:
            fromValue = element->LocalEulerAngles().z;
            break;
        // The size the element shows, not its size offset: the two differ on stretched anchors.
        case Type::Width:
            if (rect) fromValue = rect->GetRect().width;
            break;
        case Type::Height:
            if (rect) fromValue = rect->GetRect().height;
            break;
        case Type::Color:
            if (const Graphic* g = graphic.Get()) fromColor = g->GetColor();
            break;
        case Type::Alpha:
            if (const AlphaGroup* group = alphaGroup.Get()) fromValue = group->Alpha();
            break;
    }
}

void UIAnimation::UpdateAnimation(float time) {
    SetValue(GetLerpT(time));
}

float UIAnimation::GetLerpT(float time) const {
    // A duration of 0 goes straight to the end value instead of dividing by zero. Times past the
    // end are limited to the duration, so the easing functions get at most 1.
    const float t = duration == 0 ? 1.f : std::min(time, duration) / duration;
    switch (style) {
        case Style::Linear:
            return t;
        case Style::EaseIn:
            return Utilities::EaseIn(t);
        case Style::EaseOut:
            return Utilities::EaseOut(t);
        case Style::Custom:
            return animationCurve.Evaluate(t);
    }
    return t;
}

// With fromValue 100 and toValue 200, an eased value of 1.1 gives 210, while the colour case
// limits the same 1.1 to 1 and shows toColor.
void UIAnimation::SetValue(float eased) {
    // Scalars follow an overshooting curve; colours stay between their two ends.
    const float v = fromValue + (toValue - fromValue) * eased;
    Element* element = GetElement();
    Element* rect = rectT.Get();
    switch (type) {
        case Type::PositionX:
            // The other coordinate is read back at each write, so a PositionX and a PositionY
            // animation can run on one element together.
            if (rect) rect->SetAnchoredPosition({v, rect->AnchoredPosition().y});
            break;
        case Type::PositionY:
            if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, v});
            break;
        case Type::ScaleX: {
            const auto s = element->LocalScale();
            // Only x changes; y and z are read afresh, which lets ScaleX and ScaleY run side by
            // side.
            element->SetLocalScale({v, s.y, s.z});
            break;
        }
        case Type::ScaleY: {
            const auto s = element->LocalScale();
            element->SetLocalScale({s.x, v, s.z});
            break;
        }
        case Type::RotationZ: {
            const auto r = element->LocalEulerAngles();
            element->SetLocalEulerAngles({r.x, r.y, v});
            break;
        }
        case Type::Width:
            // The first argument is the axis, 0 for width and 1 for height. This sets the
            // resulting size, matching the GetRect size that SetFromValue reads.
            if (rect) rect->SetSizeWithCurrentAnchors(0, v);
            break;
        case Type::Height:
            if (rect) rect->SetSizeWithCurrentAnchors(1, v);
            break;
        case Type::Color:
            if (Graphic* g = graphic.Get())
                g->SetColor(Platform::Color::Lerp(fromColor, toColor, Platform::Clamp01(eased)));
            break;
        case Type::Alpha:
            if (AlphaGroup* group = alphaGroup.Get()) group->SetAlpha(v);
            break;
    }
}

// ---------------------------------------------------------------- groups

void UIAnimation::PlayAllById(Element* targetObject, const std::string& animationId) {
    // Several animations may share an id, for example a fade and a move that belong together; each
    // match is played.
    for (UIAnimation* animation : targetObject->GetAttachedComponents<UIAnimation>())
        if (animation->id == animationId) animation->Play();
}

void UIAnimation::StopAllById(Element* targetObject, const std::string& animationId) {
    for (UIAnimation* animation : targetObject->GetAttachedComponents<UIAnimation>())
        if (animation->id == animationId) animation->isPlaying = false;
}

// Returns the first match in the order of the attached components, or null. It does not test
// whether that animation is being destroyed, as GetUIAnimation does.
UIAnimation* UIAnimation::GetAnimation(Element* targetObject, Type animType) {
    for (UIAnimation* animation : targetObject->GetAttachedComponents<UIAnimation>())
        if (animation->type == animType) return animation;
    return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(Element* targetObject,
                                                         const std::string& animationId) {
    std::vector<UIAnimation*> found;
    for (UIAnimation* animation : targetObject->GetAttachedComponents<UIAnimation>())
        if (animation->id == animationId) found.push_back(animation);
    return found;
}

// Goes through DestroyAnimation, so waiting routines are stopped and added alpha groups are
// removed too.
void UIAnimation::DestroyAllAnimations(Element* targetObject) {
    for (UIAnimation* animation : targetObject->GetAttachedComponents<UIAnimation>())
        animation->DestroyAnimation();
}

// ---------------------------------------------------------------- factories

UIAnimation* UIAnimation::GetUIAnimation(Element* targetObject, Type animType) {
    // A live animation of the same type is reused, so two of them do not write one property
    // against each other. Settings that the factories do not write, such as style, loopType and
    // startDelay, keep their values from the earlier use.
    for (UIAnimation* animation : targetObject->GetAttachedComponents<UIAnimation>())
        if (!animation->IsDestroyRequested() && !animation->isDestroyed &&
            animation->type == animType)
            return animation;
    UIAnimation* added = targetObject->AddComponent<UIAnimation>();
    added->type = animType;
    return added;
}

UIAnimation* UIAnimation::CreateUIAnimation(Element* target, Type animType, float animDuration,
                                            bool fromCurrent) {
    UIAnimation* animation = GetUIAnimation(target, animType);
    animation->duration = animDuration;
    animation->useCurrentFrom = fromCurrent;
    // The component requests its own destruction once a pass without a loop ends, so a caller who
    // wants to keep the returned pointer and play it again must clear this flag first.
    animation->destroyOnFinish = true;
    return animation;
}

UIAnimation* UIAnimation::CreateAnimation(Type animType, Element* target, bool fromCurrent,
                                          float from, float to, float animDuration) {
    UIAnimation* animation = CreateUIAnimation(target, animType, animDuration, fromCurrent);
    // With fromCurrent the from argument is ignored, since Play reads the start value from the
    // element.
    if (!fromCurrent) animation->fromValue = from;
    animation->toValue = to;
    return animation;
}

UIAnimation* UIAnimation::CreateColorAnimation(Graphic* target, bool fromCurrent,
                                               Platform::Color from, Platform::Color to,
                                               float animDuration) {
    // Only the element is handed on; Init finds the Graphic again through it when Play runs.
    UIAnimation* animation =
        CreateUIAnimation(target->GetElement(), Type::Color, animDuration, fromCurrent);
    if (!fromCurrent) animation->fromColor = from;
    animation->toColor = to;
    return animation;
}

// In the forms without a start value, the 0 passed as from is unused: the start is read when Play
// runs, not when the animation is created.
UIAnimation* UIAnimation::PositionX(Element* target, float to, float animDuration) {
    return CreateAnimation(Type::PositionX, target, true, 0, to, animDuration);
}

// In the forms with a start value, the property takes it when the first frame is written, wherever
// the element stood before.
UIAnimation* UIAnimation::PositionX(Element* target, float from, float to, float animDuration) {
    return CreateAnimation(Type::PositionX, target, false, from, to, animDuration);
}

UIAnimation* UIAnimation::PositionY(Element* target, float to, float animDuration) {
    return CreateAnimation(Type::PositionY, target, true, 0, to, animDuration);
}

UIAnimation* UIAnimation::PositionY(Element* target, float from, float to, float animDuration) {
    return CreateAnimation(Type::PositionY, target, false, from, to, animDuration);
}

UIAnimation* UIAnimation::ScaleX(Element* target, float to, float animDuration) {
    return CreateAnimation(Type::ScaleX, target, true, 0, to, animDuration);
}

// From 0 to 1 in 0.3 seconds with the linear style, the scale is 0.5 after 0.15 seconds.
UIAnimation* UIAnimation::ScaleX(Element* target, float from, float to, float animDuration) {
    return CreateAnimation(Type::ScaleX, target, false, from, to, animDuration);
}

UIAnimation* UIAnimation::ScaleY(Element* target, float to, float animDuration) {
    return CreateAnimation(Type::ScaleY, target, true, 0, to, animDuration);
}

UIAnimation* UIAnimation::ScaleY(Element* target, float from, float to, float animDuration) {
    return CreateAnimation(Type::ScaleY, target, false, from, to, animDuration);
}

UIAnimation* UIAnimation::RotationZ(Element* target, float to, float animDuration) {
    return CreateAnimation(Type::RotationZ, target, true, 0, to, animDuration);
}

// Angles are interpolated as plain numbers, without choosing the shorter way round: from 350 to 10
// the element turns back through 180.
UIAnimation* UIAnimation::RotationZ(Element* target, float from, float to, float animDuration) {
    return CreateAnimation(Type::RotationZ, target, false, from, to, animDuration);
}

UIAnimation* UIAnimation::Width(Element* target, float to, float animDuration) {
    return CreateAnimation(Type::Width, target, true, 0, to, animDuration);
}

UIAnimation* UIAnimation::Width(Element* target, float from, float to, float animDuration) {
    return CreateAnimation(Type::Width, target, false, from, to, animDuration);
}

UIAnimation* UIAnimation::Height(Element* target, float to, float animDuration) {
    return CreateAnimation(Type::Height, target, true, 0, to, animDuration);
}

UIAnimation* UIAnimation::Height(Element* target, float from, float to, float animDuration) {
    return CreateAnimation(Type::Height, target, false, from, to, animDuration);
}

// An element without an AlphaGroup gets one when Play runs, not at this call.
UIAnimation* UIAnimation::Alpha(Element* target, float to, float animDuration) {
    return CreateAnimation(Type::Alpha, target, true, 0, to, animDuration);
}

UIAnimation* UIAnimation::Alpha(Element* target, float from, float to, float animDuration) {
    return CreateAnimation(Type::Alpha, target, false, from, to, animDuration);
}

// White is unused here, because the start colour is read from the graphic when Play runs.
UIAnimation* UIAnimation::Color(Graphic* target, Platform::Color to, float animDuration) {
    return CreateColorAnimation(target, true, Platform::Color::White(), to, animDuration);
}

UIAnimation* UIAnimation::Color(Graphic* target, Platform::Color from, Platform::Color to,
                                float animDuration) {
    return CreateColorAnimation(target, false, from, to, animDuration);
}

}  // namespace Lexora
