// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The elements particle groups are drawn on. Each group's emitters sit under its
// `imageTransform`, so moving that element moves where the group's particles appear; the
// reset places it back at the group's fixed anchored position.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora {

class ParticlesDisplayerBase : public Platform::Component {
public:
    /// The element on which the group's particles are drawn (design-time).
    Platform::Ref<Platform::Element> imageTransform;

    /// Puts the drawing element's pivot at a world position.
    void MoveToPosition(Platform::Vec3 pos);
    /// Puts the drawing element back at the group's anchored position.
    void ResetPosition();
    Platform::Vec2 ResetAnchoredPosition() const { return reset_; }

protected:
    explicit ParticlesDisplayerBase(Platform::Vec2 reset) : reset_(reset) {}

private:
    Platform::Vec2 reset_;
};

/// Overlay bursts (letters, words, coins).
class ParticlesDisplayer final : public ParticlesDisplayerBase {
public:
    ParticlesDisplayer() : ParticlesDisplayerBase({0, -1}) {}
};

class ParticlesDisplayerMainMenu final : public ParticlesDisplayerBase {
public:
    ParticlesDisplayerMainMenu() : ParticlesDisplayerBase({-1, 0}) {}
};

class ParticlesDisplayerLevelComplete final : public ParticlesDisplayerBase {
public:
    ParticlesDisplayerLevelComplete() : ParticlesDisplayerBase({-1, 0}) {}
};

class ParticlesDisplayerCircle final : public ParticlesDisplayerBase {
public:
    ParticlesDisplayerCircle() : ParticlesDisplayerBase({0, 0}) {}
};

}  // namespace Lexora
