// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simplest graphic: one quad over its element's rectangle, in its colour.

#include <vector>

#include "platform/Element.h"
#include "platform/Graphic.h"

namespace Lexora::Testing {

class TestGraphic : public Platform::Graphic {
protected:
    void PopulateMesh(std::vector<Platform::Mesh>& meshes) override {
        const Platform::Rect r = GetElement()->GetRect();
        auto& mesh = meshes.front();
        const auto c = GetColor();
        mesh.AddQuad(mesh.AddVertex(r.min(), c), mesh.AddVertex({r.xMax(), r.yMin()}, c),
                     mesh.AddVertex(r.max(), c), mesh.AddVertex({r.xMin(), r.yMax()}, c));
    }
};

}  // namespace Lexora::Testing
