// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/LevelPreviewText.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/Utf8.h"

namespace Lexora {

using Platform::Vec2;

// Rebuilds the text's mesh with each glyph moved onto a circle, keeping its laid-out width and
// height. SetRadius marks the vertices dirty so that PopulateMesh runs again with the new radius;
// assigning the field directly does not.
void LevelPreviewText::SetRadius(float newRadius) {
    radius = newRadius;
    SetVerticesDirty();
}

Vec2 LevelPreviewText::CharacterCentre(int quadIndex, int characterCount, float circleRadius) {
    // The count must not be zero, which PopulateMesh rules out. With 4 characters and radius 10,
    // index 1 turns 90 degrees and lands at (-10, 0).
    const double step = 360.0 / characterCount;
    const double angle = step * quadIndex * std::numbers::pi / 180.0;
    return {static_cast<float>(-circleRadius * std::sin(angle)),
            static_cast<float>(circleRadius * std::cos(angle))};
}

void LevelPreviewText::PopulateMesh(std::vector<Platform::Mesh>& meshes) {
    const int characters = static_cast<int>(Utf8::Length(GetText()));
    if (characters == 0) return;
    const auto& quads = GlyphQuads();
    for (std::size_t q = 0; q < quads.size(); ++q) {
        const Platform::GlyphQuad& quad = quads[q];
        // Corners run top-left, top-right, bottom-right, bottom-left.
        const float hw = std::abs(quad.corners[0].x - quad.corners[1].x) / 2;
        const float hh = std::abs(quad.corners[0].y - quad.corners[2].y) / 2;
        // Spacing follows the character count, not the quad count, so fewer quads than characters
        // leave the last slots empty.
        const Vec2 c = CharacterCentre(static_cast<int>(q), characters, radius);
        const std::array<Vec2, 4> corners = {Vec2{c.x - hw, c.y + hh}, Vec2{c.x + hw, c.y + hh},
                                             Vec2{c.x + hw, c.y - hh}, Vec2{c.x - hw, c.y - hh}};
        AppendGlyphQuad(meshes, corners, quad, GetColor());
    }
}

}  // namespace Lexora
