// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screens/MenuShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/ShapeMesh.h"
#include "platform/Sprite.h"

namespace Lexora::MenuShapes {

using Platform::Color;
using Platform::Mesh;
using Platform::Rect;
using Platform::Sprite;
using Platform::Vec2;
namespace ShapeMesh = Platform::ShapeMesh;

namespace {

/// Convex outlines in unit coordinates of the square centred in the sprite's rectangle (y up).
using Outlines = std::vector<std::vector<Vec2>>;

// Returns the sprite registered under this name, or registers one whose painter builds its mesh
// from the outlines. The name alone decides, so two shapes with the same name would both show the
// first. The outlines come as a plain function pointer, which the painter can keep without owning
// anything.
const Sprite* Make(const std::string& name, Outlines (*outlines)()) {
    if (const Sprite* existing = Platform::Sprites::Get(name)) return existing;
    return Platform::Sprites::Register(
        {name, [outlines](std::vector<Mesh>& meshes, Rect rect, Color tint, float pixel) {
             // The shape keeps its proportions in the largest centred square: in a rectangle of
             // 200 by 100 the side is 100 and the square starts 50 in from the left.
             const float side = std::min(rect.width, rect.height);
             if (side <= 0) return;
             // Has to come before meshes.front() is used below.
             ShapeMesh::UntexturedFront(meshes);
             const Vec2 origin{rect.x + (rect.width - side) / 2, rect.y + (rect.height - side) / 2};
             for (auto outline : outlines()) {
                 // Each outline is a copy, so scaling it in place leaves nothing behind for the
                 // next drawing.
                 for (Vec2& p : outline) p = {origin.x + p.x * side, origin.y + p.y * side};
                 ShapeMesh::FillConvex(meshes.front(), outline, ShapeMesh::Paint::Solid(tint),
                                       ShapeMesh::kFringePixels * pixel);
             }
         }});
}

// A drop standing on its round end: the lower half-circle and two flanks meeting at the tip.
std::vector<Vec2> Drop(Vec2 centre, float radius, Vec2 tip) {
    // The result goes to FillConvex, so the tip must lie above the two flank points and between
    // them across; a tip further out would make the outline concave.
    std::vector<Vec2> points;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        // The angle runs from pi to two pi, where the sine is negative and y points up: from the
        // leftmost point through the lowest (i = 12) to the rightmost. The flanks then carry on
        // round the same way.
        const float a = std::numbers::pi_v<float> * (1 + static_cast<float>(i) / kSteps);
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    points.push_back({centre.x + radius, centre.y + radius * 0.35f});
    points.push_back(tip);
    points.push_back({centre.x - radius, centre.y + radius * 0.35f});
    return points;
}

Outlines FlameOutlines() {
    return {Drop({0.5f, 0.38f}, 0.30f, {0.56f, 0.98f}), Drop({0.30f, 0.36f}, 0.16f, {0.22f, 0.72f}),
            Drop({0.70f, 0.36f}, 0.16f, {0.80f, 0.70f})};
}

Outlines BarOutlines() {
    // Each bar is 0.2 wide and stands at 0.1. Left edges at 0.1, 0.4 and 0.7 leave gaps of 0.1,
    // and the tallest bar ends at 0.9, inside the unit square.
    const auto bar = [](float left, float height) {
        return std::vector<Vec2>{
            {left, 0.1f}, {left + 0.2f, 0.1f}, {left + 0.2f, 0.1f + height}, {left, 0.1f + height}};
    };
    return {bar(0.1f, 0.35f), bar(0.4f, 0.6f), bar(0.7f, 0.8f)};
}

}  // namespace

const Sprite* Flame() {
    return Make("menu_flame", FlameOutlines);
}

const Sprite* Bars() {
    return Make("menu_bars", BarOutlines);
}

}  // namespace Lexora::MenuShapes
