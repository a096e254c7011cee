// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Sprite.h"
#include "platform/graphics/MeshMeasure.h"

using namespace Lexora::Platform;
using namespace Lexora::Testing;

namespace {

constexpr float kPi = 3.14159265f;
constexpr Rect kRect{-100, -50, 200, 100};
constexpr float kFringe = 1.f;  // how far the fringe reaches out, at one local unit per pixel

std::vector<Mesh> Draw(const Sprite* sprite, Rect rect = kRect, Color tint = Color::White(),
                       float pixel = 1) {
    std::vector<Mesh> meshes(1);
    sprite->draw(meshes, rect, tint, pixel);
    return meshes;
}

struct SpriteCase {
    const char* name;
    float area;      // expected solid area in kRect (0: not compared)
    bool fillsRect;  // spans the whole rectangle (others keep their own proportions inside it)
};

class BuiltInSprites : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(BuiltInSprites, DrawAValidMeshInsideTheirRectangle) {
    const SpriteCase& c = GetParam();
    const Sprite* sprite = Sprites::Get(c.name);
    ASSERT_NE(sprite, nullptr) << c.name;
    const auto meshes = Draw(sprite);
    ASSERT_GT(meshes.front().TriangleCount(), 0u);
    EXPECT_TRUE(IndicesInRange(meshes));
    const Rect b = Bounds(meshes);
    // The fringe is mitred at corners, up to twice its width at sharp tips.
    constexpr float kOut = 2 * kFringe + 0.01f;
    EXPECT_GE(b.xMin(), kRect.xMin() - kOut);
    EXPECT_LE(b.xMax(), kRect.xMax() + kOut);
    EXPECT_GE(b.yMin(), kRect.yMin() - kOut);
    EXPECT_LE(b.yMax(), kRect.yMax() + kOut);
    if (c.fillsRect) {
        EXPECT_GE(b.width, kRect.width - 0.01f);
        EXPECT_GE(b.height, kRect.height - 0.01f);
        EXPECT_NEAR(b.center().x, kRect.center().x, 0.01f);
        EXPECT_NEAR(b.center().y, kRect.center().y, 0.01f);
    }
    if (c.area > 0) {
        EXPECT_NEAR(CoveredArea(meshes), c.area, c.area * 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BuiltInSprites,
                         ::testing::Values(SpriteCase{"rect", 20000, true},
                                           SpriteCase{"rounded", 20000 - (4 - kPi) * 400, true},
                                           SpriteCase{"pill", 20000 - (4 - kPi) * 2500, true},
                                           SpriteCase{"disc", kPi * 100 * 50, true},
                                           SpriteCase{"ring", kPi*(100 * 50 - 92 * 42), true},
                                           SpriteCase{"star", 5 * 50 * 25 * 0.587785f, false},
                                           SpriteCase{"check", 0, false},
                                           SpriteCase{"lock", 0, false},
                                           SpriteCase{"coin", 0, false},
                                           SpriteCase{"radial_glow", 0, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Sprites, FringeStraddlesTheEdgeByAPixelAtAnyScaleAndFadesToNothing) {
    for (float pixel : {0.25f, 1.f, 4.f}) {
        const auto meshes = Draw(Sprites::Get("rect"), kRect, Color::White(), pixel);
        const Rect b = Bounds(meshes);
        EXPECT_NEAR(b.xMin(), kRect.xMin() - kFringe * pixel, 1e-3f) << pixel;
        EXPECT_NEAR(b.yMax(), kRect.yMax() + kFringe * pixel, 1e-3f) << pixel;
        for (const auto& v : meshes.front().vertices) {
            const bool outside = !kRect.Contains(v.position);
            EXPECT_EQ(v.color.a, outside ? 0.f : 1.f);
            if (!outside) {
                EXPECT_NEAR(std::fabs(v.position.x), 100 - kFringe * pixel, 1e-3f);
            }
        }
        // Mitred corners cover a little more than a sharp corner would.
        EXPECT_NEAR(CoveredArea(meshes), 20000, 8 * pixel * pixel);
    }
}

TEST(Sprites, CurvesGetMoreSegmentsTheLargerTheyAppear) {
    const Sprite* disc = Sprites::Get("disc");
    const auto small = VertexCount(Draw(disc, kRect, Color::White(), 8));
    const auto normal = VertexCount(Draw(disc, kRect, Color::White(), 1));
    const auto large = VertexCount(Draw(disc, kRect, Color::White(), 0.1f));
    EXPECT_LT(small, normal);
    EXPECT_LT(normal, large);
    EXPECT_GE(small, 2u * 12u);  // even a tiny disc stays round-ish: 12 rim points and their fringe
}

TEST(Sprites, RadiusIsClampedToHalfTheShorterSide) {
    const float pill = CoveredArea(Draw(Sprites::Get("pill")));
    EXPECT_NEAR(CoveredArea(Draw(Sprites::RoundedRect(1000))), pill, 1);
    EXPECT_NEAR(CoveredArea(Draw(Sprites::RoundedRect(0))), 20000, 2);
}

TEST(Sprites, FactoriesGiveOneSpritePerParameterSet) {
    EXPECT_EQ(Sprites::RoundedRect(12), Sprites::RoundedRect(12));
    EXPECT_NE(Sprites::RoundedRect(12), Sprites::RoundedRect(13));
    EXPECT_EQ(Sprites::Star(6, 0.4f), Sprites::Star(6, 0.4f));
    EXPECT_EQ(Sprites::Get("no such picture"), nullptr);
}

TEST(Sprites, GradientsRunFromEdgeToEdgeAndTakeTheTint) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const auto meshes = Draw(Sprites::VerticalGradient(red, blue), kRect, Color{1, 1, 1, 0.5f});
    const Vertex* top = nullptr;
    const Vertex* bottom = nullptr;
    for (const auto& v : meshes.front().vertices) {
        if (v.color.a == 0) continue;  // fringe
        if (!top || v.position.y > top->position.y) top = &v;
        if (!bottom || v.position.y < bottom->position.y) bottom = &v;
    }
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(bottom->color, (Color{0, 0, 1, 0.5f}));

    const auto h = Draw(Sprites::HorizontalGradient(red, blue));
    for (const auto& v : h.front().vertices)
        if (v.color.a > 0 && v.position.x < -98) {
            EXPECT_EQ(v.color, red);
        }
}

TEST(Sprites, ShadowFadesOutInsideItsRectangle) {
    const Color dark{0, 0, 0, 0.6f};
    const auto meshes = Draw(Sprites::SoftShadow(10, 20), kRect, dark);
    const Rect b = Bounds(meshes);
    EXPECT_NEAR(b.xMin(), kRect.xMin(), 1e-3f);
    EXPECT_NEAR(b.yMax(), kRect.yMax(), 1e-3f);
    bool halfWay = false;
    for (const auto& v : meshes.front().vertices) {
        EXPECT_LE(v.color.a, dark.a + 1e-6f);
        const bool onEdge = std::fabs(std::fabs(v.position.x) - 100) < 1e-3f ||
                            std::fabs(std::fabs(v.position.y) - 50) < 1e-3f;
        if (onEdge) {
            EXPECT_EQ(v.color.a, 0.f);
        }
        // The shape's own edge, half-way through the blur, is drawn at half strength.
        if (std::fabs(v.position.x - 90) < 1e-3f && std::fabs(v.position.y) <= 30.001f) {
            EXPECT_NEAR(v.color.a, dark.a / 2, 1e-4f);
            halfWay = true;
        }
    }
    EXPECT_TRUE(halfWay);
}

TEST(Sprites, FillsAreCutIntoCompactTrianglesAtAnySize) {
    // A fan from one point (or long spokes from the centre) gives triangles whose boxes span
    // the shape: many times its area in all.
    for (float pixel : {1.f, 0.25f})
        for (const char* name : {"rounded", "pill", "disc", "shadow", "radial_glow", "coin"}) {
            const auto meshes = Draw(Sprites::Get(name), kRect, Color::White(), pixel);
            EXPECT_LE(BoxArea(meshes), 3.5f * kRect.width * kRect.height)
                << name << " at " << pixel;
        }
}

TEST(Sprites, LargeGradientsAreFilledInBandsOneColourLevelApart) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // A twentieth of a unit per pixel: 2,000 pixels tall, some eight per colour level.
    constexpr float kPixel = 0.05f;
    struct Case {
        const Sprite* sprite;
        float area;
        float straight;  // the sides are straight where |y| is below this (bands end a unit short)
        std::size_t levels;
    };
    const Case cases[] = {
        {Sprites::VerticalGradient(red, blue), 20000, 50, 245},
        {Sprites::RoundedGradient(20, red, blue), 20000 - (4 - kPi) * 400, 30, 140}};
    for (const Case& c : cases) {
        const auto meshes = Draw(c.sprite, kRect, Color::White(), kPixel);
        const Mesh& mesh = meshes.front();
        // Every colour is within a level of the smooth gradient (red at the top): half a level
        // for the band, a little more for the fringe moving the edge in.
        for (const auto& v : mesh.vertices) {
            const float redness = (v.position.y - kRect.yMin()) / kRect.height;
            EXPECT_NEAR(v.color.r, std::clamp(redness, 0.f, 1.f), 0.75f / 255) << c.sprite->name;
            EXPECT_NEAR(v.color.r + v.color.b, 1, 1e-5f);
        }
        // Between straight sides, one colour per triangle, a level apart from band to band.
        std::vector<float> reds;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const Vertex* v[3];
            bool between = true, inside = true;
            for (int k = 0; k < 3; ++k) {
                v[k] = &mesh.vertices[mesh.indices[t + k]];
                between = between && std::fabs(v[k]->position.y) < c.straight - 1;
                inside = inside && v[k]->color.a > 0;
            }
            if (!between || !inside) continue;
            EXPECT_TRUE(v[0]->color == v[1]->color && v[1]->color == v[2]->color)
                << c.sprite->name << " interpolates at y " << v[0]->position.y;
            reds.push_back(v[0]->color.r);
        }
        std::sort(reds.begin(), reds.end());
        reds.erase(std::unique(reds.begin(), reds.end()), reds.end());
        EXPECT_GE(reds.size(), c.levels) << c.sprite->name;
        for (std::size_t i = 1; i < reds.size(); ++i)
            EXPECT_LE(reds[i] - reds[i - 1], 1.f / 255 + 1e-4f) << c.sprite->name;
        // The bands tile the shape: no gaps, no overlaps, the fringe still centred.
        EXPECT_NEAR(CoveredArea(meshes), c.area, c.area * 0.01f) << c.sprite->name;
        const Rect b = Bounds(meshes);
        EXPECT_NEAR(b.yMax(), kRect.yMax() + kPixel, 1e-3f);
        EXPECT_NEAR(b.xMin(), kRect.xMin() - kPixel, 1e-3f);
    }
    // Small on screen, the same gradient stays smooth: bands would cost more than they save.
    const Mesh small = Draw(cases[0].sprite).front();
    bool interpolates = false;
    for (std::size_t t = 0; t + 2 < small.indices.size(); t += 3) {
        const Color a = small.vertices[small.indices[t]].color;
        interpolates = interpolates || a != small.vertices[small.indices[t + 1]].color ||
                       a != small.vertices[small.indices[t + 2]].color;
    }
    EXPECT_TRUE(interpolates);
}

TEST(Sprites, RadialGradientsKeepTheirColourAlongEachSpoke) {
    const Rect circle{-100, -100, 200, 200};
    const auto meshes = Draw(Sprites::Get("radial_glow"), circle, Color::White(), 0.1f);
    std::size_t inside = 0;
    for (const auto& v : meshes.front().vertices) {
        const float fraction = v.position.Length() / 100;
        if (fraction > 0.99f) continue;  // the rim, moved in by the fringe
        EXPECT_NEAR(v.color.a, 1 - fraction, 2e-3f) << v.position.x << "," << v.position.y;
        ++inside;
    }
    EXPECT_GT(inside, 1u) << "a large glow is cut into rings";
}

TEST(Sprites, AShadowRadiusBeyondHalfTheShorterSideDrawsThePill) {
    // The corners clamp to a pill; so must the segment count, or a huge radius costs
    // thousands of triangles.
    const auto huge = Draw(Sprites::SoftShadow(1e4f, 40));
    const auto pill = Draw(Sprites::SoftShadow(50, 40));
    EXPECT_EQ(VertexCount(huge), VertexCount(pill));
    EXPECT_NEAR(CoveredArea(huge), CoveredArea(pill), 1);
}

TEST(Sprites, RegisteringAgainRedrawsThroughTheSamePointer) {
    const Sprite* first = Sprites::Register(
        {"test_square", [](std::vector<Mesh>& m, Rect r, Color c, float) {
             auto& mesh = m.front();
             mesh.AddTriangle(mesh.AddVertex(r.min(), c), mesh.AddVertex(r.max(), c),
                              mesh.AddVertex({r.x, r.yMax()}, c));
         }});
    EXPECT_EQ(Draw(first).front().TriangleCount(), 1u);
    const Sprite* second =
        Sprites::Register({"test_square", [](std::vector<Mesh>&, Rect, Color, float) {}});
    EXPECT_EQ(first, second);
    EXPECT_EQ(Draw(first).front().TriangleCount(), 0u);
}

TEST(Sprites, EmptyRectanglesDrawNothing) {
    for (const char* name : {"rect", "disc", "ring", "shadow", "star", "lock", "check", "coin"})
        EXPECT_EQ(Draw(Sprites::Get(name), {0, 0, 0, 50}).front().TriangleCount(), 0u) << name;
}

}  // namespace
