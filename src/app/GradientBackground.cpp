/*
 * Draws the gradient as a strip of quads, with one row of two vertices per colour stop and the
 * graphic's own colour multiplied into each. SetStops refuses an empty list, so PopulateMesh can
 * count on at least one stop.
 */
#include "app/GradientBackground.h"

#include <algorithm>

#include "platform/Element.h"

namespace Lexora {

using Platform::Color;

void GradientBackground::SetStops(std::vector<Color> topToBottom) {
    if (topToBottom.empty()) return;
    stops_ = std::move(topToBottom);
    SetVerticesDirty();
}

void GradientBackground::PopulateMesh(std::vector<Platform::Mesh>& meshes) {
    const Platform::Rect r = GetElement()->GetRect();
    const Color tint = GetColor();
    const auto tinted = [&](Color c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; };
    auto& m = meshes.front();
    // Three stops make 2 bands and 3 rows. A single stop still makes 1 band, and the clamped index
    // below gives both rows that colour.
    const std::size_t bands = stops_.size() > 1 ? stops_.size() - 1 : 1;
    for (std::size_t i = 0; i <= bands; ++i) {
        const float y = r.yMax() - r.height * static_cast<float>(i) / static_cast<float>(bands);
        const Color c = tinted(stops_[std::min(i, stops_.size() - 1)]);
        m.AddVertex({r.xMin(), y}, c);
        m.AddVertex({r.xMax(), y}, c);
    }
    for (std::uint32_t i = 0; i < bands; ++i) m.AddQuad(2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2);
}

}  // namespace Lexora
