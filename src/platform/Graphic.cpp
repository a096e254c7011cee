// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Graphic.h"

#include "platform/Element.h"

namespace Lexora::Platform {

const std::vector<Mesh>& Graphic::GetMeshes() {
    if (dirty_) {
        meshes_.resize(1);
        for (auto& m : meshes_) m.Clear();
        meshes_.front().texture = 0;
        PopulateMesh(meshes_);
        if (tint_ != Color::White())
            for (auto& m : meshes_)
                for (auto& v : m.vertices)
                    v.color = {v.color.r * tint_.r, v.color.g * tint_.g, v.color.b * tint_.b,
                               v.color.a * tint_.a};
        invisible_ = true;
        for (const auto& m : meshes_)
            for (const auto& v : m.vertices)
                if (v.color.a > 0) {
                    invisible_ = false;
                    break;
                }
        dirty_ = false;
    }
    return meshes_;
}

bool Graphic::HitTest(Vec2 screenPoint) const {
    const Element* e = GetElement();
    if (!e) return false;
    const Affine world = e->WorldMatrix();
    // Squashed flat (a scale of 0 here or above), the graphic covers no point; its inverse
    // would send every point of the screen to the pivot, inside the rectangle.
    if (world.a * world.d - world.b * world.c == 0) return false;
    return e->GetRect().Contains(world.Inverse().Apply(screenPoint));
}

}  // namespace Lexora::Platform
