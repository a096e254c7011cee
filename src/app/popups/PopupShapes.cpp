// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/PopupShapes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ShapeMesh.h"
#include "platform/Sprite.h"

namespace Lexora::PopupShapes {

using Platform::Color;
using Platform::Mesh;
using Platform::Rect;
using Platform::Sprite;
using Platform::Vec2;
namespace ShapeMesh = Platform::ShapeMesh;

namespace {

/// Draws in unit coordinates of the square centred in the sprite's rectangle.
struct UnitPen {
    // Refers to the sprite's own mesh list, so a pen is good only for the one draw call that made
    // it.
    Mesh& mesh;
    Rect square;
    ShapeMesh::Paint paint;
    float pixel;

    float Fringe() const { return ShapeMesh::kFringePixels * pixel; }
    // Unit (0, 0) is the square's low corner and (1, 1) the opposite one, with y running up: on a
    // square at x = 10 that is 100 wide, 0.3 lands on 40.
    Vec2 At(Vec2 unit) const {
        return {square.x + unit.x * square.width, square.y + unit.y * square.height};
    }
    void Stroke(std::vector<Vec2> points, float halfWidth) {
        for (Vec2& p : points) p = At(p);
        ShapeMesh::StrokePath(mesh, points, halfWidth * square.width, paint, Fringe());
    }
    // The outline must be convex; a shape that isn't is put together from several calls, as
    // DrawBow does. The polygons here list their corners counter-clockwise.
    void Polygon(std::vector<Vec2> points) {
        for (Vec2& p : points) p = At(p);
        ShapeMesh::FillConvex(mesh, points, paint, Fringe());
    }
    void Ellipse(Vec2 centre, Vec2 radii) {
        const Vec2 low = At(centre - radii);
        const Vec2 high = At(centre + radii);
        ShapeMesh::FillConvex(
            mesh, ShapeMesh::EllipseOutline({low.x, low.y, high.x - low.x, high.y - low.y}, pixel),
            paint, Fringe());
    }
};

using Draw = void (*)(UnitPen&);

// The name is the registry key. A second call with the same name returns the first sprite and
// ignores `draw`, so two pictures must not share a name.
const Sprite* Make(const std::string& name, Draw draw) {
    if (const Sprite* existing = Platform::Sprites::Get(name)) return existing;
    return Platform::Sprites::Register(
        {name, [draw](std::vector<Mesh>& meshes, Rect rect, Color tint, float pixel) {
             const float side = std::min(rect.width, rect.height);
             // An empty rectangle adds nothing, and the mesh list is left untouched.
             if (side <= 0) return;
             ShapeMesh::UntexturedFront(meshes);
             // The largest square that fits, centred so the picture keeps its proportions: in a
             // 200 × 100 rectangle the side is 100 and the square starts 50 in.
             UnitPen pen{
                 meshes.front(),
                 {rect.x + (rect.width - side) / 2, rect.y + (rect.height - side) / 2, side, side},
                 ShapeMesh::Paint::Solid(tint),
                 pixel};
             draw(pen);
         }});
}

void DrawBackArrow(UnitPen& pen) {
    // The shaft ends at 0.30, inside the head that spans 0.12 to 0.46, so no gap shows at the
    // joint.
    pen.Stroke({{0.80f, 0.5f}, {0.30f, 0.5f}}, 0.075f);
    pen.Polygon({{0.12f, 0.5f}, {0.46f, 0.20f}, {0.46f, 0.80f}});
}

void DrawExclamation(UnitPen& pen) {
    pen.Polygon({{0.455f, 0.36f}, {0.545f, 0.36f}, {0.58f, 0.86f}, {0.42f, 0.86f}});
    pen.Ellipse({0.5f, 0.2f}, {0.085f, 0.085f});
}

void DrawTick(UnitPen& pen) {
    pen.Stroke({{0.16f, 0.52f}, {0.40f, 0.28f}, {0.84f, 0.74f}}, 0.085f);
}

void DrawPlay(UnitPen& pen) {
    pen.Polygon({{0.3f, 0.18f}, {0.84f, 0.5f}, {0.3f, 0.82f}});
}

void DrawBow(UnitPen& pen) {
    pen.Polygon({{0.5f, 0.5f}, {0.1f, 0.85f}, {0.04f, 0.6f}, {0.16f, 0.35f}});
    pen.Polygon({{0.5f, 0.5f}, {0.84f, 0.35f}, {0.96f, 0.6f}, {0.9f, 0.85f}});
    // The knot goes on last, over the point where both loops meet.
    pen.Ellipse({0.5f, 0.5f}, {0.13f, 0.13f});
}

}  // namespace

const Sprite* BackArrow() {
    return Make("lexora.popup.back_arrow", DrawBackArrow);
}
const Sprite* Exclamation() {
    return Make("lexora.popup.exclamation", DrawExclamation);
}
const Sprite* Tick() {
    return Make("lexora.popup.tick", DrawTick);
}
const Sprite* Play() {
    return Make("lexora.popup.play", DrawPlay);
}
const Sprite* Bow() {
    return Make("lexora.popup.bow", DrawBow);
}

}  // namespace Lexora::PopupShapes
