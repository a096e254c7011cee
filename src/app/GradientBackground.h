#pragma once
// Fills its element's rectangle with a vertical gradient through evenly spaced colour stops,
// top to bottom. Vertex colours do the blending, so it costs a handful of triangles.

#include <vector>

#include "platform/Graphic.h"
#include "platform/Math.h"

namespace Lexora {

class GradientBackground : public Platform::Graphic {
public:
    /// Colours from the top edge to the bottom edge (at least one).
    void SetStops(std::vector<Platform::Color> topToBottom);
    const std::vector<Platform::Color>& Stops() const { return stops_; }

protected:
    void PopulateMesh(std::vector<Platform::Mesh>& meshes) override;

private:
    std::vector<Platform::Color> stops_{Platform::Color::White()};
};

}  // namespace Lexora
