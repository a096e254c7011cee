// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A graphic that draws a sprite (or a plain rectangle when it has none) over its element's
// rectangle, tinted by its colour, optionally cut down to a fill amount. Sprites are drawn
// from textures rasterised at the size they cover on screen (SpriteRaster.h); while that size
// is changing from frame to frame (a scale animation) the texture is kept until it is off by
// more than a few percent, and once the scale rests the picture lands on the exact size.

#include <memory>

#include "platform/Graphic.h"
#include "platform/Sprite.h"
#include "platform/SpriteRaster.h"

namespace Lexora::Platform {

class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical };

    const Sprite* GetSprite() const { return sprite_; }
    /// Null draws a plain rectangle with crisp edges.
    void SetSprite(const Sprite* sprite);
    /// Looks the sprite up by name; an unknown name leaves the image without one.
    void SetSprite(const std::string& name) { SetSprite(Sprites::Get(name)); }

    /// Horizontal fills grow from the left (from the right with fillFromEnd), vertical ones
    /// from the bottom (from the top); the amount is clamped to [0, 1].
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillFromEnd() const { return fillFromEnd_; }
    void SetFillFromEnd(bool fromEnd);

    /// Copies sprite, colour, fill and raycast settings (for single-graphic copies).
    void CopySettingsFrom(const Image& other);

protected:
    void PopulateMesh(std::vector<Mesh>& meshes) override;
    /// Rebuilds when the on-screen scale has changed enough to matter for curve detail and
    /// the width of the smoothing fringe.
    void LateUpdate() override;

private:
    const Sprite* sprite_ = nullptr;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1;
    bool fillFromEnd_ = false;
    float builtPixel_ = 0;  // pixel size the mesh was built for
    float lastPixel_ = 0;   // pixel size seen in the last frame
    std::shared_ptr<const SpriteRaster> raster_;
};

}  // namespace Lexora::Platform
