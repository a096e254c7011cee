#include "platform/ShapeMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/Element.h"

namespace Lexora::Platform::ShapeMesh {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kEpsilon = 1e-5f;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 Normalized(Vec2 v) {
    const float len = v.Length();
    return len > kEpsilon ? v / len : Vec2{};
}

// The right-hand normal of a direction (outward for a counter-clockwise outline).
Vec2 RightNormal(Vec2 direction) {
    return Normalized({direction.y, -direction.x});
}

// Drops points that repeat their predecessor (also the last repeating the first), which
// arcs of touching corners produce; they would give zero-length edges without a normal.
std::vector<Vec2> Deduplicated(const std::vector<Vec2>& points, bool closed) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (const Vec2& p : points)
        if (out.empty() || (p - out.back()).Length() > kEpsilon) out.push_back(p);
    if (closed)
        while (out.size() > 1 && (out.back() - out.front()).Length() <= kEpsilon) out.pop_back();
    return out;
}

std::vector<std::uint32_t> AddVertices(Mesh& mesh, const std::vector<Vec2>& points,
                                       const Paint& paint) {
    std::vector<std::uint32_t> ids;
    ids.reserve(points.size());
    for (const Vec2& p : points) ids.push_back(mesh.AddVertex(p, paint.At(p)));
    return ids;
}

Vertex Interpolate(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, Color::Lerp(a.color, b.color, t),
            a.uv + (b.uv - a.uv) * t};
}

}  // namespace

Color Paint::At(Vec2 p) const {
    if (!gradient) return from;
    const Vec2 axis = end - start;
    const float lengthSquared = axis.SqrMagnitude();
    if (lengthSquared <= kEpsilon) return from;
    return Color::Lerp(from, to, Clamp01(Dot(p - start, axis) / lengthSquared));
}

Paint Paint::Tinted(Color tint) const {
    Paint p = *this;
    p.from = Multiply(from, tint);
    p.to = Multiply(to, tint);
    return p;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

float PixelSize(const Element& element) {
    const Vec2 scale = element.LossyScale();
    const float pixelsPerUnit = std::max(std::fabs(scale.x), std::fabs(scale.y));
    return pixelsPerUnit < 1e-4f ? 1e4f : 1.f / pixelsPerUnit;
}

int ArcSegments(float radius, float degrees, float pixel) {
    const float sweep = std::fabs(degrees);
    const int atLeast = std::max(1, static_cast<int>(std::ceil(sweep / 45.f)));
    const float radiusPixels = radius / std::max(pixel, kEpsilon);
    constexpr float kTolerancePixels = 0.25f;
    if (radiusPixels <= kTolerancePixels) return atLeast;
    const float step = 2.f * std::acos(1.f - kTolerancePixels / radiusPixels);
    const int n = static_cast<int>(std::ceil(sweep * kPi / 180.f / step));
    return std::clamp(n, atLeast, 256);
}

void AppendArc(std::vector<Vec2>& out, Vec2 centre, float radius, float fromDegrees,
               float toDegrees, float pixel) {
    const int n = ArcSegments(radius, toDegrees - fromDegrees, pixel);
    for (int k = 0; k <= n; ++k) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(k) /
                                           static_cast<float>(n)) *
                        kPi / 180.f;
        out.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
}

namespace {
void AppendArcSegments(std::vector<Vec2>& out, Vec2 centre, float radius, float fromDegrees,
                       int segments) {
    for (int k = 0; k <= segments; ++k) {
        const float a =
            (fromDegrees + 90.f * static_cast<float>(k) / static_cast<float>(segments)) * kPi /
            180.f;
        out.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
}
}  // namespace

std::vector<Vec2> RoundedRectOutline(Rect rect, float radius, float pixel, int segmentsPerCorner) {
    const float r = std::clamp(radius, 0.f, std::min(rect.width, rect.height) / 2);
    if (r <= kEpsilon && segmentsPerCorner <= 0)
        return {rect.min(), {rect.xMax(), rect.yMin()}, rect.max(), {rect.xMin(), rect.yMax()}};
    const int n = segmentsPerCorner > 0 ? segmentsPerCorner : ArcSegments(r, 90, pixel);
    std::vector<Vec2> out;
    AppendArcSegments(out, {rect.xMax() - r, rect.yMin() + r}, r, -90, n);
    AppendArcSegments(out, {rect.xMax() - r, rect.yMax() - r}, r, 0, n);
    AppendArcSegments(out, {rect.xMin() + r, rect.yMax() - r}, r, 90, n);
    AppendArcSegments(out, {rect.xMin() + r, rect.yMin() + r}, r, 180, n);
    return segmentsPerCorner > 0 ? out : Deduplicated(out, true);
}

int EllipseSegments(Rect rect, float pixel) {
    // A multiple of four keeps points on both axes, so the outline is symmetric and reaches
    // the rectangle's edges.
    const int n = std::max(12, ArcSegments(std::max(rect.width, rect.height) / 2, 360, pixel));
    return (n + 3) / 4 * 4;
}

std::vector<Vec2> EllipseOutline(Rect rect, float pixel, int segments) {
    const Vec2 c = rect.center();
    const float rx = rect.width / 2, ry = rect.height / 2;
    const int n = segments > 0 ? segments : EllipseSegments(rect, pixel);
    std::vector<Vec2> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
        out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return out;
}

void AddFringe(Mesh& mesh, const std::vector<std::uint32_t>& loop, float width) {
    const std::size_t n = loop.size();
    if (n < 2 || width <= 0) return;
    // Offsets first, from the untouched positions, then move.
    std::vector<Vec2> offsets(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = mesh.vertices[loop[i]].position;
        const Vec2 prev = mesh.vertices[loop[(i + n - 1) % n]].position;
        const Vec2 next = mesh.vertices[loop[(i + 1) % n]].position;
        const Vec2 n0 = RightNormal(p - prev), n1 = RightNormal(next - p);
        Vec2 normal = Normalized(n0 + n1);
        if (normal == Vec2{}) normal = n0;
        // Mitre so the fringe keeps its width along both edges; capped at sharp tips.
        const float mitre = 1.f / std::max(Dot(normal, n0), 0.5f);
        offsets[i] = normal * (width / 2 * mitre);
    }
    std::vector<std::uint32_t> outer(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex edge = mesh.vertices[loop[i]];
        mesh.vertices[loop[i]].position = edge.position - offsets[i];
        outer[i] = mesh.AddVertex(edge.position + offsets[i], edge.color.WithAlpha(0), edge.uv);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        mesh.AddQuad(loop[i], loop[j], outer[j], outer[i]);
    }
}

void FillConvex(Mesh& mesh, const std::vector<Vec2>& outline, const Paint& paint, float fringe) {
    const auto points = Deduplicated(outline, true);
    if (points.size() < 3) return;
    const auto ids = AddVertices(mesh, points, paint);
    for (std::size_t i = 1; i + 1 < ids.size(); ++i) mesh.AddTriangle(ids[0], ids[i], ids[i + 1]);
    AddFringe(mesh, ids, fringe);
}

void FillStar(Mesh& mesh, Vec2 centre, const std::vector<Vec2>& outline, const Paint& paint,
              float fringe) {
    const auto points = Deduplicated(outline, true);
    if (points.size() < 3) return;
    const std::uint32_t c = mesh.AddVertex(centre, paint.At(centre));
    const auto ids = AddVertices(mesh, points, paint);
    for (std::size_t i = 0; i < ids.size(); ++i)
        mesh.AddTriangle(c, ids[i], ids[(i + 1) % ids.size()]);
    AddFringe(mesh, ids, fringe);
}

void FillRadial(Mesh& mesh, Vec2 centre, Color centreColor, const std::vector<Vec2>& outline,
                Color rimColor, float fringe) {
    const auto points = Deduplicated(outline, true);
    if (points.size() < 3) return;
    const std::uint32_t c = mesh.AddVertex(centre, centreColor);
    std::vector<std::uint32_t> ids;
    for (const Vec2& p : points) ids.push_back(mesh.AddVertex(p, rimColor));
    for (std::size_t i = 0; i < ids.size(); ++i)
        mesh.AddTriangle(c, ids[i], ids[(i + 1) % ids.size()]);
    if (rimColor.a > 0) AddFringe(mesh, ids, fringe);
}

void FillBand(Mesh& mesh, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner,
              const Paint& paint, float fringe) {
    if (outer.size() != inner.size() || outer.size() < 3) return;
    const auto o = AddVertices(mesh, outer, paint);
    const auto in = AddVertices(mesh, inner, paint);
    const std::size_t n = o.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        mesh.AddQuad(o[i], o[j], in[j], in[i]);
    }
    AddFringe(mesh, o, fringe);
    AddFringe(mesh, std::vector<std::uint32_t>(in.rbegin(), in.rend()), fringe);
}

void FillLoops(Mesh& mesh, const std::vector<std::vector<Vec2>>& loops,
               const std::vector<Color>& colors) {
    if (loops.empty() || loops.size() != colors.size() || loops.front().size() < 3) return;
    const std::size_t n = loops.front().size();
    for (const auto& loop : loops)
        if (loop.size() != n) return;
    std::vector<std::vector<std::uint32_t>> ids;
    for (std::size_t k = 0; k < loops.size(); ++k)
        ids.push_back(AddVertices(mesh, loops[k], Paint::Solid(colors[k])));
    Vec2 centre;
    for (const Vec2& p : loops.front()) centre += p;
    const std::uint32_t c = mesh.AddVertex(centre / static_cast<float>(n), colors.front());
    for (std::size_t i = 0; i < n; ++i) mesh.AddTriangle(c, ids[0][i], ids[0][(i + 1) % n]);
    for (std::size_t k = 0; k + 1 < ids.size(); ++k)
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            mesh.AddQuad(ids[k][i], ids[k][j], ids[k + 1][j], ids[k + 1][i]);
        }
}

void StrokePath(Mesh& mesh, const std::vector<Vec2>& path, float halfWidth, const Paint& paint,
                float fringe) {
    const auto points = Deduplicated(path, false);
    const std::size_t m = points.size();
    if (m < 2 || halfWidth <= 0) return;
    std::vector<std::uint32_t> left(m), right(m);
    for (std::size_t i = 0; i < m; ++i) {
        const Vec2 in = i > 0 ? points[i] - points[i - 1] : points[1] - points[0];
        const Vec2 out = i + 1 < m ? points[i + 1] - points[i] : in;
        const Vec2 n0 = Normalized({-in.y, in.x}), n1 = Normalized({-out.y, out.x});
        Vec2 normal = Normalized(n0 + n1);
        if (normal == Vec2{}) normal = n0;
        const float mitre = 1.f / std::max(Dot(normal, n0), 0.25f);
        const Vec2 offset = normal * (halfWidth * mitre);
        left[i] = mesh.AddVertex(points[i] + offset, paint.At(points[i] + offset));
        right[i] = mesh.AddVertex(points[i] - offset, paint.At(points[i] - offset));
    }
    for (std::size_t i = 0; i + 1 < m; ++i)
        mesh.AddQuad(right[i], right[i + 1], left[i + 1], left[i]);
    // Along the right side forwards and back along the left, the stroke lies on the left.
    std::vector<std::uint32_t> loop(right.begin(), right.end());
    loop.insert(loop.end(), left.rbegin(), left.rend());
    AddFringe(mesh, loop, fringe);
}

void ClipHalfPlane(Mesh& mesh, Vec2 normal, float offset) {
    Mesh out;
    out.texture = mesh.texture;
    auto inside = [&](const Vertex& v) { return Dot(v.position, normal) - offset; };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vertex tri[3] = {mesh.vertices[mesh.indices[t]], mesh.vertices[mesh.indices[t + 1]],
                               mesh.vertices[mesh.indices[t + 2]]};
        std::vector<Vertex> polygon;
        for (int i = 0; i < 3; ++i) {
            const Vertex& a = tri[i];
            const Vertex& b = tri[(i + 1) % 3];
            const float da = inside(a), db = inside(b);
            if (da <= 0) polygon.push_back(a);
            if ((da <= 0) != (db <= 0)) polygon.push_back(Interpolate(a, b, da / (da - db)));
        }
        if (polygon.size() < 3) continue;
        const auto first = static_cast<std::uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), polygon.begin(), polygon.end());
        for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i)
            out.AddTriangle(first, first + i, first + i + 1);
    }
    mesh = std::move(out);
}

}  // namespace Lexora::Platform::ShapeMesh
