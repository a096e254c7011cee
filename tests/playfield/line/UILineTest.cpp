// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Element.h"
#include "platform/Engine.h"
#include "playfield/UILine.h"
#include "support/TestEngine.h"

namespace {

using Lexora::UILine;
using Lexora::Platform::Color;
using Lexora::Platform::Mesh;
using Lexora::Platform::Vec2;
using Lexora::Testing::TestEngine;

class UILineTest : public ::testing::Test {
protected:
    TestEngine engine;
    UILine* line = engine->Canvas().CreateChild("Line")->AddComponent<UILine>();

    void SetUp() override {
        line->thickness = 10;
        line->lineRoundness = 4;
        line->cubicSpline = false;
        line->cubicSplinePoints = 0;
    }
    const Mesh& Built() { return line->GetMeshes().front(); }
    Vec2 VertexAt(std::size_t index) { return Built().vertices.at(index).position; }
};

constexpr std::size_t kQuadVertices = 4, kQuadTriangles = 2, kFanVertices = 3;

::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) <= tolerance &&
        std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near ("
                                         << expected.x << ", " << expected.y << ")";
}

TEST_F(UILineTest, FewerThanTwoPointsDrawNothing) {
    for (const auto& points :
         {std::vector<Vec2>{}, std::vector<Vec2>{{5, 5}}, std::vector<Vec2>{{5, 5}, {5, 5}}}) {
        line->SetPoints(points);
        EXPECT_TRUE(Built().vertices.empty()) << points.size() << " points";
        EXPECT_EQ(Built().TriangleCount(), 0u);
    }
}

TEST_F(UILineTest, TwoPointsMakeOneQuadAndTwoHalfDiscCaps) {
    line->SetPoints({{0, 0}, {100, 0}});
    const Mesh& mesh = Built();
    ASSERT_EQ(mesh.vertices.size(), kQuadVertices + 2 * 4 * kFanVertices);
    EXPECT_EQ(mesh.TriangleCount(), kQuadTriangles + 2 * 4);

    // Start cap: a half disc of radius 10 around (0, 0) facing away from the line, sweeping
    // from straight down through the back to straight up.
    EXPECT_TRUE(Near(VertexAt(0), {0, -10}));
    EXPECT_TRUE(Near(VertexAt(2), {0, 0}));
    EXPECT_TRUE(Near(VertexAt(1 + 3 * 1), {-10, 0}));
    EXPECT_TRUE(Near(VertexAt(1 + 3 * 3), {0, 10}));
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_LE(VertexAt(i).x, 1e-3f);
        EXPECT_NEAR(VertexAt(i).Length(), i % 3 == 2 ? 0.f : 10.f, 1e-3f);
    }

    // The quad: prevMinus, curMinus, curPlus, prevPlus, with "plus" on the right-hand side.
    EXPECT_TRUE(Near(VertexAt(12), {0, 10}));
    EXPECT_TRUE(Near(VertexAt(13), {100, 10}));
    EXPECT_TRUE(Near(VertexAt(14), {100, -10}));
    EXPECT_TRUE(Near(VertexAt(15), {0, -10}));
    const std::vector<std::uint32_t> quad(mesh.indices.begin() + 12, mesh.indices.begin() + 18);
    EXPECT_EQ(quad, (std::vector<std::uint32_t>{12, 13, 14, 14, 15, 12}));

    // End cap faces beyond (100, 0).
    for (std::size_t i = 16; i < mesh.vertices.size(); ++i) EXPECT_GE(VertexAt(i).x, 100 - 1e-3f);
}

TEST_F(UILineTest, ZeroRoundnessDrawsOnlyTheQuads) {
    line->lineRoundness = 0;
    line->SetPoints({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(Built().vertices.size(), 2 * kQuadVertices);
    EXPECT_EQ(Built().TriangleCount(), 2 * kQuadTriangles);
}

TEST_F(UILineTest, StraightJointHasNoCornerFill) {
    line->SetPoints({{0, 0}, {50, 0}, {120, 0}});
    EXPECT_EQ(Built().vertices.size(), 2 * kQuadVertices + 2 * 4 * kFanVertices);
    EXPECT_EQ(Built().TriangleCount(), 2 * kQuadTriangles + 2 * 4);
}

// Turning at (100, 0): the fill fan sits on the outer side of the turn and runs exactly from
// one segment's edge corner to the other's.
struct TurnCase {
    const char* name;
    Vec2 end;          // the line goes (0, 0) → (100, 0) → end
    Vec2 fanStart;     // first outer vertex of the fan
    Vec2 fanEnd;       // last outer vertex of the fan
    float outerSideY;  // sign of y of the filled side
};

TEST_F(UILineTest, CornerFillLiesOnTheOuterSideOfTheTurn) {
    const TurnCase cases[] = {
        // Left turn (upwards): the gap opens on the right-hand side, below the line.
        // The fan runs from this segment's corner (110, 0) to the previous one's (100, -10).
        {"left", {100, 100}, {110, 0}, {100, -10}, -1},
        // Right turn (downwards): the gap opens on the left-hand side, above the line.
        // The fan runs from this segment's corner (110, 0) to the previous one's (100, 10).
        {"right", {100, -100}, {110, 0}, {100, 10}, +1},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        line->SetPoints({{0, 0}, {100, 0}, c.end});
        const Mesh& mesh = Built();
        const std::size_t cap = 4 * kFanVertices;
        ASSERT_EQ(mesh.vertices.size(), 2 * cap + 2 * kQuadVertices + 4 * kFanVertices);
        ASSERT_EQ(mesh.TriangleCount(), 2 * 4 + 2 * kQuadTriangles + 4);

        const std::size_t fill = cap + 2 * kQuadVertices;
        const Vec2 pivot{100, 0};
        for (std::size_t k = 0; k < 4; ++k) {
            const Vec2 outer1 = VertexAt(fill + 3 * k), outer2 = VertexAt(fill + 3 * k + 1);
            EXPECT_TRUE(Near(VertexAt(fill + 3 * k + 2), pivot));
            EXPECT_NEAR((outer1 - pivot).Length(), 10, 1e-3f);
            EXPECT_GE(outer1.x, 100 - 1e-3f);
            EXPECT_GE(outer1.y * c.outerSideY, -1e-3f);
            EXPECT_GE(outer2.y * c.outerSideY, -1e-3f);
        }
        EXPECT_TRUE(Near(VertexAt(fill), c.fanStart));
        EXPECT_TRUE(Near(VertexAt(fill + 3 * 3 + 1), c.fanEnd));
    }
}

TEST_F(UILineTest, SplineJointsAreClosedBySingleTriangles) {
    line->cubicSpline = true;
    line->cubicSplinePoints = 9;
    line->SetPoints({{0, 0}, {100, 0}, {100, 100}});
    ASSERT_EQ(line->LinePoints().size(), 9u);
    const Mesh& mesh = Built();
    // 8 segments, a triangle at each of the 7 joints that turns, and the two caps.
    std::size_t turningJoints = 0;
    const auto& p = line->LinePoints();
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const Vec2 d1 = p[i] - p[i - 1], d2 = p[i + 1] - p[i];
        if (d1.x * d2.y - d1.y * d2.x != 0) ++turningJoints;
    }
    EXPECT_EQ(turningJoints, 7u);
    EXPECT_EQ(mesh.vertices.size(),
              8 * kQuadVertices + turningJoints * kFanVertices + 2 * 4 * kFanVertices);
    EXPECT_EQ(mesh.TriangleCount(), 8 * kQuadTriangles + turningJoints + 2 * 4);
}

TEST_F(UILineTest, RepeatedPointsAreDroppedBeforeDrawing) {
    line->SetPoints({{1, 1}, {1, 1}, {40, 2}, {40, 2}, {40, 2}});
    EXPECT_EQ(line->LinePoints(), (std::vector<Vec2>{{1, 1}, {40, 2}}));
    // Only points repeated back to back go: a return to an earlier point stays.
    line->SetPoints({{1, 1}, {40, 2}, {1, 1}});
    EXPECT_EQ(line->LinePoints().size(), 3u);
}

TEST_F(UILineTest, SplineSampleCountIsRaisedToThePointCountAndKept) {
    line->cubicSpline = true;
    line->cubicSplinePoints = 2;
    line->SetPoints({{0, 0}, {100, 50}, {200, 0}});
    EXPECT_EQ(line->LinePoints().size(), 3u);
    EXPECT_EQ(line->cubicSplinePoints, 3);
    // Two points are drawn as they are, whatever the sample count.
    line->SetPoints({{0, 0}, {100, 50}});
    EXPECT_EQ(line->LinePoints(), (std::vector<Vec2>{{0, 0}, {100, 50}}));
}

TEST_F(UILineTest, SplineSamplesRunFromTheFirstToTheLastPoint) {
    line->cubicSpline = true;
    line->cubicSplinePoints = 20;
    const std::vector<Vec2> letters{{0, 200}, {-190, 62}, {-118, -162}, {118, -162}};
    line->SetPoints(letters);
    const auto& samples = line->LinePoints();
    ASSERT_EQ(samples.size(), 20u);
    EXPECT_TRUE(Near(samples.front(), letters.front()));
    EXPECT_TRUE(Near(samples.back(), letters.back(), 0.05f));
}

// Long words on a full wheel, the last point being the finger just past the last letter:
// the curve may round the corners but never loop out past the letters or far from the
// straight path between them.
TEST_F(UILineTest, SplineStaysBetweenTheLettersOfLongWords) {
    line->cubicSpline = true;
    line->cubicSplinePoints = 48;
    constexpr float kRadius = 225, kPi = 3.14159265f;
    const auto letter = [&](int i) {
        const float a = kPi / 2 + 2 * kPi * static_cast<float>(i) / 9;
        return Vec2{kRadius * std::cos(a), kRadius * std::sin(a)};
    };
    const std::vector<std::vector<int>> words = {
        {0, 4, 8, 3, 7, 2, 6, 1, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 5, 6, 2, 3, 8, 7}};
    for (const auto& word : words) {
        std::vector<Vec2> path;
        for (const int i : word) path.push_back(letter(i));
        // The finger, a little past the last letter towards the centre.
        path.push_back(path.back() * 0.7f);
        line->SetPoints(path);
        const auto distanceToPath = [&](Vec2 p) {
            float best = 1e9f;
            for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                const Vec2 a = path[i], ab = path[i + 1] - a;
                const float t = std::clamp(
                    ((p - a).x * ab.x + (p - a).y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
                best = std::min(best, (p - (a + ab * t)).Length());
            }
            return best;
        };
        for (const Vec2 p : line->LinePoints()) {
            // Half a letter tile past the letters' circle at most.
            EXPECT_LE(p.Length(), kRadius + 45)
                << word.size() << " letters at " << p.x << ", " << p.y;
            EXPECT_LE(distanceToPath(p), 45) << word.size() << " letters at " << p.x << ", " << p.y;
        }
    }
}

TEST_F(UILineTest, VerticesCarryTheColourInEightBitStepsAndNoTextureCoordinates) {
    line->SetColor(Color{0.5f, 0.25f, 1.2f, 0.3f});
    line->SetPoints({{0, 0}, {10, 10}});
    for (const auto& v : Built().vertices) {
        EXPECT_FLOAT_EQ(v.color.r, 128.f / 255.f);
        EXPECT_FLOAT_EQ(v.color.g, 64.f / 255.f);
        EXPECT_FLOAT_EQ(v.color.b, 1.f);
        EXPECT_FLOAT_EQ(v.color.a, 77.f / 255.f);
        EXPECT_EQ(v.uv, Vec2(0, 0));
    }
}

TEST_F(UILineTest, NewPointsRebuildTheMeshBeforeTheNextDraw) {
    line->SetPoints({{0, 0}, {10, 0}});
    (void)Built();
    EXPECT_FALSE(line->IsDirty());
    line->SetPoints({});
    EXPECT_TRUE(line->IsDirty());
    EXPECT_TRUE(Built().vertices.empty());
}

}  // namespace
