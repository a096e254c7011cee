// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A polyline drawn as one mesh: a quad per segment and a disc at every point, so joins and
// ends are round. The colour runs from the first point to the last. Edges fade out over a
// pixel or so, which SDL's geometry drawing does not do on its own; the whole fringe is
// emitted before the opaque core so the core always covers the fringes where parts meet.

#include <vector>

#include "platform/Graphic.h"
#include "platform/Math.h"

namespace Lexora {

class ThickLine : public Platform::Graphic {
public:
    /// Points in the element's local coordinates.
    void SetPoints(std::vector<Platform::Vec2> points);
    const std::vector<Platform::Vec2>& Points() const { return points_; }
    /// Full width of the line in local units.
    void SetWidth(float width);
    float Width() const { return width_; }
    /// Colour at the last point (the graphic's colour is the one at the first point).
    void SetEndColor(Platform::Color color);

protected:
    void PopulateMesh(std::vector<Platform::Mesh>& meshes) override;

private:
    Platform::Color ColorAt(std::size_t index) const;

    std::vector<Platform::Vec2> points_;
    float width_ = 24;
    Platform::Color endColor_ = Platform::Color::White();
};

}  // namespace Lexora
