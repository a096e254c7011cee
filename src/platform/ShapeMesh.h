// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mesh builders for procedurally drawn pictures: outlines (rounded rectangles, ellipses,
// arcs), fills with an anti-aliasing fringe, bands (rings), strokes and half-plane clipping.
// SDL_RenderGeometry does not smooth triangle edges, so every outer edge gets a fringe: a
// band centred on the true edge whose alpha runs from full inside to 0 outside. It is two
// pixels wide because SDL's software renderer places vertices on a half-pixel grid, which
// swallows or garbles thinner bands; centring it keeps shapes at their true size.

#include <cstdint>
#include <vector>

#include "platform/Graphic.h"
#include "platform/Math.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora::Platform::ShapeMesh {

/// Width of the anti-aliasing fringe in screen pixels (half inside the edge, half outside).
inline constexpr float kFringePixels = 2.0f;

/// A flat colour or a linear gradient between two points (colours clamp beyond them).
struct Paint {
    Color from = Color::White();
    Color to = Color::White();
    Vec2 start, end;
    bool gradient = false;

    static Paint Solid(Color c) { return {c, c, {}, {}, false}; }
    static Paint Linear(Vec2 start, Color from, Vec2 end, Color to) {
        return {from, to, start, end, true};
    }
    Color At(Vec2 p) const;
    /// The same paint with every colour multiplied component-wise by a tint.
    Paint Tinted(Color tint) const;
};

/// Component-wise product of two colours.
Color Multiply(Color a, Color b);

/// Local units per screen pixel for an element (from its scale down to the canvas); large
/// but finite for an element scaled to nothing.
float PixelSize(const Element& element);

/// Number of segments that keep an arc within a quarter pixel of the true curve.
int ArcSegments(float radius, float degrees, float pixel);

/// Points of a circular arc from one angle to another (degrees, counter-clockwise when
/// to > from), both ends included.
void AppendArc(std::vector<Vec2>& out, Vec2 centre, float radius, float fromDegrees,
               float toDegrees, float pixel);

/// Counter-clockwise outline of a rectangle with rounded corners; the radius is clamped to
/// half the shorter side (so a huge radius gives a pill). With segmentsPerCorner > 0 every
/// corner has exactly that many segments and no point is dropped, so outlines of different
/// sizes can be joined point by point (FillLoops).
std::vector<Vec2> RoundedRectOutline(Rect rect, float radius, float pixel,
                                     int segmentsPerCorner = 0);
/// Counter-clockwise outline of the ellipse inscribed in a rectangle (segments > 0 fixes the
/// point count).
std::vector<Vec2> EllipseOutline(Rect rect, float pixel, int segments = 0);
/// Segments of a full ellipse outline of that rectangle (what EllipseOutline picks).
int EllipseSegments(Rect rect, float pixel);

/// Adds a fringe along a closed loop of existing vertices, fading out on its right-hand side:
/// callers walk around a filled region with the region on their left (counter-clockwise
/// around a shape, clockwise around a hole). The loop's vertices move in by half the width
/// and the new outer ones, copies with alpha 0, sit half the width outside.
void AddFringe(Mesh& mesh, const std::vector<std::uint32_t>& loop, float width);

/// Fills a convex outline, given counter-clockwise, with an outer fringe. The inside is a
/// strip zigzagging up between the outline's two sides, whose triangles stay compact (the
/// software renderer pays for each triangle's bounding box). Where a linear gradient large
/// enough on screen runs between horizontal or vertical sides, it is filled in bands of one
/// colour, one per colour level, each within half a level of the smooth gradient: the
/// software renderer interpolates colours pixel by pixel at several times the cost of a
/// flat fill.
void FillConvex(Mesh& mesh, const std::vector<Vec2>& outline, const Paint& paint, float fringe);
/// Fills an outline that is star-shaped about a centre point (a fan from that centre).
void FillStar(Mesh& mesh, Vec2 centre, const std::vector<Vec2>& outline, const Paint& paint,
              float fringe);
/// Fills a fan whose centre and rim take different colours (a radial gradient); the rim
/// fades out over the fringe. Large fans are cut into rings, which keeps every colour.
void FillRadial(Mesh& mesh, Vec2 centre, Color centreColor, const std::vector<Vec2>& outline,
                Color rimColor, float fringe);
/// Fills the band between two closed counter-clockwise outlines with the same number of
/// points (a ring), with a fringe on both edges.
void FillBand(Mesh& mesh, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner,
              const Paint& paint, float fringe);
/// Joins closed loops of equal point count, innermost first, each loop with its own colour
/// (soft edges: a shadow fading outwards); the innermost loop, which must be convex, is
/// filled as FillConvex fills.
void FillLoops(Mesh& mesh, const std::vector<std::vector<Vec2>>& loops,
               const std::vector<Color>& colors);
/// A thick open path with mitred joints and flat ends, fringed all round.
void StrokePath(Mesh& mesh, const std::vector<Vec2>& points, float halfWidth, const Paint& paint,
                float fringe);

/// Keeps the part of the mesh where dot(position, normal) <= offset, cutting triangles at
/// the line and interpolating colours and texture coordinates.
void ClipHalfPlane(Mesh& mesh, Vec2 normal, float offset);

/// The untextured mesh a procedural picture draws into: the first of the list, put there
/// when the list is empty or starts with a textured one.
Mesh& UntexturedFront(std::vector<Mesh>& meshes);

}  // namespace Lexora::Platform::ShapeMesh
