// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "app/Backgrounds.h"
#include "content/Catalogue.h"
#include "platform/Graphic.h"
#include "platform/Sprite.h"

namespace Lexora {
namespace {

using Platform::Color;
using Platform::Mesh;

// Registers backgrounds for small made-up packs, has the resulting sprites draw into meshes, and
// compares the vertices, so no renderer or pixels are involved. Pack sets just the name and colour
// and leaves the other fields at their defaults.
PackInfo Pack(const std::string& background, Color color) {
    PackInfo pack;
    pack.background = background;
    pack.color = color;
    return pack;
}

std::vector<Platform::Vertex> Drawn(const std::string& name) {
    // A function that returns a value cannot use ASSERT_NE, so the failure is recorded here and
    // the null pointer is handled separately below.
    const Platform::Sprite* sprite = Platform::Sprites::Get(name);
    EXPECT_NE(sprite, nullptr) << name;
    if (!sprite) return {};
    std::vector<Mesh> meshes;
    sprite->draw(meshes, {0, 0, 540, 960}, Color::White(), 1);
    // Only the first mesh is compared. The vertices are returned by value, so an earlier result
    // survives a later registration.
    return meshes.empty() ? std::vector<Platform::Vertex>{} : meshes.front().vertices;
}

// Compares positions and colours exactly, in order, with no tolerance: the same picture drawn into
// the same rectangle should give identical numbers.
bool SameVertices(const std::vector<Platform::Vertex>& a, const std::vector<Platform::Vertex>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].position.x != b[i].position.x || a[i].position.y != b[i].position.y ||
            a[i].color.r != b[i].color.r || a[i].color.g != b[i].color.g ||
            a[i].color.b != b[i].color.b || a[i].color.a != b[i].color.a)
            return false;
    return true;
}

// Packs that name one background share one picture: the first of them decides it, so a pack's
// picture does not change with how many packs follow it in the catalogue.
TEST(PackBackgrounds, PacksSharingANameShowTheFirstOnesPictureWhateverFollows) {
    const Color red{0.8f, 0.2f, 0.2f, 1}, blue{0.2f, 0.3f, 0.9f, 1};
    RegisterPackBackgrounds({Pack("bg_shared_test", red)});
    const auto alone = Drawn("bg_shared_test");
    ASSERT_FALSE(alone.empty());

    RegisterPackBackgrounds(
        {Pack("bg_shared_test", red), Pack("bg_other_test", blue), Pack("bg_shared_test", blue)});
    EXPECT_TRUE(SameVertices(Drawn("bg_shared_test"), alone));
    // Shows that the comparison can tell two pictures apart, so the match above means something.
    EXPECT_FALSE(SameVertices(Drawn("bg_other_test"), alone));
}

}  // namespace
}  // namespace Lexora
