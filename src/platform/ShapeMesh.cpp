// SPDX-License-Identifier: GPL-3.0-or-later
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

// Triangulates a convex polygon (vertex ids in counter-clockwise order) as a strip that
// zigzags up between its two sides from the lowest point to the highest. A fan from one
// point would make long thin triangles whose bounding boxes span the whole shape, and the
// software renderer tests every pixel of each box; strip triangles only span the shape's
// width times a short height, and a straight-sided middle becomes two triangles that make
// one rectangle.
void AddConvexStrip(Mesh& mesh, const std::vector<std::uint32_t>& polygon) {
    const std::size_t n = polygon.size();
    if (n < 3) return;
    auto at = [&](std::size_t i) { return mesh.vertices[polygon[i]].position; };
    auto below = [&](std::size_t i, std::size_t j) {
        const Vec2 a = at(i), b = at(j);
        return a.y < b.y || (a.y == b.y && a.x < b.x);
    };
    std::size_t lowest = 0, highest = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (below(i, lowest)) lowest = i;
        if (below(highest, i)) highest = i;
    }
    // Counter-clockwise, forwards from the lowest point climbs the right side and backwards
    // the left one.
    std::size_t right = lowest, left = lowest;
    for (std::size_t step = 0; step + 1 < n; ++step) {
        const std::size_t nextRight = (right + 1) % n, nextLeft = (left + n - 1) % n;
        const bool climbRight =
            left == highest || (right != highest && at(nextRight).y <= at(nextLeft).y);
        const std::size_t next = climbRight ? nextRight : nextLeft;
        if (left != right) mesh.AddTriangle(polygon[left], polygon[right], polygon[next]);
        (climbRight ? right : left) = next;
    }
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
// Unit directions of a quarter turn from +x to +y in equal steps, both ends exact.
std::vector<Vec2> QuarterTurn(int segments) {
    std::vector<Vec2> out(static_cast<std::size_t>(segments) + 1);
    for (int k = 1; k < segments; ++k) {
        const float a = kPi / 2 * static_cast<float>(k) / static_cast<float>(segments);
        out[static_cast<std::size_t>(k)] = {std::cos(a), std::sin(a)};
    }
    out.front() = {1, 0};
    out.back() = {0, 1};
    return out;
}

// One corner of a rounded rectangle, a quarter turn counter-clockwise starting at
// `quadrant` * 90 degrees. The directions are the same quarter turned by whole right angles,
// so the four corners mirror each other exactly and the straight sides between them are
// exactly horizontal or vertical (the renderer fills such insides as rectangles).
void AppendCorner(std::vector<Vec2>& out, Vec2 centre, float radius, int quadrant,
                  const std::vector<Vec2>& quarter) {
    for (const Vec2& d : quarter) {
        const Vec2 turned = quadrant == 0   ? d
                            : quadrant == 1 ? Vec2{-d.y, d.x}
                            : quadrant == 2 ? Vec2{-d.x, -d.y}
                                            : Vec2{d.y, -d.x};
        out.push_back(centre + turned * radius);
    }
}
}  // namespace

std::vector<Vec2> RoundedRectOutline(Rect rect, float radius, float pixel, int segmentsPerCorner) {
    const float r = std::clamp(radius, 0.f, std::min(rect.width, rect.height) / 2);
    if (r <= kEpsilon && segmentsPerCorner <= 0)
        return {rect.min(), {rect.xMax(), rect.yMin()}, rect.max(), {rect.xMin(), rect.yMax()}};
    const int n = segmentsPerCorner > 0 ? segmentsPerCorner : ArcSegments(r, 90, pixel);
    const auto quarter = QuarterTurn(n);
    std::vector<Vec2> out;
    out.reserve(4 * quarter.size());
    AppendCorner(out, {rect.xMax() - r, rect.yMin() + r}, r, 3, quarter);
    AppendCorner(out, {rect.xMax() - r, rect.yMax() - r}, r, 0, quarter);
    AppendCorner(out, {rect.xMin() + r, rect.yMax() - r}, r, 1, quarter);
    AppendCorner(out, {rect.xMin() + r, rect.yMin() + r}, r, 2, quarter);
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

namespace {

// How far each point of a closed loop moves for a fringe of that width: the outer edge lies
// at +offset, the inner one at -offset. Offsets are rounded to 1/1024 of the width, so points
// mirrored across a shape get bit-identical offsets and its straight sides stay exactly
// straight (the renderer then fills them as rectangles).
template <typename Position>
std::vector<Vec2> FringeOffsets(std::size_t n, Position at, float width) {
    std::vector<Vec2> offsets(n);
    if (width <= 0) return offsets;
    const float step = width / 1024, perStep = 1024 / width;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = at(i), prev = at((i + n - 1) % n), next = at((i + 1) % n);
        const Vec2 n0 = RightNormal(p - prev), n1 = RightNormal(next - p);
        Vec2 normal = Normalized(n0 + n1);
        if (normal == Vec2{}) normal = n0;
        // Mitre so the fringe keeps its width along both edges; capped at sharp tips.
        const float mitre = 1.f / std::max(Dot(normal, n0), 0.5f);
        const Vec2 offset = normal * (width / 2 * mitre);
        offsets[i] = {std::nearbyint(offset.x * perStep) * step,
                      std::nearbyint(offset.y * perStep) * step};
    }
    return offsets;
}

// A gradient fill is drawn in bands of one colour, one per colour level, when that saves
// the software renderer its per-pixel colour interpolation (about 9 ns a pixel): each band
// costs four more fringe triangles (about 0.8 us each), so a band must cover at least this
// many screen pixels.
constexpr float kMinBandPixels = 400;

float PolygonArea(const std::vector<Vec2>& points) {
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::fabs(twice) / 2;
}

// Bands of one colour across a linear gradient: band k is drawn in the gradient's colour at
// k / (count - 1), so the first and last take its end colours, and reaches half-way to its
// neighbours' positions; beyond the ends the colours clamp, as the gradient's do.
class GradientBands {
public:
    GradientBands(const Paint& paint, int count)
        : paint_(paint), axis_(paint.end - paint.start), count_(count) {}

    int Count() const { return count_; }
    float Along(Vec2 p) const { return Dot(p - paint_.start, axis_) / axis_.SqrMagnitude(); }
    /// Where band k - 1 ends and band k begins (k = 1 .. count - 1), along the axis.
    float Cut(int k) const {
        return (static_cast<float>(k) - 0.5f) / static_cast<float>(count_ - 1);
    }
    /// Number of cuts before t (or at it, with `orAt`).
    int CutsBefore(float t, bool orAt) const {
        int k = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(count_ - 1) + 0.5f)),
                           0, count_ - 1);
        while (k > 0 && !(orAt ? Cut(k) <= t : Cut(k) < t)) --k;
        while (k + 1 < count_ && (orAt ? Cut(k + 1) <= t : Cut(k + 1) < t)) ++k;
        return k;
    }
    Color ColorOf(int band) const {
        if (band <= 0) return paint_.from;
        if (band >= count_ - 1) return paint_.to;
        return Color::Lerp(paint_.from, paint_.to,
                           static_cast<float>(band) / static_cast<float>(count_ - 1));
    }
    /// The point where an edge meets a cut. On a horizontal or vertical gradient the cut's
    /// coordinate is set exactly, so every point on one cut lines up.
    Vec2 OnCut(Vec2 a, float ta, Vec2 b, float tb, int k) const {
        const float t = Cut(k);
        Vec2 p = a + (b - a) * ((t - ta) / (tb - ta));
        if (axis_.x == 0) p.y = paint_.start.y + axis_.y * t;
        if (axis_.y == 0) p.x = paint_.start.x + axis_.x * t;
        return p;
    }

private:
    Paint paint_;
    Vec2 axis_;
    int count_;
};

// The number of bands a gradient fill of that outline is drawn in, or 0 to draw it smooth.
int BandCount(const Paint& paint, const std::vector<Vec2>& points, float pixel) {
    const float length = (paint.end - paint.start).Length();
    if (!paint.gradient || pixel <= 0 || length <= kEpsilon) return 0;
    const float most =
        std::max({std::fabs(paint.to.r - paint.from.r), std::fabs(paint.to.g - paint.from.g),
                  std::fabs(paint.to.b - paint.from.b), std::fabs(paint.to.a - paint.from.a)});
    const int levels = static_cast<int>(std::ceil(most * 255 - 1e-3f));
    // Bands at least as thick as the fringe: moving the outline in for the fringe shifts a
    // point by up to half of that, which must not carry it past the next cut.
    if (levels < 1 || length / static_cast<float>(levels) < kFringePixels * pixel) return 0;
    const GradientBands bands(paint, levels + 1);
    float lo = bands.Along(points.front()), hi = lo;
    for (const Vec2& p : points) {
        lo = std::min(lo, bands.Along(p));
        hi = std::max(hi, bands.Along(p));
    }
    const int crossed = bands.CutsBefore(hi, false) - bands.CutsBefore(lo, true) + 1;
    const float pixels = PolygonArea(points) / (pixel * pixel);
    return pixels >= kMinBandPixels * static_cast<float>(std::max(crossed, 1)) ? levels + 1 : 0;
}

// A convex fill in bands of one colour. The outline gets a point where it crosses into the
// next band, and the fringe and the bands share the moved-in outline's points, so the
// pieces meet without cracks; each band is its own convex polygon, filled as a strip.
// The rasteriser truncates every vertex to whole pixels, which would bend the fringe at a
// point added on a curve or a slanted side, so a cut is made only where it crosses
// horizontal or vertical sides (the straight middle of a rounded rectangle); the stretches
// between such cuts that span more than one level keep the smooth gradient.
void FillBanded(Mesh& mesh, const std::vector<Vec2>& points, const Paint& paint,
                const GradientBands& bands, float fringe) {
    const std::size_t n = points.size();
    std::vector<float> along(n);
    for (std::size_t i = 0; i < n; ++i) along[i] = bands.Along(points[i]);
    auto straight = [](Vec2 a, Vec2 b) { return a.x == b.x || a.y == b.y; };
    // Each cut strictly inside an edge must lie on a straight one.
    std::vector<char> usable(static_cast<std::size_t>(bands.Count()), 1);
    auto forEachCut = [&](float ta, float tb, auto&& visit) {
        if (ta < tb) {
            for (int k = bands.CutsBefore(ta, true) + 1; k < bands.Count() && bands.Cut(k) < tb;
                 ++k)
                visit(k);
        } else if (ta > tb) {
            for (int k = bands.CutsBefore(ta, false); k > 0 && bands.Cut(k) > tb; --k) visit(k);
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        if (!straight(points[i], points[j]))
            forEachCut(along[i], along[j], [&](int k) { usable[static_cast<std::size_t>(k)] = 0; });
    }
    std::vector<int> cuts;  // the cuts made, in order along the gradient
    for (int k = 1; k < bands.Count(); ++k)
        if (usable[static_cast<std::size_t>(k)]) cuts.push_back(k);
    // Stretches between consecutive cuts (and the shape's ends) and the band each is in,
    // or -1 for a stretch that keeps the smooth gradient.
    const float lowest = *std::min_element(along.begin(), along.end());
    const float highest = *std::max_element(along.begin(), along.end());
    std::vector<int> stretchBand(cuts.size() + 1);
    for (std::size_t s = 0; s <= cuts.size(); ++s) {
        const int from = s == 0 ? bands.CutsBefore(lowest, true) : cuts[s - 1];
        const int to = s == cuts.size() ? bands.CutsBefore(highest, false) : cuts[s] - 1;
        stretchBand[s] = from == to ? from : -1;
    }
    auto stretchesOf = [&](float t, bool orAt) {
        int count = 0;
        for (const int k : cuts)
            if (orAt ? bands.Cut(k) <= t : bands.Cut(k) < t) ++count;
        return count;
    };
    // The outline with the cut points added, each point with the stretches it belongs to.
    std::vector<Vec2> loop;
    std::vector<int> firstStretch, lastStretch;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        loop.push_back(points[i]);
        firstStretch.push_back(stretchesOf(along[i], false));
        lastStretch.push_back(stretchesOf(along[i], true));
        forEachCut(along[i], along[j], [&](int k) {
            if (!usable[static_cast<std::size_t>(k)]) return;
            loop.push_back(bands.OnCut(points[i], along[i], points[j], along[j], k));
            const int after =
                static_cast<int>(std::lower_bound(cuts.begin(), cuts.end(), k) - cuts.begin()) + 1;
            firstStretch.push_back(after - 1);
            lastStretch.push_back(after);
        });
    }
    const std::size_t m = loop.size();
    const auto offsets = FringeOffsets(
        m, [&](std::size_t i) { return loop[i]; }, fringe);
    auto colorAt = [&](std::size_t i, int stretch) {
        const int band = stretchBand[static_cast<std::size_t>(stretch)];
        return band >= 0 ? bands.ColorOf(band) : paint.At(loop[i]);
    };
    // A point on a cut belongs to the stretches on both sides, with a vertex in each colour.
    struct Slots {
        std::uint32_t inner[2] = {}, outer[2] = {};
        bool hasOuter[2] = {};
    };
    std::vector<Slots> slots(m);
    std::vector<std::vector<std::uint32_t>> polygons(cuts.size() + 1);
    for (std::size_t i = 0; i < m; ++i)
        for (int stretch = firstStretch[i]; stretch <= lastStretch[i]; ++stretch) {
            const std::uint32_t id = mesh.AddVertex(loop[i] - offsets[i], colorAt(i, stretch));
            slots[i].inner[stretch - firstStretch[i]] = id;
            polygons[static_cast<std::size_t>(stretch)].push_back(id);
        }
    for (const auto& polygon : polygons) AddConvexStrip(mesh, polygon);
    auto outer = [&](std::size_t i, int stretch) {
        Slots& s = slots[i];
        const int slot = stretch - firstStretch[i];
        if (!s.hasOuter[slot]) {
            s.outer[slot] = mesh.AddVertex(loop[i] + offsets[i], colorAt(i, stretch).WithAlpha(0));
            s.hasOuter[slot] = true;
        }
        return s.outer[slot];
    };
    for (std::size_t i = 0; i < m; ++i) {
        const std::size_t j = (i + 1) % m;
        const int stretch = std::max(firstStretch[i], firstStretch[j]);
        mesh.AddQuad(slots[i].inner[stretch - firstStretch[i]],
                     slots[j].inner[stretch - firstStretch[j]], outer(j, stretch),
                     outer(i, stretch));
    }
}

}  // namespace

void AddFringe(Mesh& mesh, const std::vector<std::uint32_t>& loop, float width) {
    const std::size_t n = loop.size();
    if (n < 2 || width <= 0) return;
    // Offsets first, from the untouched positions, then move.
    const auto offsets = FringeOffsets(
        n, [&](std::size_t i) { return mesh.vertices[loop[i]].position; }, width);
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
    if (const int bands = BandCount(paint, points, fringe / kFringePixels)) {
        FillBanded(mesh, points, paint, GradientBands(paint, bands), fringe);
        return;
    }
    const auto ids = AddVertices(mesh, points, paint);
    AddConvexStrip(mesh, ids);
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
    // The colour runs linearly along each spoke, so cutting the spokes into rings keeps it
    // exactly, and the short pieces have small bounding boxes where whole spokes of a large
    // fan would each span half the shape.
    constexpr float kRingPixels = 48;
    float reach = 0;
    for (const Vec2& p : points) reach = std::max(reach, (p - centre).Length());
    const float pixel = fringe / kFringePixels;
    const int rings =
        pixel > 0 ? std::clamp(static_cast<int>(std::ceil(reach / pixel / kRingPixels)), 1, 32) : 1;
    const std::size_t n = points.size();
    const std::uint32_t c = mesh.AddVertex(centre, centreColor);
    std::vector<std::uint32_t> inner, ids;
    for (int ring = 1; ring <= rings; ++ring) {
        const float s = static_cast<float>(ring) / static_cast<float>(rings);
        const Color color = ring == rings ? rimColor : Color::Lerp(centreColor, rimColor, s);
        ids.clear();
        for (const Vec2& p : points)
            ids.push_back(mesh.AddVertex(ring == rings ? p : centre + (p - centre) * s, color));
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            if (inner.empty())
                mesh.AddTriangle(c, ids[i], ids[j]);
            else
                mesh.AddQuad(ids[i], ids[j], inner[j], inner[i]);
        }
        std::swap(inner, ids);
    }
    if (rimColor.a > 0) AddFringe(mesh, inner, fringe);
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
    // The innermost loop may repeat points (corners shrunk to nothing); the strip takes each
    // place once.
    std::vector<std::uint32_t> inner;
    for (std::size_t i = 0; i < n; ++i)
        if (inner.empty() ||
            (loops.front()[i] - mesh.vertices[inner.back()].position).Length() > kEpsilon)
            inner.push_back(ids[0][i]);
    while (
        inner.size() > 1 &&
        (mesh.vertices[inner.back()].position - mesh.vertices[inner.front()].position).Length() <=
            kEpsilon)
        inner.pop_back();
    AddConvexStrip(mesh, inner);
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

Mesh& UntexturedFront(std::vector<Mesh>& meshes) {
    if (meshes.empty() || meshes.front().texture != 0) {
        // Appended and rotated to the front rather than inserted there: GCC 12 at -O3 warns of
        // a null dereference inside vector::insert's regrowth that cannot happen.
        meshes.emplace_back();
        std::rotate(meshes.rbegin(), meshes.rbegin() + 1, meshes.rend());
    }
    return meshes.front();
}

}  // namespace Lexora::Platform::ShapeMesh
