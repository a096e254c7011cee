// SPDX-License-Identifier: GPL-3.0-or-later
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
/// The smallest font size of any text, in canvas units: 12 pixels on the smallest window
/// (360 x 640, a third of the reference size).
inline constexpr int kMinFontSize = 36;
/// The player's "larger text" makes every text this much larger.
inline constexpr float kLargeTextScale = 1.2f;
/// Every text is made this much larger (the player's "larger text": 1 or more).
void SetTextScale(float scale);
float TextScale();
/// A designed font size as it is drawn: raised to the smallest size, then scaled.
int TextSize(int designed);
/// Lets the text shrink to fit its box, from the designed size as TextSize draws it down to
/// `designedMin` (never below the smallest size; larger text may shrink back to it).
void ShrinkToFit(Platform::Text& text, int designedMin, int designedMax);
/// A text that takes no presses, its size as TextSize gives it.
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
