// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ElementHelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace Lexora::Build {

using Platform::Color;
using Platform::Element;
using Platform::Vec2;

// Makes child elements and attaches pictures, texts and emitters to them, and fills in plain
// animation and particle records. The edge-anchored variants start from the centred child and
// change only its anchors. Text sizes pass through one file-wide scale that is read when a size is
// set, so the scale must be set before the texts it should affect are built; texts already made
// keep their size.
Element* Child(Element& parent, const char* name, Vec2 position, Vec2 size) {
    Element* e = parent.CreateChild(name);
    e->SetAnchoredPosition(position);
    e->SetSizeDelta(size);
    return e;
}

Element* FromBottom(Element& parent, const char* name, Vec2 position, Vec2 size) {
    Element* e = Child(parent, name, position, size);
    e->SetAnchors({0.5f, 0}, {0.5f, 0});
    return e;
}

Element* FromTop(Element& parent, const char* name, Vec2 position, Vec2 size) {
    // Up is positive, so a distance measured down from the top edge is negated: y 90 becomes -90.
    Element* e = Child(parent, name, {position.x, -position.y}, size);
    e->SetAnchors({0.5f, 1}, {0.5f, 1});
    return e;
}

Element* Stretched(Element& parent, const char* name, float grow, Vec2 offset) {
    Element* e = parent.CreateChild(name);
    e->StretchToParent();
    // The lower corner moves out by grow and the upper one likewise: grow 10 with offset {0, -4}
    // gives {-10, -14} and {10, 6}, a layer 20 larger each way and 4 lower.
    e->SetOffsetMin(offset - Vec2{grow, grow});
    e->SetOffsetMax(offset + Vec2{grow, grow});
    return e;
}

Platform::Image* Picture(Element& e, const Platform::Sprite* sprite, Color color,
                         bool takesPresses) {
    auto* image = e.AddComponent<Platform::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(takesPresses);
    return image;
}

namespace {
float textScale = 1;
}  // namespace

void SetTextScale(float scale) {
    // Zero, negative and NaN scales fall back to 1. Positive values below 1 are stored as given,
    // so keeping to 1 or more is up to the caller.
    textScale = scale > 0 ? scale : 1;
}

float TextScale() {
    return textScale;
}

// The minimum applies before the scale, and the result is rounded to the nearest whole size: at
// 1.2, a designed 30 is raised to 36 and drawn at 43, while 44 gives 52.8 and is drawn at 53.
int TextSize(int designed) {
    const int floor = std::max(designed, kMinFontSize);
    return static_cast<int>(std::lround(static_cast<float>(floor) * textScale));
}

void ShrinkToFit(Platform::Text& text, int designedMin, int designedMax) {
    // Larger text grows where it fits; where it does not, it may shrink back as far as the
    // smallest size, never below it.
    text.SetBestFit(true);
    // Only the upper bound is scaled: at 1.2, a range designed as 24 to 50 becomes 36 to 60.
    text.SetBestFitRange(std::max(designedMin, kMinFontSize), TextSize(designedMax));
}

Platform::Text* Label(Element& e, const std::string& text, int size, Color color,
                      Platform::TextAnchor alignment) {
    auto* t = e.AddComponent<Platform::Text>();
    t->SetText(text);
    t->SetFontSize(TextSize(size));
    t->SetColor(color);
    t->SetAlignment(alignment);
    t->SetRaycastTarget(false);
    return t;
}

// The name and tracks are taken by value and moved on, so a caller passing temporaries hands over
// its keyframes without a copy.
Platform::AnimatorState Timeline(std::string name, float duration,
                                 std::vector<Platform::PropertyTrack> tracks) {
    Platform::AnimatorState state;
    state.name = std::move(name);
    state.duration = duration;
    state.tracks = std::move(tracks);
    return state;
}

Platform::PropertyTrack Track(Platform::AnimatedProperty property,
                              std::vector<Platform::Keyframe> keys) {
    return {property, std::move(keys)};
}

Platform::ParticleEmitter* Emitter(Element& parent, const char* name,
                                   const Platform::ParticleSettings& settings) {
    auto* emitter = parent.CreateChild(name)->AddComponent<Platform::ParticleEmitter>();
    emitter->SetSettings(settings);
    return emitter;
}

Platform::ParticleSettings Burst(int count, float speedMin, float speedMax, float sizeMin,
                                 float sizeMax, float lifeMin, float lifeMax, Color color,
                                 Platform::ParticleShape shape) {
    // Fields not set here keep the defaults of the settings type. The ranges are stored unchecked,
    // so each minimum should not exceed its maximum.
    Platform::ParticleSettings s;
    s.burstCount = count;
    s.speedMin = speedMin;
    s.speedMax = speedMax;
    s.sizeMin = sizeMin;
    s.sizeMax = sizeMax;
    s.lifetimeMin = lifeMin;
    s.lifetimeMax = lifeMax;
    s.startColor = color;
    s.shape = shape;
    return s;
}

}  // namespace Lexora::Build
