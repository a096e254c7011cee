#pragma once
// What one frame draws: batches of triangles in screen pixels (y up from the bottom-left),
// in painter's order. Built from the canvas tree by BuildDrawList; the renderer only reads it.

#include <vector>

#include "platform/Graphic.h"

namespace Lexora::Platform {

class Engine;

struct DrawList {
    std::vector<Mesh> batches;
    void Clear() { batches.clear(); }
    std::size_t VertexCount() const {
        std::size_t n = 0;
        for (const auto& b : batches) n += b.vertices.size();
        return n;
    }
};

/// Walks the scene and the persistent tree in draw order and appends every active graphic's
/// meshes mapped to screen pixels, with alpha-group opacity multiplied into vertex alpha.
/// Consecutive meshes of the same texture are merged into one batch.
void BuildDrawList(Engine& engine, DrawList& out);

}  // namespace Lexora::Platform
