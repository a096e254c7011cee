// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measurements of meshes for tests: bounds, covered area, fringe vertices.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Graphic.h"

namespace Lexora::Testing {

using Platform::Mesh;
using Platform::Rect;
using Platform::Vec2;

inline Rect Bounds(const std::vector<Mesh>& meshes) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& m : meshes)
        for (const auto& v : m.vertices) {
            x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

/// Area the mesh covers, each triangle weighted by its mean vertex alpha (exact for the
/// linear fade of a fringe): a fringe centred on an edge adds as much as it takes away, so
/// this is the area of the shape itself. Overlapping triangles count twice, so a wrong fan
/// shows up as too much area.
inline float CoveredArea(const std::vector<Mesh>& meshes) {
    float area = 0;
    for (const auto& m : meshes)
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const auto& a = m.vertices[m.indices[t]];
            const auto& b = m.vertices[m.indices[t + 1]];
            const auto& c = m.vertices[m.indices[t + 2]];
            const Vec2 ab = b.position - a.position, ac = c.position - a.position;
            area +=
                std::fabs(ab.x * ac.y - ab.y * ac.x) / 2 * (a.color.a + b.color.a + c.color.a) / 3;
        }
    return area;
}

/// Sum of the triangles' bounding-box areas: what a rasteriser that tests every pixel of
/// each box pays for the mesh.
inline float BoxArea(const std::vector<Mesh>& meshes) {
    float area = 0;
    for (const auto& m : meshes)
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
            for (std::size_t k = 0; k < 3; ++k) {
                const Vec2 p = m.vertices[m.indices[t + k]].position;
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            area += (hi.x - lo.x) * (hi.y - lo.y);
        }
    return area;
}

inline std::size_t VertexCount(const std::vector<Mesh>& meshes) {
    std::size_t n = 0;
    for (const auto& m : meshes) n += m.vertices.size();
    return n;
}

inline bool IndicesInRange(const std::vector<Mesh>& meshes) {
    for (const auto& m : meshes) {
        if (m.indices.size() % 3 != 0) return false;
        for (auto i : m.indices)
            if (i >= m.vertices.size()) return false;
    }
    return true;
}

}  // namespace Lexora::Testing
