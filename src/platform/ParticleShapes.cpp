// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ParticleShapes.h"

#include <cmath>
#include <numbers>

namespace Lexora::Platform::ParticleShapes {

namespace {
// Appends the triangles of one particle to a mesh that may already hold others. Both shapes are
// built alike: a centre vertex, then for each direction a pair of vertices, the inner in full
// colour and the outer with alpha 0. Triangles from the centre fill the solid part, and quads
// between the pairs make the fade. The index arithmetic relies on that order of vertices.
constexpr int kDiscSegments = 12;
constexpr int kStarPoints = 5;
constexpr float kStarInner = 0.45f;  // inner radius as a fraction of the outer
constexpr float kDiscCore = 0.5f;

Vec2 OnCircle(Vec2 centre, float radius, float radians) {
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}
}  // namespace

void AddSoftDisc(Mesh& mesh, Vec2 centre, float radius, Color color) {
    const Color rim = color.WithAlpha(0);
    const auto c = mesh.AddVertex(centre, color);
    // Read after the centre vertex is added, so it is the index of the first inner vertex,
    // whatever the mesh held before.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i < kDiscSegments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDiscSegments;
        mesh.AddVertex(OnCircle(centre, radius * kDiscCore, a), color);
        mesh.AddVertex(OnCircle(centre, radius, a), rim);
    }
    for (std::uint32_t i = 0; i < kDiscSegments; ++i) {
        const std::uint32_t inner = first + 2 * i, outer = inner + 1;
        // The remainder closes the ring: after segment 11 comes segment 0 again.
        const std::uint32_t nextInner = first + 2 * ((i + 1) % kDiscSegments),
                            nextOuter = nextInner + 1;
        mesh.AddTriangle(c, inner, nextInner);
        mesh.AddQuad(inner, outer, nextOuter, nextInner);
    }
}

void AddStar(Mesh& mesh, Vec2 centre, float radius, float rotationDegrees, float fringe,
             Color color) {
    const Color rim = color.WithAlpha(0);
    // The added 90 degrees make the first tip point straight up at rotation 0.
    const float turn = (rotationDegrees + 90) * std::numbers::pi_v<float> / 180;
    const auto c = mesh.AddVertex(centre, color);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    constexpr int corners = 2 * kStarPoints;
    for (int i = 0; i < corners; ++i) {
        // Even corners are tips and odd ones notches, 36 degrees apart: a radius of 10 puts the
        // notches at 4.5.
        const float r = i % 2 == 0 ? radius : radius * kStarInner;
        const float a = turn + std::numbers::pi_v<float> * static_cast<float>(i) / kStarPoints;
        mesh.AddVertex(OnCircle(centre, r, a), color);
        // The fringe is added outside the outline and not scaled with the radius, so it is equally
        // deep at tips and notches: with a fringe of 1.5, 10 becomes 11.5 and 4.5 becomes 6.
        mesh.AddVertex(OnCircle(centre, r + fringe, a), rim);
    }
    for (std::uint32_t i = 0; i < corners; ++i) {
        const std::uint32_t inner = first + 2 * i, outer = inner + 1;
        const std::uint32_t nextInner = first + 2 * ((i + 1) % corners), nextOuter = nextInner + 1;
        mesh.AddTriangle(c, inner, nextInner);
        mesh.AddQuad(inner, outer, nextOuter, nextInner);
    }
}

}  // namespace Lexora::Platform::ParticleShapes
