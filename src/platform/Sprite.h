// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named procedural pictures. A sprite draws itself as triangles into a rectangle, so it looks
// the same at any size and scale: curves get as many segments as the on-screen size needs,
// and outer edges fade out over a fringe of about one pixel (the renderer does not smooth
// triangle edges). Built-in names: "rect", "rounded", "pill", "disc", "ring",
// "vertical_gradient", "horizontal_gradient", "radial_glow", "shadow", "star", "lock",
// "check", "coin". Factories make variants with parameters; they return the same sprite for
// the same parameters. Images draw them through textures (SpriteRaster.h); the triangles
// are what the textures are rasterised from.

#include <functional>
#include <string>
#include <vector>

#include "platform/Graphic.h"
#include "platform/Math.h"

namespace Lexora::Platform {

struct Sprite {
    std::string name;
    /// Appends the picture to meshes (meshes[0] is an untextured mesh) inside rect, in local
    /// units, multiplied by the tint. `pixel` is the size of one screen pixel in local units.
    std::function<void(std::vector<Mesh>& meshes, Rect rect, Color tint, float pixel)> draw;
    /// How far from each end of an axis (local units, both ends alike) the picture over rect
    /// changes along that axis; between the two ends it is the same all along the axis, so a
    /// texture of the picture may stretch that part. A negative value: the axis cannot be
    /// stretched. Unset: neither axis can.
    std::function<Vec2(Rect rect, float pixel)> fixedEnds;
    /// Smooth everywhere (a glow): a large texture of it may have fewer texels than pixels.
    bool smooth = false;
};

class Sprites {
public:
    /// Adds a sprite, or redraws an existing name with the new function (pointers handed out
    /// earlier stay valid).
    static const Sprite* Register(Sprite sprite);
    /// The sprite of that name, or null.
    static const Sprite* Get(const std::string& name);

    /// Rectangle with corners of the given radius (local units, clamped to half the shorter
    /// side). "rounded" is RoundedRect(20); "pill" rounds the short sides fully.
    static const Sprite* RoundedRect(float radius);
    /// Rounded rectangle filled with a vertical gradient.
    static const Sprite* RoundedGradient(float radius, Color top, Color bottom);
    /// Ellipse outline of the given thickness. "ring" is Ring(8).
    static const Sprite* Ring(float thickness);
    static const Sprite* VerticalGradient(Color top, Color bottom);
    static const Sprite* HorizontalGradient(Color left, Color right);
    /// Ellipse whose colour runs from the centre to the rim ("radial_glow": white to clear).
    static const Sprite* RadialGradient(Color centre, Color rim);
    /// Soft shadow filling its rectangle: a rounded rectangle of the given corner radius
    /// whose edge fades out over `blur` units. "shadow" is SoftShadow(24, 16).
    static const Sprite* SoftShadow(float radius, float blur);
    /// Star with `points` tips, inner radius as a fraction of the outer. "star" is Star(5, 0.5).
    static const Sprite* Star(int points, float innerRatio);
};

}  // namespace Lexora::Platform
