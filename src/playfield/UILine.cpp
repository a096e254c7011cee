// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/UILine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "playfield/PlayfieldSettings.h"

namespace Lexora {

using Platform::Color;
using Platform::Mesh;
using Platform::Vec2;

namespace {

constexpr float DegToRad = 3.14159265358979f / 180.f;
constexpr float RadToDeg = 57.29578f;

// Zero for vectors too short to have a direction, as the engine's own normalisation does.
Vec2 Normalized(Vec2 v) {
    const float length = v.Length();
    return length > 1e-5f ? v / length : Vec2{};
}

// Positive degrees turn counter-clockwise with y pointing up; PopulateCircle relies on this sign
// for its sweep.
Vec2 Rotate(Vec2 v, float degrees) {
    const float rad = degrees * DegToRad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

// Vertices carry 8-bit colour channels.
Color Quantized(Color c) {
    // Rounds to the nearest of 256 levels: 0.5 becomes 128/255, about 0.502.
    const auto q = [](float v) { return std::round(Platform::Clamp01(v) * 255.f) / 255.f; };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// Each triangle gets three vertices of its own; the indices v + 1 and v + 2 rely on AddVertex
// numbering them in sequence.
void AddTriangle(Mesh& mesh, Color color, Vec2 a, Vec2 b, Vec2 c) {
    const auto v = mesh.AddVertex(a, color);
    mesh.AddVertex(b, color);
    mesh.AddVertex(c, color);
    mesh.AddTriangle(v, v + 1, v + 2);
}

/// Samples a curve through the points, evenly by length along the straight path. Each piece
/// is a cubic Hermite whose end slopes are the neighbours' chord (Catmull-Rom) shortened to
/// the shorter of the two chords beside the point: a single spline fitted through the whole
/// selection swings wide where a long chord meets a short one, and looped out past the
/// letters on long words; limited slopes keep each piece near its own chord.
std::vector<Vec2> SmoothThrough(const std::vector<Vec2>& points, int samples) {
    const std::size_t n = points.size();
    std::vector<float> lengths(n - 1);
    float total = 0;
    for (std::size_t i = 0; i + 1 < n; ++i)
        total += lengths[i] = (points[i + 1] - points[i]).Length();
    std::vector<Vec2> slopes(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 before = points[i > 0 ? i - 1 : i], after = points[i + 1 < n ? i + 1 : i];
        const float room =
            std::min(i > 0 ? lengths[i - 1] : lengths[i], i + 1 < n ? lengths[i] : lengths[i - 1]);
        Vec2 slope = (after - before) * (i > 0 && i + 1 < n ? 0.5f : 1.f);
        const float length = slope.Length();
        if (length > room) slope = slope * (room / length);
        slopes[i] = slope;
    }
    std::vector<Vec2> out;
    out.reserve(static_cast<std::size_t>(samples));
    std::size_t piece = 0;
    float pieceStart = 0;
    for (int k = 0; k < samples; ++k) {
        const float walked = total * static_cast<float>(k) / static_cast<float>(samples - 1);
        while (piece + 2 < n && walked > pieceStart + lengths[piece])
            pieceStart += lengths[piece++];
        const float t =
            lengths[piece] > 0 ? std::clamp((walked - pieceStart) / lengths[piece], 0.f, 1.f) : 0;
        const float t2 = t * t, t3 = t2 * t;
        out.push_back(points[piece] * (2 * t3 - 3 * t2 + 1) + slopes[piece] * (t3 - 2 * t2 + t) +
                      points[piece + 1] * (-2 * t3 + 3 * t2) + slopes[piece + 1] * (t3 - t2));
    }
    return out;
}

}  // namespace

void UILine::Configure(const LineSettings& settings) {
    thickness = settings.thickness;
    lineRoundness = settings.lineRoundness;
    cubicSpline = settings.cubicSpline;
    cubicSplinePoints = settings.cubicSplinePoints;
    SetVerticesDirty();
}

void UILine::SetPoints(const std::vector<Vec2>& newPoints) {
    linePoints.clear();
    for (std::size_t i = 0; i < newPoints.size(); ++i)
        if (i == 0 || !(newPoints[i] == newPoints[i - 1])) linePoints.push_back(newPoints[i]);

    if (cubicSpline && linePoints.size() >= 3) {
        const int count = static_cast<int>(linePoints.size());
        if (cubicSplinePoints < count) cubicSplinePoints = count;
        linePoints = SmoothThrough(linePoints, cubicSplinePoints);
    }
    SetVerticesDirty();
}

void UILine::PopulateMesh(std::vector<Mesh>& meshes) {
    Mesh& mesh = meshes.front();
    const std::size_t count = linePoints.size();
    // A single point gives no direction for a cap or a quad, so nothing is drawn.
    if (count < 2) return;
    const Color color = Quantized(GetColor());
    const float t = thickness;

    // The axis points from the second point to the first, away from the line, so the half-disc
    // bulges outwards.
    PopulateCircle(mesh, color, linePoints[0], linePoints[0] - linePoints[1], 180.f);

    // Tracks the last segment actually drawn. Testing i > 1 instead would be wrong after a skipped
    // segment, when the saved values may not be set yet.
    bool hasPrevious = false;
    Vec2 prevDirection, prevCurPlus, prevCurMinus;
    for (std::size_t i = 1; i < count; ++i) {
        const Vec2 prev = linePoints[i - 1];
        const Vec2 cur = linePoints[i];
        if (cur == prev) continue;

        const Vec2 d = Normalized(cur - prev);
        // For d = (1, 0) this is (0, −1), so the Plus corners lie on the right of the travel
        // direction and the Minus corners on the left.
        const Vec2 n = Normalized({d.y, -d.x});  // d turned clockwise: the right-hand side
        const Vec2 prevMinus = prev - n * t;
        const Vec2 curMinus = cur - n * t;
        const Vec2 curPlus = cur + n * t;
        const Vec2 prevPlus = prev + n * t;

        // The corners run around the quad, so the two triangles share the diagonal from prevMinus
        // to curPlus.
        const auto v = mesh.AddVertex(prevMinus, color);
        mesh.AddVertex(curMinus, color);
        mesh.AddVertex(curPlus, color);
        mesh.AddVertex(prevPlus, color);
        mesh.AddTriangle(v, v + 1, v + 2);
        mesh.AddTriangle(v + 2, v + 3, v);

        if (hasPrevious) {
            // The joint opens on the outer side of the turn: the right side for a left turn.
            const float cross = prevDirection.x * d.y - prevDirection.y * d.x;
            const float dot = prevDirection.x * d.x + prevDirection.y * d.y;
            // Signed angle in radians, positive for a left turn: going right and then up gives
            // cross = 1, dot = 0 and a turn of π/2. A turn of 0 leaves no wedge to fill.
            const float turn = std::atan2(cross, dot);
            if (turn != 0) {
                const Vec2 a = turn > 0 ? prevPlus : prevCurMinus;
                const Vec2 b = turn > 0 ? prevCurPlus : prevMinus;
                // Spline samples sit close together: one triangle closes their small wedges.
                if (cubicSpline)
                    AddTriangle(mesh, color, a, b, prev);
                else
                    FillGap(mesh, color, a, b, prev, turn * RadToDeg);
            }
        }

        hasPrevious = true;
        prevDirection = d;
        prevCurPlus = curPlus;
        prevCurMinus = curMinus;
    }

    PopulateCircle(mesh, color, linePoints[count - 1],
                   linePoints[count - 1] - linePoints[count - 2], 180.f);
}

void UILine::PopulateCircle(Mesh& mesh, Color color, Vec2 center, Vec2 axis, float angle) const {
    if (lineRoundness <= 0) return;
    // Normalising here means only the direction of the axis matters; the radius comes from
    // thickness.
    const Vec2 start = Normalized(Rotate(axis, angle / 2));
    const float step = angle / static_cast<float>(lineRoundness);
    Vec2 previous = start;
    for (int k = 1; k <= lineRoundness; ++k) {
        // Each rim direction is rotated from start, not from the previous one, so rounding errors
        // do not add up. An angle of 180 with lineRoundness 4 gives directions at +90, +45, 0, −45
        // and −90 degrees from the axis.
        const Vec2 next = Normalized(Rotate(start, -static_cast<float>(k) * step));
        AddTriangle(mesh, color, center + previous * thickness, center + next * thickness, center);
        previous = next;
    }
}

void UILine::FillGap(Mesh& mesh, Color color, Vec2 point1, Vec2 point2, Vec2 pivot,
                     float angle) const {
    // The midpoint seen from the pivot lies on the bisector of the wedge: points (2, 0) and (0,
    // −2) around (0, 0) give the axis (1, −1), and a 90 degree fan then reaches from one point to
    // the other.
    PopulateCircle(mesh, color, pivot, (point1 + point2) / 2 - pivot, angle);
}

}  // namespace Lexora
