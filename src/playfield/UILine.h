// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The selection line of the letter wheel: a thick polyline with half-disc end caps and
// fan-filled outer corners, drawn in the graphic's colour. With `cubicSpline` on, the points
// are first replaced by evenly spaced samples of a smooth curve through them that keeps
// close to the straight path (no loops past the letters on long words).
//
// Mesh layout, in vertex order: the start cap, then per segment its quad (4 vertices,
// 2 triangles) followed, from the second segment on, by the fill of the joint before it,
// then the end cap. Every fan step adds 3 vertices and 1 triangle.

#include <vector>

#include "platform/Graphic.h"
#include "platform/Math.h"

namespace Lexora {

struct LineSettings;

class UILine : public Platform::Graphic {
public:
    /// Half-width of the line and radius of its end caps, in local units.
    float thickness = 0;
    /// Triangles per end cap and per corner fan; 0 draws no caps and no corner fans.
    int lineRoundness = 0;
    /// Smooth the points with a cubic spline before drawing.
    bool cubicSpline = false;
    /// Samples taken from the spline; raised (for good) to the point count when smaller.
    int cubicSplinePoints = 0;

    /// Takes the scene's choice of the four settings above.
    void Configure(const LineSettings& settings);

    /// Replaces the points (local coordinates) and asks for the mesh to be rebuilt before the
    /// next draw. A point equal to the one before it is left out; with `cubicSpline` on and
    /// at least three points left, the points become `cubicSplinePoints` spline samples.
    void SetPoints(const std::vector<Platform::Vec2>& newPoints);
    /// The points the mesh is built from.
    const std::vector<Platform::Vec2>& LinePoints() const { return linePoints; }

protected:
    void PopulateMesh(std::vector<Platform::Mesh>& meshes) override;

private:
    // A fan of `lineRoundness` triangles of radius `thickness` around `center`, sweeping
    // from +angle/2 to −angle/2 (degrees) about `axis`.
    void PopulateCircle(Platform::Mesh& mesh, Platform::Color color, Platform::Vec2 center,
                        Platform::Vec2 axis, float angle) const;
    // Closes the wedge between point1 and point2 at a joint with a fan around pivot.
    void FillGap(Platform::Mesh& mesh, Platform::Color color, Platform::Vec2 point1,
                 Platform::Vec2 point2, Platform::Vec2 pivot, float angle) const;

    std::vector<Platform::Vec2> linePoints;
};

}  // namespace Lexora
