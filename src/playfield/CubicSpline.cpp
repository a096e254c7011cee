// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/CubicSpline.h"

#include <cmath>
#include <iostream>
#include <stdexcept>

#include "playfield/TriDiagonalMatrixF.h"

namespace Lexora {

// Fits a smooth curve through knots by solving for the slope at each knot, then evaluates the
// curve or its derivative. Fit builds one matrix row per knot, solves for the slopes and turns
// them into two coefficients per interval, a and b, kept beside copies of the knots. Eval and
// EvalSlope must come after it; they walk sorted inputs with a cursor, _lastIndex, that only moves
// forward within a call. As that cursor is a member, two evaluations of one spline must not
// overlap. FitParametric builds two splines over a shared chord length to smooth a curve in the
// plane.
CubicSpline::CubicSpline(const std::vector<float>& x, const std::vector<float>& y, float startSlope,
                         float endSlope, bool debug) {
    Fit(x, y, startSlope, endSlope, debug);
}

void CubicSpline::Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope,
                      float endSlope, bool debug) {
    // NaN passes this test on purpose, since it is the marker for a free end.
    if (std::isinf(startSlope) || std::isinf(endSlope))
        throw std::invalid_argument("startSlope and endSlope cannot be infinity.");
    // Fewer than two knots leave no interval to fit, and unequal counts have no pairing.
    if (x.size() < 2 || x.size() != y.size())
        throw std::invalid_argument("Fit needs at least two knots and as many y as x values.");

    xOrig = x;
    yOrig = y;
    const std::size_t n = x.size();
    std::vector<float> r(n, 0.f);
    TriDiagonalMatrixF m(static_cast<int>(n));

    // The rows say: the second derivative is continuous at every inner knot, and zero (free)
    // or the given slope (clamped) at each end.
    if (std::isnan(startSlope)) {
        // The rows divide by interval widths, so neighbouring x values must differ. For the knots
        // (0,0), (1,1), (2,0) with free ends, this row reads 2·k0 + k1 = 3.
        const float dx1 = x[1] - x[0];
        m.C[0] = 1.f / dx1;
        m.B[0] = 2.f * m.C[0];
        r[0] = 3.f * (y[1] - y[0]) / (dx1 * dx1);
    } else {
        // A clamped end needs no neighbour: the row says only that this slope equals the given
        // one, and the off-diagonal entry is left alone.
        m.B[0] = 1.f;
        r[0] = startSlope;
    }

    for (std::size_t i = 1; i + 1 < n; ++i) {
        const float dx1 = x[i] - x[i - 1];
        const float dx2 = x[i + 1] - x[i];
        m.A[i] = 1.f / dx1;
        m.C[i] = 1.f / dx2;
        m.B[i] = 2.f * (m.A[i] + m.C[i]);
        const float dy1 = y[i] - y[i - 1];
        const float dy2 = y[i + 1] - y[i];
        // In the same example the middle row is k0 + 4·k1 + k2 = 0, as the rise of 1 and the fall
        // of 1 cancel.
        r[i] = 3.f * (dy1 / (dx1 * dx1) + dy2 / (dx2 * dx2));
    }

    if (std::isnan(endSlope)) {
        const float dx1 = x[n - 1] - x[n - 2];
        const float dy1 = y[n - 1] - y[n - 2];
        m.A[n - 1] = 1.f / dx1;
        m.B[n - 1] = 2.f * m.A[n - 1];
        r[n - 1] = 3.f * (dy1 / (dx1 * dx1));
    } else {
        m.B[n - 1] = 1.f;
        r[n - 1] = endSlope;
    }

    if (debug) {
        std::cout << "Tri-diagonal matrix:\n" << m.ToDisplayString("F4", "  ") << "r:";
        for (const float value : r) std::cout << ' ' << value;
        std::cout << '\n';
    }

    // The unknowns are the slopes at the knots; the example gives 1.5, 0 and -1.5.
    const std::vector<float> k = m.Solve(r);

    a.assign(n - 1, 0.f);
    b.assign(n - 1, 0.f);
    for (std::size_t i = 1; i < n; ++i) {
        const float dx1 = x[i] - x[i - 1];
        const float dy1 = y[i] - y[i - 1];
        // a and b measure how far the slopes at the interval's left and right ends, scaled by its
        // width, depart from the straight line between its knots. Both are zero for a straight
        // piece. The example gives a = {0.5, 1} and b = {1, 0.5}.
        a[i - 1] = k[i - 1] * dx1 - dy1;
        b[i - 1] = -k[i] * dx1 + dy1;
    }
}

void CubicSpline::BeginEvaluation() {
    if (xOrig.empty()) throw std::logic_error("Fit must be called before you can evaluate.");
    // The search cannot go back, so without this reset a second call starting at a smaller x would
    // use too late an interval.
    _lastIndex = 0;
}

int CubicSpline::GetNextXIndex(float x) {
    const int lastInterval = static_cast<int>(xOrig.size()) - 2;
    // The strict comparison leaves a point exactly on an inner knot in the interval to its left,
    // where t is 1. An x before the first knot stays in interval 0 with a negative t.
    while (_lastIndex < lastInterval && x > xOrig[static_cast<std::size_t>(_lastIndex) + 1])
        ++_lastIndex;
    return _lastIndex;
}

std::vector<float> CubicSpline::Eval(const std::vector<float>& x, bool debug) {
    BeginEvaluation();
    std::vector<float> y(x.size(), 0.f);
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Equal neighbours are allowed; a step back is not, because GetNextXIndex could not follow
        // it.
        if (i > 0 && x[i] < x[i - 1])
            throw std::invalid_argument("The X values to evaluate must be sorted.");
        const auto j = static_cast<std::size_t>(GetNextXIndex(x[i]));
        const float t = (x[i] - xOrig[j]) / (xOrig[j + 1] - xOrig[j]);
        // A straight blend of the two knot values plus a correction that vanishes at t = 0 and t =
        // 1, so the curve passes through the knots. In the example, x = 0.5 gives 0.5 + 0.25 ·
        // 0.75 = 0.6875.
        y[i] = (1 - t) * yOrig[j] + t * yOrig[j + 1] + t * (1 - t) * (a[j] * (1 - t) + b[j] * t);
        if (debug) std::cout << "xs = " << x[i] << ", j = " << j << ", t = " << t << '\n';
    }
    return y;
}

std::vector<float> CubicSpline::EvalSlope(const std::vector<float>& x, bool debug) {
    BeginEvaluation();
    std::vector<float> slope(x.size(), 0.f);
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (i > 0 && x[i] < x[i - 1])
            throw std::invalid_argument("The X values to evaluate must be sorted.");
        const auto j = static_cast<std::size_t>(GetNextXIndex(x[i]));
        const float dx = xOrig[j + 1] - xOrig[j];
        const float dy = yOrig[j + 1] - yOrig[j];
        const float t = (x[i] - xOrig[j]) / dx;
        // d/dx of the piece: its derivative in t divided by the interval's width.
        slope[i] = dy / dx + (1 - 2 * t) * (a[j] * (1 - t) + b[j] * t) / dx +
                   t * (1 - t) * (b[j] - a[j]) / dx;
        if (debug)
            std::cout << '[' << i << "]: xs = " << x[i] << ", j = " << j << ", t = " << t << '\n';
    }
    return slope;
}

std::vector<float> CubicSpline::FitAndEval(const std::vector<float>& x, const std::vector<float>& y,
                                           const std::vector<float>& xs, float startSlope,
                                           float endSlope, bool debug) {
    Fit(x, y, startSlope, endSlope, debug);
    return Eval(xs, debug);
}

std::vector<float> CubicSpline::Compute(const std::vector<float>& x, const std::vector<float>& y,
                                        const std::vector<float>& xs, float startSlope,
                                        float endSlope, bool debug) {
    CubicSpline spline;
    return spline.FitAndEval(x, y, xs, startSlope, endSlope, debug);
}

void CubicSpline::FitParametric(const std::vector<float>& x, const std::vector<float>& y,
                                int nOutputPoints, std::vector<float>& xs, std::vector<float>& ys,
                                float firstDx, float firstDy, float lastDx, float lastDy) {
    const std::size_t n = x.size();
    std::vector<float> dists(n, 0.f);
    float totalDist = 0;
    // Stops at the shorter list; unequal counts are then refused by Fit. The points (0,0), (3,4),
    // (3,10) give distances 0, 5 and 11. Consecutive points must differ, as these distances become
    // the knots' x values.
    for (std::size_t i = 1; i < n && i < y.size(); ++i) {
        const float dx = x[i] - x[i - 1];
        const float dy = y[i] - y[i - 1];
        totalDist += std::sqrt(dx * dx + dy * dy);
        dists[i] = totalDist;
    }

    // Even steps along the polyline; accumulated, as the samples are walked one by one.
    const std::size_t samples = nOutputPoints > 0 ? static_cast<std::size_t>(nOutputPoints) : 0;
    // A step needs at least two output points: 12 of them over a length of 11 are 1 apart.
    const float dt = totalDist / static_cast<float>(nOutputPoints - 1);
    std::vector<float> times(samples, 0.f);
    for (std::size_t i = 1; i < samples; ++i) times[i] = times[i - 1] + dt;

    if (!std::isnan(firstDx) && !std::isnan(firstDy)) NormalizeVector(firstDx, firstDy);
    if (!std::isnan(lastDx) && !std::isnan(lastDy)) NormalizeVector(lastDx, lastDy);

    CubicSpline xSpline;
    // Both fits use the same dists and times, so xs[i] and ys[i] belong to one point. A NaN
    // direction is still NaN after the division and reaches Fit as a free end. xs is overwritten
    // before y is read, so it must not be the same vector as y.
    xs = xSpline.FitAndEval(dists, x, times, firstDx / dt, lastDx / dt);
    CubicSpline ySpline;
    ys = ySpline.FitAndEval(dists, y, times, firstDy / dt, lastDy / dt);
}

void CubicSpline::NormalizeVector(float& dx, float& dy) {
    const float d = std::sqrt(dx * dx + dy * dy);
    // Written as a negated comparison so that a NaN length is refused too.
    if (!(d > std::numeric_limits<float>::denorm_min()))
        throw std::invalid_argument("The input vector is too small to be normalized.");
    dx /= d;
    dy /= d;
}

}  // namespace Lexora
