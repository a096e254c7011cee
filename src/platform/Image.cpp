// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Image.h"

#include <cmath>

#include "platform/Element.h"
#include "platform/ShapeMesh.h"

namespace Lexora::Platform {

void Image::SetSprite(const Sprite* sprite) {
    if (sprite == sprite_) return;
    sprite_ = sprite;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    amount = Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillFromEnd(bool fromEnd) {
    if (fromEnd == fillFromEnd_) return;
    fillFromEnd_ = fromEnd;
    SetVerticesDirty();
}

void Image::CopySettingsFrom(const Image& other) {
    SetSprite(other.sprite_);
    SetColor(other.GetColor());
    SetFillMethod(other.fillMethod_);
    SetFillAmount(other.fillAmount_);
    SetFillFromEnd(other.fillFromEnd_);
    SetRaycastTarget(other.RaycastTarget());
}

void Image::LateUpdate() {
    // A plain rectangle has neither curves nor a fringe: its mesh does not depend on scale.
    const Element* element = GetElement();
    if (!element || !sprite_ || builtPixel_ <= 0) return;
    const float pixel = ShapeMesh::PixelSize(*element);
    const bool moving = pixel != lastPixel_;
    lastPixel_ = pixel;
    // While the scale moves, small changes keep the picture (the fringe only has to stay near
    // one pixel wide); at rest it is drawn for the exact size.
    constexpr float kRestingTolerance = 1e-4f;
    const float off = std::fabs(pixel / builtPixel_ - 1);
    if (off > 0.15f || (!moving && off > kRestingTolerance)) SetVerticesDirty();
}

void Image::PopulateMesh(std::vector<Mesh>& meshes) {
    const Element* element = GetElement();
    if (!element) return;
    const Rect rect = element->GetRect();
    builtPixel_ = lastPixel_ = ShapeMesh::PixelSize(*element);
    // The picture in use stays held until its replacement is made, so a rebuild at the same
    // size finds it instead of rasterising it again.
    const auto previous = std::move(raster_);
    if (rect.width <= 0 || rect.height <= 0) return;
    if (fillMethod_ != FillMethod::None && fillAmount_ <= 0) return;
    if (sprite_ && sprite_->draw && !SpriteRasters::Shared().Enabled()) {
        sprite_->draw(meshes, rect, GetColor(), builtPixel_);
    } else if (sprite_ && sprite_->draw) {
        raster_ = SpriteRasters::Shared().Get(*sprite_, rect.size(), builtPixel_);
        if (!raster_) return;
        Mesh& mesh = meshes.front();
        mesh.texture = raster_->texture;
        AppendSpriteQuads(mesh, *raster_, rect, GetColor());
    } else {
        raster_.reset();
        Mesh& mesh = meshes.front();
        const Color c = GetColor();
        mesh.AddQuad(mesh.AddVertex(rect.min(), c), mesh.AddVertex({rect.xMax(), rect.yMin()}, c),
                     mesh.AddVertex(rect.max(), c), mesh.AddVertex({rect.xMin(), rect.yMax()}, c));
    }
    if (fillMethod_ == FillMethod::None || fillAmount_ >= 1) return;
    // Keep the filled part: the cut runs across the fill direction at the fill amount.
    const bool horizontal = fillMethod_ == FillMethod::Horizontal;
    const float start = horizontal ? rect.xMin() : rect.yMin();
    const float length = horizontal ? rect.width : rect.height;
    const Vec2 axis = horizontal ? Vec2{1, 0} : Vec2{0, 1};
    for (Mesh& mesh : meshes) {
        if (fillFromEnd_)
            ShapeMesh::ClipHalfPlane(mesh, axis * -1, -(start + length * (1 - fillAmount_)));
        else
            ShapeMesh::ClipHalfPlane(mesh, axis, start + length * fillAmount_);
    }
}

}  // namespace Lexora::Platform
