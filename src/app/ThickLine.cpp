// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ThickLine.h"

#include <cmath>

#include "platform/Element.h"

namespace Lexora {

using Platform::Color;
using Platform::Mesh;
using Platform::Vec2;

namespace {
// Each disc edge spans 18 degrees. Raising the count rounds the joins but adds vertices at every
// point of the line.
constexpr int kDiscSegments = 20;
constexpr float kPi = 3.14159265f;

// The fringe is about one and a half screen pixels wide whatever the canvas scale.
float FringeWidth(const Platform::Element* element) {
    // Without an element the scale counts as 1, so the fringe is 1.5 local units.
    const Vec2 scale = element ? element->LossyScale() : Vec2{1, 1};
    // The larger axis decides: at a scale of 2 the fringe is 0.75 local units, which is 1.5 again
    // once scaled. A zero scale falls back to 1.5 instead of dividing by zero.
    const float s = std::max(std::abs(scale.x), std::abs(scale.y));
    return s > 0 ? 1.5f / s : 1.5f;
}

void AddSegment(Mesh& core, Mesh& fringe, Vec2 a, Vec2 b, float half, float feather, Color ca,
                Color cb) {
    const Vec2 d = b - a;
    const float length = d.Length();
    // Two equal points give no direction to take a normal from, and the division below would be by
    // zero. The discs at those points still cover the spot.
    if (length <= 0) return;
    const Vec2 n{-d.y / length, d.x / length};
    // Corners go round the quad: c0 and c1 colour the a0 and b0 corners, e0 and e1 the a1 and b1
    // corners.
    const auto quad = [](Mesh& m, Vec2 a0, Vec2 a1, Vec2 b1, Vec2 b0, Color c0, Color c1, Color e0,
                         Color e1) {
        const auto i0 = m.AddVertex(a0, c0), i1 = m.AddVertex(a1, e0);
        const auto i2 = m.AddVertex(b1, e1), i3 = m.AddVertex(b0, c1);
        m.AddQuad(i0, i1, i2, i3);
    };
    quad(core, a - n * half, a + n * half, b + n * half, b - n * half, ca, cb, ca, cb);
    // One strip on each side: its inner edge lies on the core's edge in full colour, its outer
    // edge is the same colour at zero alpha.
    for (const float side : {1.f, -1.f}) {
        const Vec2 inner = n * (half * side), outer = n * ((half + feather) * side);
        quad(fringe, a + inner, a + outer, b + outer, b + inner, ca, cb, ca.WithAlpha(0),
             cb.WithAlpha(0));
    }
}

void AddDisc(Mesh& core, Mesh& fringe, Vec2 centre, float radius, float feather, Color color) {
    const auto c = core.AddVertex(centre, color);
    const Color clear = color.WithAlpha(0);
    std::uint32_t firstInner = 0, firstOuter = 0, prevInner = 0, prevOuter = 0, prevCore = 0,
                  firstCore = 0;
    // Runs one step past the last segment: step 20 adds no vertices but reuses those of step 0, so
    // the ring closes without a seam.
    for (int i = 0; i <= kDiscSegments; ++i) {
        const bool closing = i == kDiscSegments;
        const float angle = 2 * kPi * static_cast<float>(i) / kDiscSegments;
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        const auto rim = closing ? firstCore : core.AddVertex(centre + dir * radius, color);
        const auto inner = closing ? firstInner : fringe.AddVertex(centre + dir * radius, color);
        const auto outer =
            closing ? firstOuter : fringe.AddVertex(centre + dir * (radius + feather), clear);
        if (i == 0) {
            firstCore = rim;
            firstInner = inner;
            firstOuter = outer;
        } else {
            core.AddTriangle(c, prevCore, rim);
            fringe.AddQuad(prevInner, prevOuter, outer, inner);
        }
        prevCore = rim;
        prevInner = inner;
        prevOuter = outer;
    }
}
}  // namespace

void ThickLine::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    SetVerticesDirty();
}

void ThickLine::SetWidth(float width) {
    if (width == width_) return;
    width_ = width;
    SetVerticesDirty();
}

void ThickLine::SetEndColor(Color color) {
    if (color == endColor_) return;
    endColor_ = color;
    SetVerticesDirty();
}

Color ThickLine::ColorAt(std::size_t index) const {
    // A lone point has no run of colour, and the division below would be by zero.
    if (points_.size() < 2) return GetColor();
    // Goes by index, not by distance: with five points, index 1 is a quarter of the way however
    // long the segments are.
    const float t = static_cast<float>(index) / static_cast<float>(points_.size() - 1);
    return Color::Lerp(GetColor(), endColor_, t);
}

void ThickLine::PopulateMesh(std::vector<Mesh>& meshes) {
    // Returns with the meshes untouched. A single point passes and draws just its disc, as a round
    // dot.
    if (points_.empty() || width_ <= 0) return;
    const float half = width_ / 2, feather = FringeWidth(GetElement());
    Mesh core, fringe;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i)
        AddSegment(core, fringe, points_[i], points_[i + 1], half, feather, ColorAt(i),
                   ColorAt(i + 1));
    for (std::size_t i = 0; i < points_.size(); ++i)
        AddDisc(core, fringe, points_[i], half, feather, ColorAt(i));
    Mesh& out = meshes.front();
    out = std::move(fringe);
    // Taken before the core is appended, because the core's indices count from its own zero. For a
    // single point the fringe has 40 vertices, so core index 0 becomes 40.
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), core.vertices.begin(), core.vertices.end());
    for (const auto index : core.indices) out.indices.push_back(base + index);
}

}  // namespace Lexora
