// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text whose characters sit evenly round a circle instead of on a line: the level list
// shows each level's letters with it as a small wheel. Drawn character q is centred at
// 360 / n × q degrees counter-clockwise from the top (n: the characters of the text),
// upright and at its laid-out size; the first one sits at the top.

#include "platform/Text.h"

namespace Lexora {

class LevelPreviewText : public Platform::Text {
public:
    /// Radius of the circle the characters are centred on, in local units. The level list
    /// sets it per letter count.
    float radius = 0;

    /// Sets the radius and asks for the mesh to be rebuilt.
    void SetRadius(float newRadius);
    /// Where the centre of drawn character `quadIndex` goes, for a text of
    /// `characterCount` characters.
    static Platform::Vec2 CharacterCentre(int quadIndex, int characterCount, float radius);

protected:
    void PopulateMesh(std::vector<Platform::Mesh>& meshes) override;
};

}  // namespace Lexora
