/*
 * Replaces the text's laid-out glyph positions with points on a circle, keeping each glyph's width
 * and height. The angle step comes from the character count, not from the number of quads.
 */
#include "playfield/LevelPreviewText.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Lexora {

using Platform::Vec2;

namespace {
// Code points of UTF-8 text: every byte that does not continue a sequence starts one.
int CharacterCount(const std::string& utf8) {
    // "é" is the bytes C3 A9: C3 counts, while A9 masks to 80 and is skipped, giving 1.
    int count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}
}  // namespace

void LevelPreviewText::SetRadius(float newRadius) {
    radius = newRadius;
    SetVerticesDirty();
}

// Four characters at radius 100 put index 1 at 90 degrees, about (-100, 0). The count must not be
// zero.
Vec2 LevelPreviewText::CharacterCentre(int quadIndex, int characterCount, float circleRadius) {
    const double step = 360.0 / characterCount;
    const double angle = step * quadIndex * std::numbers::pi / 180.0;
    return {static_cast<float>(-circleRadius * std::sin(angle)),
            static_cast<float>(circleRadius * std::cos(angle))};
}

void LevelPreviewText::PopulateMesh(std::vector<Platform::Mesh>& meshes) {
    const int characters = CharacterCount(GetText());
    // Also keeps CharacterCentre from dividing by zero.
    if (characters == 0) return;
    const auto& quads = GlyphQuads();
    for (std::size_t q = 0; q < quads.size(); ++q) {
        const Platform::GlyphQuad& quad = quads[q];
        // Corners run top-left, top-right, bottom-right, bottom-left.
        const float hw = std::abs(quad.corners[0].x - quad.corners[1].x) / 2;
        const float hh = std::abs(quad.corners[0].y - quad.corners[2].y) / 2;
        const Vec2 c = CharacterCentre(static_cast<int>(q), characters, radius);
        const std::array<Vec2, 4> corners = {Vec2{c.x - hw, c.y + hh}, Vec2{c.x + hw, c.y + hh},
                                             Vec2{c.x + hw, c.y - hh}, Vec2{c.x - hw, c.y - hh}};
        AppendGlyphQuad(meshes, corners, quad, GetColor());
    }
}

}  // namespace Lexora
