// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one frame draws: batches of triangles in screen pixels (y up from the bottom-left),
// in painter's order. Built from the canvas tree by BuildDrawList; the renderer only reads it.

#include <vector>

#include "platform/Graphic.h"

namespace Lexora::Platform {

class Engine;

struct DrawList {
    /// A batch's clipping rectangle in screen pixels (y up); none when `on` is false.
    struct ClipRect {
        bool on = false;
        Rect rect;
        bool operator==(const ClipRect&) const = default;
    };

    std::vector<Mesh> batches;
    /// One per batch: what its triangles are clipped to.
    std::vector<ClipRect> clips;
    void Clear() {
        batches.clear();
        clips.clear();
    }
    /// The clip of the batches appended from now on.
    void SetClip(ClipRect clip) { clip_ = clip; }
    ClipRect Clip() const { return clip_; }
    /// Starts a new frame keeping the batches' storage, so a steady scene allocates nothing.
    void Begin() { used_ = 0; }
    /// Batch to append to for a texture: the last one when it has the same texture and clip.
    Mesh& BatchFor(TextureId texture);
    /// Drops batches left over from a busier frame.
    void End() {
        batches.resize(used_);
        clips.resize(used_);
    }
    std::size_t VertexCount() const {
        std::size_t n = 0;
        for (const auto& b : batches) n += b.vertices.size();
        return n;
    }

private:
    std::size_t used_ = 0;
    ClipRect clip_;
};

/// Walks the scene and the persistent tree in draw order and appends every active graphic's
/// meshes mapped to screen pixels, with alpha-group opacity multiplied into vertex alpha.
/// Consecutive meshes of the same texture are merged into one batch. Below an element with an
/// enabled clipping component, batches are clipped to its on-screen bounds (within any clip
/// above it).
void BuildDrawList(Engine& engine, DrawList& out);

}  // namespace Lexora::Platform
