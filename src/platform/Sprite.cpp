// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

#include "platform/ShapeMesh.h"

namespace Lexora::Platform {

namespace {

using ShapeMesh::Paint;
// Turns a name or a set of parameters into a Sprite whose draw function writes triangles with
// faded edges. A call on Sprites goes to the one shared registry; a factory there builds a name
// from its parameters, returns the sprite already stored under it, or stores a new one holding
// lambdas that captured those parameters. Drawing happens later and does not touch the registry:
// the lambda gets a rectangle, tint and pixel size, and a Draw helper builds outlines from them
// and hands them to ShapeMesh. Where shapes overlap, the order of the calls matters, since later
// triangles blend over earlier ones.
constexpr float kPi = 3.14159265358979f;

// Converts the fringe width from screen pixels to local units, so the faded edge looks equally
// wide at any scale.
float Fringe(float pixel) {
    return ShapeMesh::kFringePixels * pixel;
}

Mesh& Target(std::vector<Mesh>& meshes) {
    return ShapeMesh::UntexturedFront(meshes);
}

// The largest rectangle of the given aspect (width / height) centred in rect.
Rect FitAspect(Rect rect, float aspect) {
    float w = rect.width, h = rect.height;
    // Width is the side to cut when the rectangle is too wide for the aspect. A 200 x 100
    // rectangle at aspect 0.8 gives w = 80, h = 100 and moves x by 60.
    if (w > h * aspect)
        w = h * aspect;
    else
        h = w / aspect;
    return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

// The inset stops just short of half the shorter side, so the result keeps a tiny positive size
// instead of turning inside out. A 10 x 4 rectangle inset by 3 uses 1.999 and leaves 6.002 x
// 0.002.
Rect Inset(Rect r, float by) {
    by = std::min(by, std::min(r.width, r.height) / 2 - 1e-3f);
    return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

// Alpha is left alone, so a darker part of a translucent picture is as see-through as the rest.
Color Darker(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// This text becomes part of sprite names and so decides which parameters count as the same. %g
// keeps six significant digits: 20 gives "20", and values that agree to six digits share a name.
std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

// Commas join the channels, while the factories put semicolons between parameters, so the parts of
// a name stay distinct.
std::string ColorName(Color c) {
    return Number(c.r) + "," + Number(c.g) + "," + Number(c.b) + "," + Number(c.a);
}

// A NaN side fails these comparisons too, so it counts as not drawable.
bool Drawable(Rect r) {
    return r.width > 0 && r.height > 0;
}

// ---- pictures ----

void DrawRounded(std::vector<Mesh>& meshes, Rect rect, Paint paint, float radius, float pixel) {
    // Nothing is appended for an empty rectangle; RasterBytes sees the lack of indices and reports
    // that there is no picture.
    if (!Drawable(rect)) return;
    ShapeMesh::FillConvex(Target(meshes), ShapeMesh::RoundedRectOutline(rect, radius, pixel), paint,
                          Fringe(pixel));
}

void DrawDisc(std::vector<Mesh>& meshes, Rect rect, Color color, float pixel) {
    if (!Drawable(rect)) return;
    ShapeMesh::FillConvex(Target(meshes), ShapeMesh::EllipseOutline(rect, pixel),
                          Paint::Solid(color), Fringe(pixel));
}

void DrawRing(std::vector<Mesh>& meshes, Rect rect, Color color, float thickness, float pixel) {
    if (!Drawable(rect) || thickness <= 0) return;
    // A thickness over half the shorter side is cut back by Inset, which leaves a sliver of a hole
    // rather than an inverted inner ellipse.
    const Rect inner = Inset(rect, thickness);
    // The count comes from the outer ellipse and is used for both outlines, so their points pair
    // up across the band.
    const int segments = ShapeMesh::EllipseSegments(rect, pixel);
    ShapeMesh::FillBand(Target(meshes), ShapeMesh::EllipseOutline(rect, pixel, segments),
                        ShapeMesh::EllipseOutline(inner, pixel, segments), Paint::Solid(color),
                        Fringe(pixel));
}

void DrawShadow(std::vector<Mesh>& meshes, Rect rect, Color color, float radius, float blur,
                float pixel) {
    if (!Drawable(rect)) return;
    // Even a blur of 0 fades over one fringe, so the shadow's edge is not jagged.
    blur = std::max(blur, Fringe(pixel));
    // Alpha follows a smoothstep from the solid core out to the rectangle's edge, which
    // reads as a blurred edge; the shape's true edge lies half-way, at half opacity.
    constexpr int kBands = 4;
    // The outermost loop has the largest corners: its radius, as RoundedRectOutline clamps
    // it, sets the segment count every loop shares.
    const float outerRadius = std::min(radius + blur / 2, std::min(rect.width, rect.height) / 2);
    const int segments = ShapeMesh::ArcSegments(std::max(outerRadius, 0.f), 90, pixel);
    std::vector<std::vector<Vec2>> loops;
    std::vector<Color> colors;
    // Loops run from the solid core outwards. With radius 24 and blur 16 the insets are 16, 12, 8,
    // 4, 0, the radii 16, 20, 24, 28, 32 and the opacities 1, 0.844, 0.5, 0.156, 0.
    for (int k = 0; k <= kBands; ++k) {
        const float t = static_cast<float>(k) / kBands;
        // The radius grows as the inset shrinks, which keeps the corner arcs concentric; a small
        // radius stops at 0 in the inner loops.
        const float r = std::max(radius + blur * (t - 0.5f), 0.f);
        loops.push_back(
            ShapeMesh::RoundedRectOutline(Inset(rect, blur * (1 - t)), r, pixel, segments));
        const float fade = 1 - t * t * (3 - 2 * t);
        colors.push_back(color.WithAlpha(color.a * fade));
    }
    ShapeMesh::FillLoops(Target(meshes), loops, colors);
}

void DrawStar(std::vector<Mesh>& meshes, Rect rect, Color color, int points, float innerRatio,
              float pixel) {
    const Rect box = FitAspect(rect, 1);
    if (!Drawable(box) || points < 2) return;
    // The lower limit keeps the inner points off the centre, and the upper one keeps them from
    // reaching past the tips.
    const float outer = box.width / 2, inner = outer * std::clamp(innerRatio, 0.05f, 1.f);
    std::vector<Vec2> outline;
    // Tips and notches alternate, starting with a tip straight up. Five points give ten vertices,
    // 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i) {
        const float a = kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        outline.push_back(box.center() + Vec2{std::cos(a), std::sin(a)} * r);
    }
    ShapeMesh::FillStar(Target(meshes), box.center(), outline, Paint::Solid(color), Fringe(pixel));
}

void DrawCheck(std::vector<Mesh>& meshes, Rect rect, Color color, float pixel) {
    const Rect box = FitAspect(rect, 1);
    if (!Drawable(box)) return;
    // Coordinates are fractions of the square box with y running up, so the stroke goes down to
    // its low corner at 0.24 and then up to the right.
    auto at = [&](float x, float y) { return Vec2{box.x + x * box.width, box.y + y * box.height}; };
    ShapeMesh::StrokePath(Target(meshes), {at(0.14f, 0.50f), at(0.40f, 0.24f), at(0.86f, 0.74f)},
                          0.085f * box.width, Paint::Solid(color), Fringe(pixel));
}

void DrawLock(std::vector<Mesh>& meshes, Rect rect, Color color, float pixel) {
    const Rect box = FitAspect(rect, 0.8f);
    if (!Drawable(box)) return;
    // Both axes are measured in box heights, so x runs from 0 to 0.8 and 0.4 is the middle.
    const float u = box.height;
    auto at = [&](float x, float y) { return Vec2{box.x + x * u, box.y + y * u}; };
    Mesh& mesh = Target(meshes);
    const float fringe = Fringe(pixel);
    // The shackle stops at the body's top edge, so translucent locks do not double up.
    std::vector<Vec2> shackle{at(0.2f, 0.58f)};
    // The arc's radius of 0.2 around x = 0.4 meets the two legs at x = 0.2 and 0.6, so the path
    // continues without a sideways jump.
    ShapeMesh::AppendArc(shackle, at(0.4f, 0.735f), 0.2f * u, 180, 0, pixel);
    shackle.push_back(at(0.6f, 0.58f));
    ShapeMesh::StrokePath(mesh, shackle, 0.065f * u, Paint::Solid(color), fringe);
    ShapeMesh::FillConvex(
        mesh, ShapeMesh::RoundedRectOutline({box.x, box.y, 0.8f * u, 0.58f * u}, 0.09f * u, pixel),
        Paint::Solid(color), fringe);
    // The keyhole is painted over the body in a darker colour, not cut out, so it has to come
    // after the body.
    const Color hole = Darker(color, 0.35f);
    const float holeRadius = 0.075f * u;
    const Vec2 holeCentre = at(0.4f, 0.34f);
    ShapeMesh::FillConvex(
        mesh,
        ShapeMesh::EllipseOutline(
            {holeCentre.x - holeRadius, holeCentre.y - holeRadius, 2 * holeRadius, 2 * holeRadius},
            pixel),
        Paint::Solid(hole), fringe);
    ShapeMesh::FillConvex(mesh,
                          {at(0.35f, 0.15f), at(0.45f, 0.15f), at(0.43f, 0.34f), at(0.37f, 0.34f)},
                          Paint::Solid(hole), fringe);
}

void DrawCoin(std::vector<Mesh>& meshes, Rect rect, Color color, float pixel) {
    const Rect box = FitAspect(rect, 1);
    if (!Drawable(box)) return;
    const float r = box.width / 2;
    const Color rim = Darker(color, 0.75f);
    // Three layers, back to front. For a box of 100, the rim disc fills it, the face is inset by
    // 9, and a ring 6 thick starts 19 in from the edge.
    DrawDisc(meshes, box, rim, pixel);
    DrawDisc(meshes, Inset(box, 0.18f * r), color, pixel);
    DrawRing(meshes, Inset(box, 0.38f * r), rim, 0.12f * r, pixel);
}

// ---- how far the pictures' ends reach (for stretched textures) ----

// A rounded rectangle's corners: the radius as the outline clamps it, and the fringe.
Vec2 RoundedEnds(Rect rect, float radius, float pixel) {
    // Must clamp as the drawn outline does, or a stretched texture would cut through a corner.
    // Radius 20 on a 30 x 100 rectangle gives 15.
    const float r = std::clamp(radius, 0.f, std::min(rect.width, rect.height) / 2);
    return Vec2{r, r} + Vec2{Fringe(pixel), Fringe(pixel)};
}

// A pill is round along its short sides: only its long axis has a straight middle.
Vec2 PillEnds(Rect rect, float pixel) {
    const float r = std::min(rect.width, rect.height) / 2 + Fringe(pixel);
    // The -1 forbids stretching the short axis, whose length sets the radius. A 200 x 40 pill
    // gives 20 plus the fringe along x.
    return rect.width >= rect.height ? Vec2{r, -1} : Vec2{-1, r};
}

// ---- registry ----

struct Registry {
    // Sprites live in their own allocations, so their addresses hold while entries are added or
    // replaced. SpriteRasters uses those addresses as cache keys.
    std::map<std::string, std::unique_ptr<Sprite>> sprites;

    const Sprite* Put(Sprite sprite) {
        // The name is looked up before the sprite is moved from, as the move may empty it.
        auto& slot = sprites[sprite.name];
        // An existing entry is overwritten in place, which keeps pointers to it valid.
        if (slot)
            *slot = std::move(sprite);
        else
            slot = std::make_unique<Sprite>(std::move(sprite));
        return slot.get();
    }
    const Sprite* Find(const std::string& name) const {
        const auto it = sprites.find(name);
        return it == sprites.end() ? nullptr : it->second.get();
    }
    // Factories: the same parameters give the same sprite.
    template <typename Draw>
    const Sprite* Make(const std::string& name, Draw draw,
                       std::function<Vec2(Rect, float)> fixedEnds = {}, bool smooth = false) {
        // Only the name is compared, so a sprite registered earlier under a factory-style name is
        // returned as it is and the new lambdas are dropped.
        if (const Sprite* s = Find(name)) return s;
        return Put({name, std::move(draw), std::move(fixedEnds), smooth});
    }
};

// ---- factories (on a given registry, so the built-ins can use them while it is made) ----

const Sprite* RoundedIn(Registry& r, float radius) {
    return r.Make(
        "rounded(" + Number(radius) + ")",
        [radius](std::vector<Mesh>& m, Rect rect, Color c, float px) {
            DrawRounded(m, rect, Paint::Solid(c), radius, px);
        },
        [radius](Rect rect, float px) { return RoundedEnds(rect, radius, px); });
}

// Gradients change along their own axis: only the other one can be stretched.
const Sprite* RoundedGradientIn(Registry& r, float radius, Color top, Color bottom) {
    return r.Make(
        "rounded_gradient(" + Number(radius) + ";" + ColorName(top) + ";" + ColorName(bottom) + ")",
        [=](std::vector<Mesh>& m, Rect rect, Color c, float px) {
            // Local y runs up, so the top colour belongs at yMax. The ends come from the rectangle
            // being drawn, so the gradient spans it at any size.
            DrawRounded(m, rect,
                        Paint::Linear({0, rect.yMax()}, top, {0, rect.yMin()}, bottom).Tinted(c),
                        radius, px);
        },
        [radius](Rect rect, float px) {
            return Vec2{RoundedEnds(rect, radius, px).x, -1};
        });
}

const Sprite* RingIn(Registry& r, float thickness) {
    // No fixed ends are given: an ellipse curves along both axes and has no uniform middle to
    // stretch.
    return r.Make("ring(" + Number(thickness) + ")",
                  [thickness](std::vector<Mesh>& m, Rect rect, Color c, float px) {
                      DrawRing(m, rect, c, thickness, px);
                  });
}

const Sprite* VerticalGradientIn(Registry& r, Color top, Color bottom) {
    return r.Make(
        "vertical_gradient(" + ColorName(top) + ";" + ColorName(bottom) + ")",
        [=](std::vector<Mesh>& m, Rect rect, Color c, float px) {
            DrawRounded(m, rect,
                        Paint::Linear({0, rect.yMax()}, top, {0, rect.yMin()}, bottom).Tinted(c), 0,
                        px);
        },
        [](Rect, float px) {
            return Vec2{Fringe(px), -1};
        });
}

const Sprite* HorizontalGradientIn(Registry& r, Color left, Color right) {
    return r.Make(
        "horizontal_gradient(" + ColorName(left) + ";" + ColorName(right) + ")",
        [=](std::vector<Mesh>& m, Rect rect, Color c, float px) {
            DrawRounded(m, rect,
                        Paint::Linear({rect.xMin(), 0}, left, {rect.xMax(), 0}, right).Tinted(c), 0,
                        px);
        },
        [](Rect, float px) {
            return Vec2{-1, Fringe(px)};
        });
}

// A radial gradient is smooth wherever its rim is see-through (a glow); otherwise its rim
// is an edge that must stay crisp.
const Sprite* RadialGradientIn(Registry& r, Color centre, Color rim) {
    return r.Make(
        "radial_gradient(" + ColorName(centre) + ";" + ColorName(rim) + ")",
        [=](std::vector<Mesh>& m, Rect rect, Color c, float px) {
            // This lambda calls ShapeMesh directly, without a Draw helper, so it needs its own
            // check for an empty rectangle.
            if (!Drawable(rect)) return;
            ShapeMesh::FillRadial(Target(m), rect.center(), ShapeMesh::Multiply(centre, c),
                                  ShapeMesh::EllipseOutline(rect, px), ShapeMesh::Multiply(rim, c),
                                  Fringe(px));
        },
        {}, rim.a <= 0);
}

const Sprite* SoftShadowIn(Registry& r, float radius, float blur) {
    return r.Make(
        "shadow(" + Number(radius) + ";" + Number(blur) + ")",
        [=](std::vector<Mesh>& m, Rect rect, Color c, float px) {
            DrawShadow(m, rect, c, radius, blur, px);
        },
        // The corners reach as far in as the inner loop's corners and the blur around them.
        [=](Rect, float px) {
            // With radius 24 and blur 16 the corner arcs end 32 units in, while this gives 56 plus
            // a fringe, so the cuts fall well inside the straight part.
            const float reach = std::max(radius, 0.f) + 2 * std::max(blur, Fringe(px)) + Fringe(px);
            return Vec2{reach, reach};
        });
}

const Sprite* StarIn(Registry& r, int points, float innerRatio) {
    return r.Make("star(" + std::to_string(points) + ";" + Number(innerRatio) + ")",
                  [=](std::vector<Mesh>& m, Rect rect, Color c, float px) {
                      DrawStar(m, rect, c, points, innerRatio, px);
                  });
}

// A built-in name for what a factory made.
void Alias(Registry& r, const std::string& name, const Sprite* of) {
    // The copy is a separate sprite: registering a new "ring" later changes that name but leaves
    // "ring(8)" as it was.
    Sprite copy = *of;
    copy.name = name;
    r.Put(std::move(copy));
}

void InstallBuiltIns(Registry& r) {
    r.Put({"rect",
           [](std::vector<Mesh>& m, Rect rect, Color c, float px) {
               DrawRounded(m, rect, Paint::Solid(c), 0, px);
           },
           [](Rect, float px) {
               return Vec2{Fringe(px), Fringe(px)};
           }});
    Alias(r, "rounded", RoundedIn(r, 20));
    // The radius depends on the rectangle, known only when drawing, so this cannot be an alias of
    // a fixed-radius sprite.
    r.Put({"pill",
           [](std::vector<Mesh>& m, Rect rect, Color c, float px) {
               DrawRounded(m, rect, Paint::Solid(c), std::min(rect.width, rect.height) / 2, px);
           },
           PillEnds});
    r.Put({"disc",
           [](std::vector<Mesh>& m, Rect rect, Color c, float px) { DrawDisc(m, rect, c, px); }});
    Alias(r, "ring", RingIn(r, 8));
    Alias(r, "vertical_gradient", VerticalGradientIn(r, Color::White(), Color::Clear()));
    Alias(r, "horizontal_gradient", HorizontalGradientIn(r, Color::White(), Color::Clear()));
    // The rim stays white and only its alpha drops to 0. Colour and alpha are interpolated
    // separately, so the glow does not shift in hue, and the zero alpha marks the sprite as
    // smooth.
    Alias(r, "radial_glow", RadialGradientIn(r, Color::White(), Color::White().WithAlpha(0)));
    Alias(r, "shadow", SoftShadowIn(r, 24, 16));
    Alias(r, "star", StarIn(r, 5, 0.5f));
    r.Put({"check",
           [](std::vector<Mesh>& m, Rect rect, Color c, float px) { DrawCheck(m, rect, c, px); }});
    r.Put({"lock",
           [](std::vector<Mesh>& m, Rect rect, Color c, float px) { DrawLock(m, rect, c, px); }});
    r.Put({"coin",
           [](std::vector<Mesh>& m, Rect rect, Color c, float px) { DrawCoin(m, rect, c, px); }});
}

Registry& TheRegistry() {
    // Built on first use, so sprites can be requested while other static objects are being
    // initialised.
    static Registry registry = [] {
        Registry r;
        InstallBuiltIns(r);
        return r;
    }();
    return registry;
}

}  // namespace

// The built-ins are installed before this Put runs, so registering "rect" replaces the built-in
// and is not overwritten by it later.
const Sprite* Sprites::Register(Sprite sprite) {
    return TheRegistry().Put(std::move(sprite));
}
// Looks up without creating: "rounded(12)" is found only once something has made or registered it.
const Sprite* Sprites::Get(const std::string& name) {
    return TheRegistry().Find(name);
}
const Sprite* Sprites::RoundedRect(float radius) {
    return RoundedIn(TheRegistry(), radius);
}
const Sprite* Sprites::RoundedGradient(float radius, Color top, Color bottom) {
    return RoundedGradientIn(TheRegistry(), radius, top, bottom);
}
const Sprite* Sprites::Ring(float thickness) {
    return RingIn(TheRegistry(), thickness);
}
const Sprite* Sprites::VerticalGradient(Color top, Color bottom) {
    return VerticalGradientIn(TheRegistry(), top, bottom);
}
const Sprite* Sprites::HorizontalGradient(Color left, Color right) {
    return HorizontalGradientIn(TheRegistry(), left, right);
}
const Sprite* Sprites::RadialGradient(Color centre, Color rim) {
    return RadialGradientIn(TheRegistry(), centre, rim);
}
const Sprite* Sprites::SoftShadow(float radius, float blur) {
    return SoftShadowIn(TheRegistry(), radius, blur);
}
// Star(5, 0.5) returns "star(5;0.5)", a different object from the "star" alias, so the two are
// cached as separate textures although they look the same.
const Sprite* Sprites::Star(int points, float innerRatio) {
    return StarIn(TheRegistry(), points, innerRatio);
}

}  // namespace Lexora::Platform
