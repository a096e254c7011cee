// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sprites drawn as textures. A sprite's triangles are rasterised once, on the CPU, for a
// size and a pixel size, into a texture (small pictures share atlas pages), and each image
// showing it draws a quad: two triangles instead of the hundreds a fine, fringed outline
// takes, and one picture for every image of the same size (the cells of a board).
//
// The picture is rasterised in white and the quad's vertex colour tints it, which gives the
// same colours as drawing the tinted triangles for every picture whose colours are the tint
// multiplied by something (all of ours). Overlapping parts of a picture are composited
// together first, so a translucent tint fades the picture as one, without darker overlaps.
//
// Large pictures whose middle is the same all along an axis (rounded rectangles, shadows,
// gradients) declare how much of each end must stay as drawn; the texture then holds the
// ends and a few texels of the middle, and the quads stretch the middle (a nine-slice).
// Large pictures that are smooth everywhere (a glow) are rasterised coarser and filtered up.

#include <cstdint>
#include <memory>

#include "platform/Graphic.h"
#include "platform/Math.h"

namespace Lexora::Platform {

struct Sprite;

/// One rasterised picture: where it sits in its texture and how its texels map to the
/// element's rectangle.
struct SpriteRaster {
    struct Axis {
        int texels = 0;   // span of the picture in the texture along the axis
        float texel = 1;  // local units per texel
        int cutA = 0;     // texels kept at the start; 0 when the axis is not stretched
        int cutB = 0;     // texel where the kept end begins
        bool Stretched() const { return cutA > 0; }
    };
    TextureId texture = 0;
    int textureWidth = 0, textureHeight = 0;
    int left = 0, top = 0;  // the picture's top-left texel in the texture
    Axis x, y;
    /// Texels of margin around the rectangle (the fringe lies partly outside it).
    static constexpr int kMargin = 2;
};

class SpriteRasters {
public:
    /// The process-wide cache (textures are shared by every engine of a process).
    static SpriteRasters& Shared();

    /// The sprite's picture for a rectangle of that size (local units) where one screen pixel
    /// is `pixel` local units; the same raster while anything holds it. Null when the sprite
    /// draws nothing there.
    std::shared_ptr<const SpriteRaster> Get(const Sprite& sprite, Vec2 size, float pixel);

    /// Off: images draw their sprites' triangles directly, as they did before textures (to
    /// compare the two in tests). On by default.
    void SetEnabled(bool on) { enabled_ = on; }
    bool Enabled() const { return enabled_; }

    /// Pictures alive, textures holding them, and pictures rasterised so far (for tests).
    std::size_t LiveCount() const;
    std::size_t TextureCount() const;
    std::uint64_t RasterisedCount() const { return rasterised_; }

    struct Impl;
    ~SpriteRasters();

private:
    SpriteRasters();
    std::unique_ptr<Impl> impl_;
    std::uint64_t rasterised_ = 0;
    bool enabled_ = true;
};

/// Appends the quads that draw the raster over rect (local units) in the colour to a mesh of
/// the raster's texture.
void AppendSpriteQuads(Mesh& mesh, const SpriteRaster& raster, Rect rect, Color color);

/// Rasterises untextured triangles whose positions are in texels (x right, y down) into
/// premultiplied RGBA floats, each triangle composited over what is already there, in order;
/// a texel is covered when its centre is inside (shared edges are covered once).
void RasteriseTriangles(const Mesh& mesh, int width, int height, std::vector<float>& premultiplied);

}  // namespace Lexora::Platform
