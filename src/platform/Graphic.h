// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of everything drawn: a component with a colour that builds a triangle mesh in its
// element's local coordinates. The mesh is rebuilt only when marked dirty; the frame's draw
// list maps it to screen pixels and multiplies in the alpha of enclosing alpha groups.

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Lexora::Platform {

/// Texture handle known to the renderer; 0 draws untextured (vertex colour only).
using TextureId = std::uint32_t;

struct Vertex {
    Vec2 position;  // local coordinates while building, screen pixels in the draw list
    Color color;
    Vec2 uv;
};

/// Triangles of one texture.
struct Mesh {
    TextureId texture = 0;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    std::uint32_t AddVertex(Vec2 position, Color color, Vec2 uv = {}) {
        vertices.push_back({position, color, uv});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    /// Two triangles a-b-c and c-d-a.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(c, d, a);
    }
    std::size_t TriangleCount() const { return indices.size() / 3; }
};

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) {
        if (c == color_) return;
        color_ = c;
        SetVerticesDirty();
    }
    /// A second colour multiplied into every vertex, kept apart from the graphic's own
    /// colour so that state tints (a pressed or disabled button) never overwrite what game
    /// code set. White by default.
    Color GetTint() const { return tint_; }
    void SetTint(Color c) {
        if (c == tint_) return;
        tint_ = c;
        SetVerticesDirty();
    }
    /// Whether pointer presses can land on this graphic.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    /// Asks for the mesh to be rebuilt before the next draw.
    void SetVerticesDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }

    /// The mesh in local coordinates, rebuilt if dirty. Several meshes when the graphic uses
    /// more than one texture (text pages, for example).
    const std::vector<Mesh>& GetMeshes();

    /// Whether the last built mesh has nothing to show (every vertex fully transparent).
    bool IsInvisible() const { return invisible_; }

    /// Whether a screen point hits this graphic (its rectangle by default).
    virtual bool HitTest(Vec2 screenPoint) const;

protected:
    /// Fills the meshes (already cleared, one present) in local coordinates.
    virtual void PopulateMesh(std::vector<Mesh>& meshes) = 0;
    void OnSizeChanged() override { SetVerticesDirty(); }
    void OnEnable() override { SetVerticesDirty(); }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    bool dirty_ = true;
    bool invisible_ = false;
    std::vector<Mesh> meshes_;
};

}  // namespace Lexora::Platform
