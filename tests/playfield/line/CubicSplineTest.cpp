// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "playfield/CubicSpline.h"
#include "playfield/TriDiagonalMatrixF.h"

namespace {

using Lexora::CubicSpline;
using Lexora::TriDiagonalMatrixF;

// Checks spline interpolation and the tridiagonal solver with curves and systems small enough to
// work out by hand. The spline tests fit knots, then read heights and slopes at ascending x
// values; the parametric ones take evenly spaced samples along a path of points. Misuse is checked
// by its exact error text, debug output by redirecting std::cout. The matrix tests fill the three
// diagonals directly and solve for a vector known beforehand.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Natural spline through (0, 0), (1, 1), (2, 0): the middle second derivative is −3, so
// S(0.5) = 0.6875, S'(0) = 1.5 and S'(1) = 0.
TEST(CubicSplineTest, NaturalSplineMatchesTheHandComputedCurve) {
    CubicSpline spline({0, 1, 2}, {0, 1, 0});
    const auto y = spline.Eval({0, 0.5f, 1, 1.5f, 2});
    EXPECT_NEAR(y[0], 0, 1e-6f);
    // At mid-interval the chord gives 0.5 and the curvature adds 3/16 = 0.1875, hence 0.6875. The
    // data mirrors about x = 1, so 1.5 gives the same height.
    EXPECT_NEAR(y[1], 0.6875f, 1e-5f);
    EXPECT_NEAR(y[2], 1, 1e-6f);
    EXPECT_NEAR(y[3], 0.6875f, 1e-5f);
    EXPECT_NEAR(y[4], 0, 1e-6f);
    const auto slope = spline.EvalSlope({0, 1, 2});
    EXPECT_NEAR(slope[0], 1.5f, 1e-5f);
    EXPECT_NEAR(slope[1], 0, 1e-5f);
    // The last knot has no interval to its right, so its slope comes from the right end of the
    // final one.
    EXPECT_NEAR(slope[2], -1.5f, 1e-5f);
}

TEST(CubicSplineTest, ClampedEndsTakeTheGivenSlopes) {
    // The two numbers after the knots fix the first and last slopes in place of the natural ends.
    // The spacing is 1, 2, 1, so a fit that assumed equal intervals would miss the knots.
    CubicSpline spline({0, 1, 3, 4}, {2, 0, 5, 1}, 0.5f, -2.f);
    const auto slope = spline.EvalSlope({0, 4});
    EXPECT_NEAR(slope[0], 0.5f, 1e-4f);
    EXPECT_NEAR(slope[1], -2.f, 1e-4f);
    // Still interpolating, on uneven intervals too.
    const auto y = spline.Eval({0, 1, 3, 4});
    for (std::size_t i = 0; i < y.size(); ++i)
        EXPECT_NEAR(y[i], (std::vector<float>{2, 0, 5, 1})[i], 1e-5f);
}

TEST(CubicSplineTest, StraightDataStaysStraightAndExtrapolatesBeyondTheLastKnot) {
    // The knots lie on y = 1 + 2x, so every second derivative is 0. The query 6 lies past the last
    // knot, 5, and continues the final interval: 1 + 2 * 6 = 13.
    const auto y = CubicSpline::Compute({0, 2, 5}, {1, 5, 11}, {0.5f, 3, 6});
    EXPECT_NEAR(y[0], 2, 1e-5f);
    EXPECT_NEAR(y[1], 7, 1e-5f);
    EXPECT_NEAR(y[2], 13, 1e-4f);
}

TEST(CubicSplineTest, EachEvaluationCallSearchesFromTheFirstInterval) {
    CubicSpline spline({0, 1, 2}, {0, 1, 0});
    EXPECT_NEAR(spline.Eval({1.5f})[0], 0.6875f, 1e-5f);
    // The call before ended in interval 1. Had that index survived, 0.5 would count as a step
    // backwards and be refused as unsorted.
    EXPECT_NEAR(spline.Eval({0.5f})[0], 0.6875f, 1e-5f);
}

TEST(CubicSplineTest, MisuseRaisesTheDocumentedErrors) {
    struct Case {
        const char* message;
        // Each misuse builds its own objects, so the cases can run in any order.
        std::function<void()> misuse;
    };
    const Case cases[] = {
        {"startSlope and endSlope cannot be infinity.",
         [] {
             CubicSpline().Fit({0, 1}, {0, 1}, kInf);
         }},
        {"startSlope and endSlope cannot be infinity.",
         [] {
             CubicSpline().Fit({0, 1}, {0, 1}, 0, -kInf);
         }},
        {"Fit must be called before you can evaluate.", [] { CubicSpline().Eval({0}); }},
        {"Fit must be called before you can evaluate.", [] { CubicSpline().EvalSlope({0}); }},
        {"The X values to evaluate must be sorted.",
         [] {
             CubicSpline({0, 1, 2}, {0, 1, 0}).Eval({1.5f, 0.5f});
         }},
        {"The X values to evaluate must be sorted.",
         [] {
             // Both values lie in interval 0, so the order has to be checked between neighbouring
             // values; noticing a step back to an earlier interval would not catch this pair.
             CubicSpline({0, 1, 2}, {0, 1, 0}).Eval({0.6f, 0.5f});
         }},
        {"The X values to evaluate must be sorted.",
         [] {
             CubicSpline({0, 1, 2}, {0, 1, 0}).EvalSlope({1.5f, 0.5f});
         }},
        {"The input vector is too small to be normalized.",
         [] {
             float dx = 0, dy = 0;
             CubicSpline::NormalizeVector(dx, dy);
         }},
        {"Only the main, super, and sub diagonals can be set.",
         [] { TriDiagonalMatrixF(3).Set(0, 2, 1); }},
        {"The input d is not the same size as this matrix.",
         [] {
             TriDiagonalMatrixF(3).Solve({1, 2});
         }},
    };
    for (const Case& c : cases) {
        try {
            c.misuse();
            // Reached only when the misuse returned normally. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const std::exception& e) {
            // Compares characters, not pointers. The catch takes any std::exception, so this table
            // pins the wording and leaves the exception type open.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(CubicSplineTest, TooFewKnotsAreRefusedInsteadOfReadPastTheEnd) {
    // One knot spans no interval, and the next call pairs two x values with three y values; both
    // must be refused before anything is indexed.
    EXPECT_THROW(CubicSpline().Fit({1}, {1}), std::invalid_argument);
    EXPECT_THROW(CubicSpline().Fit({0, 1}, {0, 1, 2}), std::invalid_argument);
}

TEST(CubicSplineTest, NormalizeVectorScalesToUnitLength) {
    float dx = 3, dy = -4;
    // Works in place through the references: the length is 5, so 3 / 5 = 0.6 and -4 / 5 = -0.8.
    CubicSpline::NormalizeVector(dx, dy);
    EXPECT_FLOAT_EQ(dx, 0.6f);
    EXPECT_FLOAT_EQ(dy, -0.8f);
}

TEST(CubicSplineTest, ParametricSamplesAreEvenAlongAStraightPolyline) {
    std::vector<float> xs, ys;
    // The chords are 30 and 70 long, 100 together, so 11 samples stand 10 apart. Giving both
    // chords an equal share of the parameter would break that spacing.
    CubicSpline::FitParametric({0, 30, 100}, {0, 0, 0}, 11, xs, ys);
    ASSERT_EQ(xs.size(), 11u);
    ASSERT_EQ(ys.size(), 11u);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(xs[i], 10.f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(ys[i], 0, 1e-5f);
    }
}

TEST(CubicSplineTest, ParametricCurvePassesThroughEveryPoint) {
    // A square's corners walked with equal chords: samples at every fourth step land on them.
    std::vector<float> xs, ys;
    // Three chords of 10 make 30, split into 12 steps of 2.5, so sample 4k lies at distance 10k,
    // on corner k.
    CubicSpline::FitParametric({0, 10, 10, 0}, {0, 0, 10, 10}, 13, xs, ys);
    ASSERT_EQ(xs.size(), 13u);
    const float cornersX[] = {0, 10, 10, 0}, cornersY[] = {0, 0, 10, 10};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(xs[static_cast<std::size_t>(4 * k)], cornersX[k], 1e-3f) << k;
        EXPECT_NEAR(ys[static_cast<std::size_t>(4 * k)], cornersY[k], 1e-3f) << k;
    }
}

TEST(CubicSplineTest, ParametricEndDirectionsAreNormalisedBeforeUse) {
    // The same direction at any length gives the same curve.
    std::vector<float> xs1, ys1, xs2, ys2;
    CubicSpline::FitParametric({0, 10, 20}, {0, 10, 0}, 7, xs1, ys1, 1, 0, 1, 0);
    CubicSpline::FitParametric({0, 10, 20}, {0, 10, 0}, 7, xs2, ys2, 50, 0, 0.01f, 0);
    for (std::size_t i = 0; i < xs1.size(); ++i) {
        EXPECT_NEAR(xs1[i], xs2[i], 1e-4f);
        EXPECT_NEAR(ys1[i], ys2[i], 1e-4f);
    }
    // Leaving the direction free changes it.
    std::vector<float> xs3, ys3;
    CubicSpline::FitParametric({0, 10, 20}, {0, 10, 0}, 7, xs3, ys3);
    // Sample 1 is a third of the way along the first chord. Held horizontal at the start, the
    // curve has risen to about 2.6 there; with free ends it reaches about 4.8.
    EXPECT_GT(std::fabs(ys3[1] - ys1[1]), 0.1f);
}

// Returns what run writes to std::cout by swapping the stream's buffer. The old buffer must be
// back before captured is destroyed, or std::cout would keep a pointer to a dead buffer.
std::string CaptureStdout(const std::function<void()>& run) {
    std::ostringstream captured;
    auto* old = std::cout.rdbuf(captured.rdbuf());
    run();
    std::cout.rdbuf(old);
    return captured.str();
}

TEST(CubicSplineTest, DebugEvaluationWritesOneLinePerPoint) {
    CubicSpline spline({0, 1, 2}, {0, 1, 0});
    // j is the interval and t the position inside it: 1.5 lies in interval 1, halfway.
    EXPECT_EQ(CaptureStdout([&] {
                  spline.Eval({0.5f, 1.5f}, true);
              }),
              "xs = 0.5, j = 0, t = 0.5\nxs = 1.5, j = 1, t = 0.5\n");
    EXPECT_EQ(CaptureStdout([&] {
                  // The last knot, 2, belongs to interval 1 with t = 1, not to an interval 2.
                  spline.EvalSlope({0.25f, 2}, true);
              }),
              "[0]: xs = 0.25, j = 0, t = 0.25\n[1]: xs = 2, j = 1, t = 1\n");
    EXPECT_EQ(CaptureStdout([&] { spline.Eval({0.5f}); }), "");
}

TEST(TriDiagonalMatrixTest, IndexerReadsTheThreeDiagonals) {
    TriDiagonalMatrixF m(3);
    // A holds the entries left of the main diagonal and C those right of it, both indexed by row.
    // A[0] and C[2] fall outside the matrix; the 99s would show up if Get ever read them.
    m.A = {99, 1, 2};
    m.B = {3, 4, 5};
    m.C = {6, 7, 99};
    EXPECT_EQ(m.N(), 3);
    const float expected[3][3] = {{3, 6, 0}, {1, 4, 7}, {0, 2, 5}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(m.Get(r, c), expected[r][c]) << r << "," << c;
    // Within row 1, columns 0, 1 and 2 map to A[1], B[1] and C[1].
    m.Set(1, 0, 8);
    m.Set(1, 1, 9);
    m.Set(1, 2, 10);
    EXPECT_EQ(m.A[1], 8);
    EXPECT_EQ(m.B[1], 9);
    EXPECT_EQ(m.C[1], 10);
}

TEST(TriDiagonalMatrixTest, SolveInvertsTheProduct) {
    TriDiagonalMatrixF m(4);
    m.A = {0, 1, 1, 2};
    m.B = {4, 5, 6, 7};
    m.C = {2, 1, 3, 0};
    const std::vector<float> x{1, -2, 3, 0.5f};
    // Multiplying by the known x gives d = (0, -6, 17.5, 9.5), so Solve has to lead back to x.
    std::vector<float> d(4, 0.f);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            d[static_cast<std::size_t>(r)] += m.Get(r, c) * x[static_cast<std::size_t>(c)];
    const auto solved = m.Solve(d);
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(solved[i], x[i], 1e-5f);
    // The unused corners take no part, whatever they hold.
    m.A[0] = 1e9f;
    m.C[3] = 1e9f;
    const auto again = m.Solve(d);
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(again[i], x[i], 1e-5f);
}

TEST(TriDiagonalMatrixTest, DisplayStringListsRowsAndNamesTheEmptyMatrix) {
    EXPECT_EQ(TriDiagonalMatrixF().ToDisplayString(), "0x0 Matrix");
    // The prefix also goes before the text for an empty matrix, which has no line break, unlike
    // the rows below.
    EXPECT_EQ(TriDiagonalMatrixF(0).ToDisplayString("F2", "> "), "> 0x0 Matrix");
    TriDiagonalMatrixF m(2);
    m.B = {1.5f, 2};
    m.C = {0.25f, 0};
    m.A = {0, -1};
    EXPECT_EQ(m.ToDisplayString(), "1.5, 0.25\n-1, 2\n");
    EXPECT_EQ(m.ToDisplayString("F2", "  "), "  1.50, 0.25\n  -1.00, 2.00\n");
}

}  // namespace
