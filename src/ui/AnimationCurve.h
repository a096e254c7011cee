// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A float-to-float curve through keyframes, joined by cubic Hermite segments shaped by each
// key's tangents (slopes). Outside its keys the curve holds the first or last value; an
// empty curve reads 0 everywhere. Used as the easing of custom-styled animations, where the
// value may overshoot below 0 or above 1.

#include <vector>

namespace Lexora {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-curve between the two points with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);

    /// Inserts a key, keeping the keys sorted by time.
    void AddKey(Keyframe key);
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Lexora
