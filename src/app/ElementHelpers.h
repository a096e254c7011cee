#pragma once
// The small element helpers every builder of the app layer uses: placed children, stretched
// layers, pictures, labels, animator timelines and particle bursts.

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Math.h"
#include "platform/ParticleEmitter.h"
#include "platform/TextAnchor.h"

namespace Lexora::Platform {
class Element;
class Image;
class Text;
struct Sprite;
}  // namespace Lexora::Platform

namespace Lexora::Build {

/// A child centred on its parent's centre, at a position and of a size.
Platform::Element* Child(Platform::Element& parent, const char* name, Platform::Vec2 position,
                         Platform::Vec2 size);
/// A child anchored at the bottom centre of its parent, y measured from that edge.
Platform::Element* FromBottom(Platform::Element& parent, const char* name, Platform::Vec2 position,
                              Platform::Vec2 size);
/// A child anchored at the top centre of its parent, y measured down from that edge.
Platform::Element* FromTop(Platform::Element& parent, const char* name, Platform::Vec2 position,
                           Platform::Vec2 size);
/// A child over the whole parent, grown by `grow` on every side and moved by `offset`.
Platform::Element* Stretched(Platform::Element& parent, const char* name, float grow = 0,
                             Platform::Vec2 offset = {});

/// An image; it takes presses only when asked.
Platform::Image* Picture(Platform::Element& e, const Platform::Sprite* sprite,
                         Platform::Color color, bool takesPresses = false);
/// A text that takes no presses.
Platform::Text* Label(Platform::Element& e, const std::string& text, int size,
                      Platform::Color color,
                      Platform::TextAnchor alignment = Platform::TextAnchor::MiddleCenter);

/// A state that runs keyframed tracks once and holds its last frame.
Platform::AnimatorState Timeline(std::string name, float duration,
                                 std::vector<Platform::PropertyTrack> tracks);
Platform::PropertyTrack Track(Platform::AnimatedProperty property,
                              std::vector<Platform::Keyframe> keys);

Platform::ParticleEmitter* Emitter(Platform::Element& parent, const char* name,
                                   const Platform::ParticleSettings& settings);
Platform::ParticleSettings Burst(int count, float speedMin, float speedMax, float sizeMin,
                                 float sizeMax, float lifeMin, float lifeMax, Platform::Color color,
                                 Platform::ParticleShape shape = Platform::ParticleShape::Disc);

}  // namespace Lexora::Build
