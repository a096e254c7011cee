// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Meshes of single particles: a soft disc (solid core fading to nothing at the rim) and a
// five-pointed star with a thin fading fringe - the fringe stands in for the anti-aliasing
// the renderer does not do.

#include "platform/Graphic.h"

namespace Lexora::Platform::ParticleShapes {

/// A disc of the given radius around a centre; alpha falls from the colour's at half the
/// radius to 0 at the rim.
void AddSoftDisc(Mesh& mesh, Vec2 centre, float radius, Color color);
/// A star of the given outer radius turned by rotation degrees, with a fading fringe of
/// the given width.
void AddStar(Mesh& mesh, Vec2 centre, float radius, float rotationDegrees, float fringe,
             Color color);

}  // namespace Lexora::Platform::ParticleShapes
