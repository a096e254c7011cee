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
    /// Starts a new frame keeping the batches' storage, so a steady scene allocates nothing.
    void Begin() { used_ = 0; }
    /// Batch to append to for a texture: the last one when it has the same texture.
    Mesh& BatchFor(TextureId texture);
    /// Drops batches left over from a busier frame.
    void End() { batches.resize(used_); }
    std::size_t VertexCount() const {
        std::size_t n = 0;
        for (const auto& b : batches) n += b.vertices.size();
        return n;
    }

private:
    std::size_t used_ = 0;
};

/// Walks the scene and the persistent tree in draw order and appends every active graphic's
/// meshes mapped to screen pixels, with alpha-group opacity multiplied into vertex alpha.
/// Consecutive meshes of the same texture are merged into one batch.
void BuildDrawList(Engine& engine, DrawList& out);

}  // namespace Lexora::Platform
