// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Theme.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ShapeMesh.h"
#include "platform/Sprite.h"

namespace Lexora {

using Platform::Color;
using Platform::Mesh;
using Platform::Rect;
using Platform::Sprite;
using Platform::Sprites;
using Platform::Vec2;
namespace ShapeMesh = Platform::ShapeMesh;

namespace Palette {

// Holds the colour arithmetic for palettes and draws the icons as meshes. Lighter and Darker blend
// through Mix, and the two contrast searches repeat them until Contrast, which compares
// luminances, is high enough. Most icons go through Make, which registers a sprite once under its
// name. When such a sprite is drawn, its callback fits a square Box into the rectangle and hands a
// Pen to the icon's Draw function, which works in unit coordinates with y pointing up. Frame
// registers its own callback because it follows the whole rectangle, not a square.
Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

Color Lighter(Color c, float t) {
    // The white takes on c's alpha, so the blend changes the colour and leaves its opacity alone.
    return Mix(c, Color::White().WithAlpha(c.a), t);
}

Color Darker(Color c, float t) {
    return Mix(c, Color::Black().WithAlpha(c.a), t);
}

// Undoes the sRGB curve for each channel, then adds them up weighted by how bright the eye finds
// them. Alpha plays no part, so a translucent colour is measured as if it were opaque.
float Luminance(Color c) {
    const auto linear = [](float v) {
        v = Platform::Clamp01(v);
        // The sRGB curve is a straight line near black and a power above it: 0.5 becomes about
        // 0.214, well under half the light.
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21, and equal colours give
    // 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color DeepenFor(Color c, Color ink, float ratio) {
    Color deep = c;
    // Each step keeps 94% of every channel. White under white ink at 4.5 takes 13 steps, ending at
    // a grey of about 0.447. The step limit ends the search when the ink is too dark for the ratio
    // to be reached; the last shade is then returned.
    for (int step = 0; step < 40 && Contrast(deep, ink) < ratio; ++step) deep = Darker(deep, 0.06f);
    return deep;
}

Color LightenFor(Color c, Color ground, float ratio) {
    Color light = c;
    // Each step closes 6% of the gap to white, so a channel at 0.5 goes to 0.53 and then 0.558.
    // The same step limit applies.
    for (int step = 0; step < 40 && Contrast(light, ground) < ratio; ++step)
        light = Lighter(light, 0.06f);
    return light;
}

}  // namespace Palette

namespace {

constexpr float kPi = 3.14159265358979f;

Mesh& Untextured(std::vector<Mesh>& meshes) {
    return ShapeMesh::UntexturedFront(meshes);
}

/// The square picture area centred in rect, and a point in it from unit coordinates.
struct Box {
    Rect square;
    explicit Box(Rect rect) {
        // The shorter side sets the size and the rest is split evenly: a 200 by 100 rectangle at
        // the origin gives a square of 100 starting at x = 50.
        const float side = std::min(rect.width, rect.height);
        square = {rect.x + (rect.width - side) / 2, rect.y + (rect.height - side) / 2, side, side};
    }
    bool Drawable() const { return square.width > 0; }
    // Scales a length, such as a radius or half width, without the offset that At adds to a
    // position.
    float U(float v) const { return v * square.width; }
    Vec2 At(float x, float y) const {
        return {square.x + x * square.width, square.y + y * square.height};
    }
    Rect Circle(float cx, float cy, float r) const {
        return {square.x + (cx - r) * square.width, square.y + (cy - r) * square.height,
                2 * r * square.width, 2 * r * square.height};
    }
};

/// One picture drawing into the untextured mesh with a solid paint.
struct Pen {
    // The mesh and the box are borrowed, so a Pen must not outlive the draw call that made it.
    Mesh& mesh;
    const Box& box;
    ShapeMesh::Paint paint;
    float pixel;
    // The soft edge is measured in pixels, not unit coordinates, so it stays equally thin at any
    // icon size.
    float Fringe() const { return ShapeMesh::kFringePixels * pixel; }

    // The points are taken by value because they are converted in place. The drawn line is twice
    // halfWidth thick.
    void Stroke(std::vector<Vec2> unitPoints, float halfWidth) {
        for (Vec2& p : unitPoints) p = box.At(p.x, p.y);
        ShapeMesh::StrokePath(mesh, unitPoints, box.U(halfWidth), paint, Fringe());
    }
    // The outline must be convex; pictures with notches are put together from several overlapping
    // pieces.
    void Polygon(std::vector<Vec2> unitPoints) {
        for (Vec2& p : unitPoints) p = box.At(p.x, p.y);
        ShapeMesh::FillConvex(mesh, unitPoints, paint, Fringe());
    }
    void Disc(float cx, float cy, float r) {
        ShapeMesh::FillConvex(mesh, ShapeMesh::EllipseOutline(box.Circle(cx, cy, r), pixel), paint,
                              Fringe());
    }
    void Ellipse(float cx, float cy, float rx, float ry) {
        const Rect r{box.square.x + (cx - rx) * box.square.width,
                     box.square.y + (cy - ry) * box.square.height, 2 * rx * box.square.width,
                     2 * ry * box.square.height};
        ShapeMesh::FillConvex(mesh, ShapeMesh::EllipseOutline(r, pixel), paint, Fringe());
    }
    void Ring(float cx, float cy, float r, float thickness) {
        const Rect outer = box.Circle(cx, cy, r);
        const Rect inner = box.Circle(cx, cy, r - thickness);
        // The count comes from the outer edge and is used for both, since the band joins the
        // outlines point by point.
        const int segments = ShapeMesh::EllipseSegments(outer, pixel);
        ShapeMesh::FillBand(mesh, ShapeMesh::EllipseOutline(outer, pixel, segments),
                            ShapeMesh::EllipseOutline(inner, pixel, segments), paint, Fringe());
    }
    void Arc(float cx, float cy, float r, float fromDegrees, float toDegrees, float halfWidth) {
        std::vector<Vec2> points;
        ShapeMesh::AppendArc(points, box.At(cx, cy), box.U(r), fromDegrees, toDegrees, pixel);
        ShapeMesh::StrokePath(mesh, points, box.U(halfWidth), paint, Fringe());
    }
    /// A four-pointed sparkle.
    void Sparkle(float cx, float cy, float r) {
        std::vector<Vec2> outline;
        for (int i = 0; i < 8; ++i) {
            // Starts at the top and turns 45 degrees a step: even points reach the full radius,
            // odd ones 0.32 of it, which pinches the star between its tips.
            const float a = kPi / 2 + kPi * static_cast<float>(i) / 4;
            const float radius = i % 2 == 0 ? r : r * 0.32f;
            outline.push_back(box.At(cx + std::cos(a) * radius, cy + std::sin(a) * radius));
        }
        ShapeMesh::FillStar(mesh, box.At(cx, cy), outline, paint, Fringe());
    }
};

using Draw = void (*)(Pen&);

// The name is the key: a second call with the same name returns the first sprite and ignores its
// draw argument, so each picture needs a name of its own.
const Sprite* Make(const std::string& name, Draw draw) {
    if (const Sprite* existing = Sprites::Get(name)) return existing;
    return Sprites::Register(
        {name, [draw](std::vector<Mesh>& meshes, Rect rect, Color tint, float pixel) {
             const Box box(rect);
             // A rectangle without width or height leaves no square to draw in.
             if (!box.Drawable()) return;
             Pen pen{Untextured(meshes), box, ShapeMesh::Paint::Solid(tint), pixel};
             draw(pen);
         }});
}

void DrawBulb(Pen& pen) {
    pen.Disc(0.5f, 0.6f, 0.29f);
    pen.Polygon({{0.36f, 0.40f}, {0.40f, 0.27f}, {0.60f, 0.27f}, {0.64f, 0.40f}});
    pen.Stroke({{0.39f, 0.205f}, {0.61f, 0.205f}}, 0.035f);
    pen.Stroke({{0.42f, 0.125f}, {0.58f, 0.125f}}, 0.035f);
}

void DrawTarget(Pen& pen) {
    pen.Ring(0.5f, 0.5f, 0.3f, 0.075f);
    pen.Disc(0.5f, 0.5f, 0.08f);
    // The ring lies between 0.2 and 0.275 from the picture's edge, so hairs from 0.04 to 0.28
    // cross it and stop short of the centre dot.
    pen.Stroke({{0.5f, 0.04f}, {0.5f, 0.28f}}, 0.04f);
    pen.Stroke({{0.5f, 0.72f}, {0.5f, 0.96f}}, 0.04f);
    pen.Stroke({{0.04f, 0.5f}, {0.28f, 0.5f}}, 0.04f);
    pen.Stroke({{0.72f, 0.5f}, {0.96f, 0.5f}}, 0.04f);
}

void DrawSparkles(Pen& pen) {
    pen.Sparkle(0.40f, 0.44f, 0.36f);
    pen.Sparkle(0.78f, 0.80f, 0.17f);
    pen.Sparkle(0.80f, 0.22f, 0.13f);
}

void DrawShuffle(Pen& pen) {
    pen.Stroke({{0.08f, 0.30f}, {0.30f, 0.30f}, {0.60f, 0.70f}, {0.78f, 0.70f}}, 0.05f);
    pen.Stroke({{0.08f, 0.70f}, {0.30f, 0.70f}, {0.60f, 0.30f}, {0.78f, 0.30f}}, 0.05f);
    // The heads start at 0.76, just behind the line ends at 0.78, so no gap shows between them.
    pen.Polygon({{0.76f, 0.56f}, {0.95f, 0.70f}, {0.76f, 0.84f}});
    pen.Polygon({{0.76f, 0.16f}, {0.95f, 0.30f}, {0.76f, 0.44f}});
}

void DrawSpeakerBody(Pen& pen) {
    // The box reaches well into the cone: where the two edges' soft pixels fell in one column,
    // neither covered it fully and a faint line showed through.
    pen.Polygon({{0.12f, 0.38f}, {0.36f, 0.38f}, {0.36f, 0.62f}, {0.12f, 0.62f}});
    pen.Polygon({{0.28f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.28f, 0.62f}});
}

void DrawSpeakerOn(Pen& pen) {
    DrawSpeakerBody(pen);
    pen.Arc(0.54f, 0.5f, 0.16f, -50, 50, 0.04f);
    pen.Arc(0.54f, 0.5f, 0.32f, -50, 50, 0.04f);
}

void DrawSpeakerOff(Pen& pen) {
    DrawSpeakerBody(pen);
    pen.Stroke({{0.64f, 0.36f}, {0.90f, 0.64f}}, 0.045f);
    pen.Stroke({{0.64f, 0.64f}, {0.90f, 0.36f}}, 0.045f);
}

void DrawNotes(Pen& pen) {
    pen.Ellipse(0.30f, 0.24f, 0.13f, 0.095f);
    pen.Ellipse(0.70f, 0.32f, 0.13f, 0.095f);
    pen.Stroke({{0.40f, 0.24f}, {0.40f, 0.80f}}, 0.035f);
    pen.Stroke({{0.80f, 0.32f}, {0.80f, 0.88f}}, 0.035f);
    // The beam's sides at 0.365 and 0.835 are the stems' outer edges (0.40 - 0.035 and 0.80 +
    // 0.035), and it rises by 0.08 like the stems do.
    pen.Polygon({{0.365f, 0.70f}, {0.835f, 0.78f}, {0.835f, 0.90f}, {0.365f, 0.82f}});
}

void DrawNoteOn(Pen& pen) {
    DrawNotes(pen);
}

void DrawNoteOff(Pen& pen) {
    DrawNotes(pen);
    pen.Stroke({{0.10f, 0.10f}, {0.90f, 0.90f}}, 0.05f);
}

void DrawCross(Pen& pen) {
    pen.Stroke({{0.2f, 0.2f}, {0.8f, 0.8f}}, 0.07f);
    pen.Stroke({{0.2f, 0.8f}, {0.8f, 0.2f}}, 0.07f);
}

void DrawPlayTriangle(Pen& pen) {
    pen.Polygon({{0.2f, 0.1f}, {0.92f, 0.5f}, {0.2f, 0.9f}});
}

void DrawBackArrow(Pen& pen) {
    pen.Stroke({{0.85f, 0.5f}, {0.24f, 0.5f}}, 0.075f);
    pen.Polygon({{0.08f, 0.5f}, {0.46f, 0.16f}, {0.46f, 0.84f}});
}

void DrawGear(Pen& pen) {
    pen.Ring(0.5f, 0.5f, 0.33f, 0.15f);
    for (int i = 0; i < 8; ++i) {
        const float a = kPi * static_cast<float>(i) / 4;
        const float c = std::cos(a), s = std::sin(a), w = 0.075f;
        // Turns a distance from the centre and a sideways offset into a point for this tooth's
        // angle: in the first tooth, at(0.46, -0.06) is (0.96, 0.44).
        const auto at = [&](float r, float side) {
            return Vec2{0.5f + c * r - s * side, 0.5f + s * r + c * side};
        };
        // Teeth start at 0.28, inside the ring's outer radius of 0.33, so they merge with it.
        pen.Polygon({at(0.28f, -w), at(0.46f, -w * 0.8f), at(0.46f, w * 0.8f), at(0.28f, w)});
    }
}

void DrawHouse(Pen& pen) {
    // The roof's base at 0.52 lies below the walls' top at 0.54, so the two overlap without a
    // seam.
    pen.Polygon({{0.06f, 0.52f}, {0.5f, 0.92f}, {0.94f, 0.52f}});
    pen.Polygon({{0.2f, 0.08f}, {0.8f, 0.08f}, {0.8f, 0.54f}, {0.2f, 0.54f}});
}

}  // namespace

namespace Shapes {

const Sprite* PlayTriangle() {
    return Make("lexora.play", DrawPlayTriangle);
}
const Sprite* BackArrow() {
    return Make("lexora.back", DrawBackArrow);
}
const Sprite* House() {
    return Make("lexora.house", DrawHouse);
}
const Sprite* Gear() {
    return Make("lexora.gear", DrawGear);
}

const Sprite* Bulb() {
    return Make("lexora.bulb", DrawBulb);
}
const Sprite* Target() {
    return Make("lexora.target", DrawTarget);
}
const Sprite* Sparkles() {
    return Make("lexora.sparkles", DrawSparkles);
}
const Sprite* Shuffle() {
    return Make("lexora.shuffle", DrawShuffle);
}
const Sprite* Speaker(bool on) {
    // Both states have their own name, so switching back and forth reuses two registered sprites.
    return on ? Make("lexora.speaker_on", DrawSpeakerOn)
              : Make("lexora.speaker_off", DrawSpeakerOff);
}
const Sprite* Note(bool on) {
    return on ? Make("lexora.note_on", DrawNoteOn) : Make("lexora.note_off", DrawNoteOff);
}
const Sprite* Cross() {
    return Make("lexora.cross", DrawCross);
}
const Sprite* Frame(float radius, float thickness) {
    const std::string name =
        "lexora.frame." + std::to_string(int(radius)) + "." + std::to_string(int(thickness));
    if (const Sprite* existing = Sprites::Get(name)) return existing;
    return Sprites::Register(
        {name, [radius, thickness](std::vector<Mesh>& meshes, Rect rect, Color tint, float pixel) {
             // With no room left between opposite sides there is no inner outline: at thickness 5,
             // a rectangle 10 wide draws nothing.
             if (rect.width <= 2 * thickness || rect.height <= 2 * thickness) return;
             const Rect inner{rect.x + thickness, rect.y + thickness, rect.width - 2 * thickness,
                              rect.height - 2 * thickness};
             // Both outlines with the same corners' point count, so the band joins them.
             constexpr int kCorner = 12;
             // The inner radius shrinks by the thickness to keep the band even round the corners:
             // 24 with thickness 3 gives 21. It stops at 0, a square corner, when the band is
             // thicker than the radius.
             ShapeMesh::FillBand(Untextured(meshes),
                                 ShapeMesh::RoundedRectOutline(rect, radius, pixel, kCorner),
                                 ShapeMesh::RoundedRectOutline(
                                     inner, std::max(0.f, radius - thickness), pixel, kCorner),
                                 ShapeMesh::Paint::Solid(tint), ShapeMesh::kFringePixels * pixel);
         }});
}
const Sprite* GradientDisc(Color top, Color bottom) {
    // A rounded rectangle's radius is clamped to half its shorter side: on a square element
    // a radius this large draws a disc.
    return Sprites::RoundedGradient(1e4f, top, bottom);
}

}  // namespace Shapes

}  // namespace Lexora
