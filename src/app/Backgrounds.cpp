// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Backgrounds.h"

#include <cmath>
#include <iterator>
#include <string>
#include <unordered_set>

#include "app/Theme.h"
#include "content/Catalogue.h"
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
using Paint = ShapeMesh::Paint;

namespace {

// Draws the game's backdrops as vector shapes and registers each as a named sprite. Register wraps
// a drawing function in a callback; when the sprite is drawn, the callback sets up a Canvas over
// the target rectangle, and DrawInStyle runs the function and adds what the theme asks for. The
// drawing functions work in unit coordinates and paint from back to front, so the order of their
// calls is part of the picture. They use fixed numbers and fixed seeds, so the same size, colour
// and theme give the same picture.
constexpr float kPi = 3.14159265358979f;

/// Draws into a rectangle with unit coordinates (0, 0 lower left; 1, 1 upper right).
struct Canvas {
    // Borrowed, not owned: a Canvas is made for one draw call and must not outlive the mesh.
    Mesh& mesh;
    Rect rect;
    Color tint;
    // Scales the soft edge and is passed to the ellipse outlines.
    float pixel;

    // Values outside 0 to 1 are allowed and land outside the rectangle; many shapes use this to
    // run past its edges. With x = 10 and width = 200, At(0.5, ...) gives 110.
    Vec2 At(float x, float y) const { return {rect.x + x * rect.width, rect.y + y * rect.height}; }
    float Fringe() const { return ShapeMesh::kFringePixels * pixel; }
    Color Tinted(Color c) const { return ShapeMesh::Multiply(c, tint); }

    void Gradient(Color top, Color bottom) {
        // Covers the whole rectangle, so it has to come before the shapes it lies behind. The
        // fringe of 0 keeps the outer edge hard.
        ShapeMesh::FillConvex(mesh, {At(0, 0), At(1, 0), At(1, 1), At(0, 1)},
                              Paint::Linear(At(0, 1), Tinted(top), At(0, 0), Tinted(bottom)), 0);
    }
    void Ellipse(float cx, float cy, float rx, float ry, Color top, Color bottom) {
        // rx is a share of the width and ry of the height, so equal values give a circle only in a
        // square. In 1080 x 1920, radii of 0.1 become 108 and 192.
        const Rect r{rect.x + (cx - rx) * rect.width, rect.y + (cy - ry) * rect.height,
                     2 * rx * rect.width, 2 * ry * rect.height};
        ShapeMesh::FillConvex(
            mesh, ShapeMesh::EllipseOutline(r, pixel),
            Paint::Linear(At(cx, cy + ry), Tinted(top), At(cx, cy - ry), Tinted(bottom)), Fringe());
    }
    void Disc(float cx, float cy, float r, Color color) {
        // Both directions use the width, which keeps the disc round in any shape of rectangle:
        // 0.05 of 1080 is 54 each way.
        const float side = r * rect.width;
        const Vec2 c = At(cx, cy);
        ShapeMesh::FillConvex(
            mesh, ShapeMesh::EllipseOutline({c.x - side, c.y - side, 2 * side, 2 * side}, pixel),
            Paint::Solid(Tinted(color)), Fringe());
    }
    void Glow(float cx, float cy, float r, Color centre) {
        const float side = r * rect.width;
        const Vec2 c = At(cx, cy);
        // The rim has the centre's colour with alpha 0, so only the opacity falls off and the hue
        // doesn't drift on the way out.
        ShapeMesh::FillRadial(
            mesh, c, Tinted(centre),
            ShapeMesh::EllipseOutline({c.x - side, c.y - side, 2 * side, 2 * side}, pixel),
            Tinted(centre.WithAlpha(0)), Fringe());
    }
    // The points must form a convex outline, as FillConvex is used. They come by value because the
    // loop replaces them with mesh positions.
    void Polygon(std::vector<Vec2> unit, Color top, Color bottom) {
        float yMin = 1, yMax = 0;
        for (Vec2& p : unit) {
            // The height range is taken before the point is converted, since At(0, yMax) below
            // expects unit values. The gradient thus spans the shape's own height, not the whole
            // canvas.
            yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
            p = At(p.x, p.y);
        }
        ShapeMesh::FillConvex(mesh, unit,
                              Paint::Linear(At(0, yMax), Tinted(top), At(0, yMin), Tinted(bottom)),
                              Fringe());
    }
    /// A wavy line across the whole width.
    void Wave(float y, float amplitude, float waves, float phase, float halfWidth, Color color) {
        std::vector<Vec2> points;
        const int steps = 48;
        for (int i = 0; i <= steps; ++i) {
            // Runs from -0.05 at i = 0 to 1.05 at i = 48, so the ends of the stroke lie beyond
            // both sides.
            const float x = -0.05f + 1.1f * static_cast<float>(i) / steps;
            // The phase counts in whole waves: 0.25 shifts the curve by a quarter wave. The
            // amplitude is a share of the height, while halfWidth is one of the width.
            points.push_back(At(x, y + amplitude * std::sin((x * waves + phase) * 2 * kPi)));
        }
        ShapeMesh::StrokePath(mesh, points, halfWidth * rect.width, Paint::Solid(Tinted(color)),
                              Fringe());
    }
    /// Small stars strewn by a fixed sequence, so the sky is the same every time.
    void Stars(int count, float fromY, Color color) {
        // Unsigned arithmetic wraps by definition, so the sequence is well defined. Each star
        // takes three steps, for x, y and radius; adding or removing a step moves the stars after
        // it, while a larger count only adds stars at the end.
        unsigned seed = 2166136261u;
        for (int i = 0; i < count; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const float x = static_cast<float>(seed % 1000) / 1000.f;
            seed = seed * 1664525u + 1013904223u;
            // Keeps the stars between fromY and the top: with 0.35 they start at 35% of the
            // height.
            const float y = fromY + (1 - fromY) * static_cast<float>(seed % 1000) / 1000.f;
            seed = seed * 1664525u + 1013904223u;
            const float r = 0.002f + 0.003f * static_cast<float>(seed % 100) / 100.f;
            // The opacity repeats every five stars, with factors 0.4, 0.55, 0.7, 0.85 and 1 on the
            // alpha of the given colour.
            Disc(x, y, r, color.WithAlpha(color.a * (0.4f + 0.6f * static_cast<float>(i % 5) / 4)));
        }
    }
};

using Palette::Darker;
using Palette::Lighter;
using Palette::Mix;

const Color kNight = Color::Hex(0x141833);

// Takes no pack colour, so it fits Register directly. The two ellipses are centred below the lower
// edge and show only their tops, up to 0.11 and 0.10 of the height.
void DrawMain(Canvas& c) {
    c.Gradient(Color::Hex(0x2B2466), Color::Hex(0x0E1230));
    c.Glow(0.5f, 0.62f, 0.75f, Color::Hex(0x8C7CFF, 0.28f));
    c.Stars(60, 0.35f, Color::White().WithAlpha(0.8f));
    c.Ellipse(0.15f, -0.05f, 0.65f, 0.16f, Color::Hex(0x3A2F86), Color::Hex(0x1A1746));
    c.Ellipse(0.85f, -0.08f, 0.7f, 0.18f, Color::Hex(0x2E2672), Color::Hex(0x141336));
}

// Every pack keeps the game's deep backdrop of its colour (the board's light tiles read on
// it); the patterns only lighten or darken it a little.

void DrawHills(Canvas& c, Color p) {
    const Theme t = Theme::ForPack(p);
    c.Gradient(t.backgroundTop, t.backgroundBottom);
    c.Glow(0.78f, 0.84f, 0.3f, Lighter(p, 0.6f).WithAlpha(0.35f));
    c.Disc(0.78f, 0.84f, 0.05f, Lighter(p, 0.75f).WithAlpha(0.55f));
    // The three hills peak at 0.36, 0.27 and 0.10, and each is painted over the one before, so the
    // lower ones appear nearer.
    c.Ellipse(0.15f, 0.16f, 0.75f, 0.2f, Mix(p, kNight, 0.55f), Mix(p, kNight, 0.75f));
    c.Ellipse(0.95f, 0.09f, 0.7f, 0.18f, Mix(p, kNight, 0.62f), Mix(p, kNight, 0.82f));
    c.Ellipse(0.4f, -0.03f, 0.9f, 0.13f, Mix(p, kNight, 0.72f), Mix(p, kNight, 0.9f));
}

void DrawWaves(Canvas& c, Color p) {
    const Theme t = Theme::ForPack(p);
    c.Gradient(t.backgroundTop, t.backgroundBottom);
    c.Glow(0.3f, 0.86f, 0.4f, Lighter(p, 0.5f).WithAlpha(0.22f));
    for (int i = 0; i < 8; ++i) {
        // Eight lines from 0.05 up to 0.575, which leaves the upper part to the glow. Each is
        // shifted by 0.17 of a wave so that the crests don't line up.
        const float y = 0.05f + 0.075f * static_cast<float>(i);
        c.Wave(y, 0.012f, 2.2f, 0.17f * static_cast<float>(i), 0.01f,
               Lighter(p, 0.4f).WithAlpha(0.09f + 0.02f * static_cast<float>(i % 3)));
    }
}

void DrawMountains(Canvas& c, Color p) {
    const Theme t = Theme::ForPack(p);
    c.Gradient(Mix(t.backgroundTop, Color::Hex(0xFF9A6A), 0.18f), t.backgroundBottom);
    c.Glow(0.5f, 0.36f, 0.5f, Color::Hex(0xFFC08A, 0.3f));
    c.Disc(0.5f, 0.34f, 0.1f, Color::Hex(0xFFD7A8, 0.55f));
    c.Polygon({{-0.1f, 0}, {0.62f, 0}, {0.28f, 0.4f}}, Mix(p, kNight, 0.68f),
              Mix(p, kNight, 0.85f));
    c.Polygon({{0.35f, 0}, {1.15f, 0}, {0.78f, 0.34f}}, Mix(p, kNight, 0.75f),
              Mix(p, kNight, 0.9f));
    // A strip across the full width, painted last so that it covers the feet of both mountains.
    c.Polygon({{-0.2f, 0}, {1.2f, 0}, {1.2f, 0.08f}, {-0.2f, 0.08f}}, Mix(p, kNight, 0.85f),
              Mix(p, kNight, 0.95f));
}

void DrawAurora(Canvas& c, Color p) {
    const Theme t = Theme::ForPack(p);
    c.Gradient(t.backgroundTop, t.backgroundBottom);
    c.Stars(70, 0.2f, Color::White().WithAlpha(0.75f));
    for (int i = 0; i < 4; ++i) {
        // Four bands at 0.60, 0.67, 0.74 and 0.81. Their half width shrinks from 0.035 to 0.017 on
        // the way up, while the colour gets lighter.
        const float y = 0.6f + 0.07f * static_cast<float>(i);
        c.Wave(y, 0.03f, 1.1f, 0.3f * static_cast<float>(i),
               0.035f - 0.006f * static_cast<float>(i),
               Lighter(p, 0.35f + 0.1f * static_cast<float>(i)).WithAlpha(0.16f));
    }
    c.Ellipse(0.5f, -0.06f, 0.9f, 0.13f, Mix(p, kNight, 0.8f), Mix(p, kNight, 0.95f));
}

void DrawDunes(Canvas& c, Color p) {
    const Theme t = Theme::ForPack(p);
    c.Gradient(Mix(t.backgroundTop, Color::Hex(0xFFB070), 0.12f), t.backgroundBottom);
    c.Glow(0.25f, 0.8f, 0.35f, Color::Hex(0xFFD2A0, 0.25f));
    c.Disc(0.25f, 0.8f, 0.06f, Color::Hex(0xFFE2C0, 0.5f));
    for (int i = 0; i < 3; ++i) {
        const float f = static_cast<float>(i);
        // Each dune moves right and down and gets narrower but taller: the tops lie at 0.27, 0.22
        // and 0.17, so the later ones leave the earlier crests in view.
        c.Ellipse(0.2f + 0.35f * f, 0.2f - 0.07f * f, 0.8f - 0.1f * f, 0.07f + 0.02f * f,
                  Mix(p, kNight, 0.5f + 0.12f * f), Mix(p, kNight, 0.7f + 0.1f * f));
    }
}

/// Rising bubbles, strewn by a fixed sequence like the stars.
void DrawBubbles(Canvas& c, Color p) {
    const Theme t = Theme::ForPack(p);
    c.Gradient(t.backgroundTop, t.backgroundBottom);
    c.Glow(0.5f, 0.95f, 0.5f, Lighter(p, 0.5f).WithAlpha(0.2f));
    unsigned seed = 40503u;
    for (int i = 0; i < 26; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float x = static_cast<float>(seed % 1000) / 1000.f;
        seed = seed * 1664525u + 1013904223u;
        const float y = static_cast<float>(seed % 1000) / 1000.f;
        // The radius follows the index, from 0.008 to 0.038 in a cycle of seven, so only the
        // position uses the sequence, two steps a bubble.
        const float r = 0.008f + 0.03f * static_cast<float>(i % 7) / 6;
        c.Disc(x, y, r, Lighter(p, 0.55f).WithAlpha(0.05f + 0.03f * static_cast<float>(i % 3)));
    }
    c.Ellipse(0.5f, -0.05f, 0.9f, 0.1f, Mix(p, kNight, 0.7f), Mix(p, kNight, 0.9f));
}

void DrawPlains(Canvas& c, Color p) {
    const Theme t = Theme::ForPack(p);
    c.Gradient(Mix(t.backgroundTop, Color::Hex(0xFFC060), 0.15f), t.backgroundBottom);
    c.Glow(0.62f, 0.3f, 0.55f, Color::Hex(0xFFB850, 0.28f));
    // In 1080 x 1920 the radius is about 0.079 of the height, so the sun ends near 0.201, just
    // above the plain's edge at 0.2. In a wider rectangle it reaches lower, and the plain, painted
    // next, covers that part.
    c.Disc(0.62f, 0.28f, 0.14f, Color::Hex(0xFFD08A, 0.45f));
    c.Polygon({{-0.2f, 0}, {1.2f, 0}, {1.2f, 0.2f}, {-0.2f, 0.2f}}, Mix(p, kNight, 0.7f),
              Mix(p, kNight, 0.88f));
    c.Ellipse(0.25f, 0.24f, 0.09f, 0.025f, Mix(p, kNight, 0.78f), Mix(p, kNight, 0.85f));
    c.Ellipse(0.8f, 0.22f, 0.06f, 0.02f, Mix(p, kNight, 0.78f), Mix(p, kNight, 0.85f));
}

void DrawNebula(Canvas& c, Color p) {
    const Theme t = Theme::ForPack(p);
    c.Gradient(t.backgroundTop, t.backgroundBottom);
    c.Glow(0.3f, 0.72f, 0.45f, Lighter(p, 0.45f).WithAlpha(0.22f));
    c.Glow(0.75f, 0.5f, 0.4f, Mix(Lighter(p, 0.4f), Color::Hex(0xFF7AD0), 0.4f).WithAlpha(0.18f));
    c.Glow(0.45f, 0.25f, 0.35f, Mix(Lighter(p, 0.4f), Color::Hex(0x7AD8FF), 0.4f).WithAlpha(0.15f));
    // Painted after the glows so that the stars stay on top of them; fromY 0 spreads them over the
    // full height.
    c.Stars(90, 0.0f, Color::White().WithAlpha(0.7f));
}

/// Rows of a field running towards the horizon.
void DrawFields(Canvas& c, Color p) {
    const Theme t = Theme::ForPack(p);
    c.Gradient(t.backgroundTop, t.backgroundBottom);
    c.Glow(0.7f, 0.82f, 0.3f, Lighter(p, 0.6f).WithAlpha(0.3f));
    for (int i = 0; i < 7; ++i) {
        const float f = static_cast<float>(i);
        // Seven rows from 0.03 to 0.24, thinner and fainter towards the top: the half width goes
        // from 0.012 to 0.006 and the alpha from 0.12 to 0.048, which gives the impression of
        // distance.
        c.Wave(0.03f + 0.035f * f, 0.006f, 1.5f, 0.2f * f, 0.012f - 0.001f * f,
               Lighter(p, 0.3f).WithAlpha(0.12f - 0.012f * f));
    }
    c.Ellipse(0.3f, 0.28f, 0.8f, 0.05f, Mix(p, kNight, 0.6f), Mix(p, kNight, 0.75f));
}

/// Sun rays over a row of round trees.
void DrawGrove(Canvas& c, Color p) {
    const Theme t = Theme::ForPack(p);
    c.Gradient(Mix(t.backgroundTop, Color::Hex(0xFFE070), 0.12f), t.backgroundBottom);
    for (int i = 0; i < 7; ++i) {
        // Seven rays from -81 to 81 degrees, 27 apart; 0 points straight down. Each is 6.3 degrees
        // to either side, so gaps remain between them. The angles hold in unit coordinates and are
        // stretched with the rectangle.
        const float a = (-0.45f + 0.15f * static_cast<float>(i)) * kPi;
        const float spread = 0.035f * kPi;
        // The rays share a tip just above the upper edge, and each fades to nothing at its own
        // lowest point.
        c.Polygon({{0.5f, 1.05f},
                   {0.5f + 1.4f * std::sin(a - spread), 1.05f - 1.4f * std::cos(a - spread)},
                   {0.5f + 1.4f * std::sin(a + spread), 1.05f - 1.4f * std::cos(a + spread)}},
                  Lighter(p, 0.6f).WithAlpha(0.1f), Lighter(p, 0.6f).WithAlpha(0));
    }
    for (int i = 0; i < 6; ++i) {
        // The trees stand 0.18 apart but are 0.22 wide, so neighbours overlap and form a closed
        // row from 0.05 to 0.95.
        const float x = 0.05f + 0.18f * static_cast<float>(i);
        c.Disc(x, 0.06f + 0.02f * static_cast<float>(i % 2), 0.11f,
               Mix(p, kNight, 0.62f + 0.06f * static_cast<float>(i % 3)));
    }
}

/// The picture in the style in use: dark surfaces lay a deep veil over the pattern, high
/// contrast leaves only black behind the text.
void DrawInStyle(Canvas& canvas, const std::function<void(Canvas&)>& draw) {
    // The style is asked for when the picture is drawn, not when it is registered, so the
    // registered function serves all styles.
    switch (Theme::ActiveStyle()) {
        case ThemeStyle::HighContrast:
            // The pattern isn't drawn at all here, since black would cover it.
            canvas.Gradient(Color::Black(), Color::Black());
            return;
        case ThemeStyle::Dark:
            draw(canvas);
            // Has to follow the pattern, because it works by covering it; at 70 to 78% opacity a
            // trace still shows through.
            canvas.Gradient(Color::Hex(0x07080D, 0.7f), Color::Hex(0x07080D, 0.78f));
            return;
        case ThemeStyle::Light:
            break;
    }
    draw(canvas);
}

// The callback owns the drawing function, so nothing the caller holds has to stay alive for later
// draws.
const Sprite* Register(const std::string& name, std::function<void(Canvas&)> draw) {
    return Sprites::Register({name, [draw = std::move(draw)](std::vector<Mesh>& meshes, Rect rect,
                                                             Color tint, float pixel) {
                                  // An empty rectangle adds nothing to the meshes.
                                  if (rect.width <= 0 || rect.height <= 0) return;
                                  // Must run before the next line, which takes the front mesh to
                                  // draw the untextured shapes into.
                                  ShapeMesh::UntexturedFront(meshes);
                                  Canvas canvas{meshes.front(), rect, tint, pixel};
                                  DrawInStyle(canvas, draw);
                              }});
}

}  // namespace

const Sprite* MainBackground() {
    // Makes repeated calls cheap and harmless: the sprite is registered once and then looked up.
    if (const Sprite* existing = Sprites::Get("bg_main")) return existing;
    return Register("bg_main", DrawMain);
}

void RegisterPackBackgrounds(const std::vector<PackInfo>& packs) {
    // Packs naming one background share its picture, and the first of them decides it: were
    // the last one to, a pack's picture would change with the packs that follow it.
    std::unordered_set<std::string> named;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const PackInfo& pack = packs[i];
        // A pack without a name is skipped before the set is touched; insert reports false for a
        // name already seen.
        if (pack.background.empty() || !named.insert(pack.background).second) continue;
        // The patterns set their own opacity, so the pack's colour goes in fully opaque.
        const Color color = pack.color.WithAlpha(1);
        using Draw = void (*)(Canvas&, Color);
        // One pattern a pack, in catalogue order; a longer catalogue starts the round again.
        static constexpr Draw kPatterns[] = {DrawHills,  DrawWaves,   DrawMountains, DrawAurora,
                                             DrawDunes,  DrawBubbles, DrawPlains,    DrawNebula,
                                             DrawFields, DrawGrove};
        // The index counts skipped packs too, so a pack's pattern depends only on its place in the
        // list. With ten patterns, the pack at index 10 gets DrawHills again.
        const Draw draw = kPatterns[i % std::size(kPatterns)];
        // Colour and pattern are captured by value, so the picture can be drawn after the packs
        // list is gone.
        Register(pack.background, [color, draw](Canvas& c) { draw(c, color); });
    }
}

}  // namespace Lexora
