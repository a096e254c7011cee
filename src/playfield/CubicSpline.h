// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Interpolating cubic spline through a set of knots, solved for its knot slopes with one
// tridiagonal system. An end whose slope is NaN is free (zero second derivative: a natural
// spline); a finite slope clamps that end. FitParametric smooths a polyline by fitting x and
// y separately against the chord length and sampling both at even steps.
//
// Misuse throws: std::invalid_argument for bad input, std::logic_error for evaluating an
// unfitted spline. With `debug` set, Fit prints its system and evaluation writes one line
// per point to stdout.

#include <limits>
#include <vector>

namespace Lexora {

class CubicSpline {
public:
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

    CubicSpline() = default;
    /// Fits at once (see Fit).
    CubicSpline(const std::vector<float>& x, const std::vector<float>& y, float startSlope = NaN,
                float endSlope = NaN, bool debug = false);

    /// Fits the spline through (x[i], y[i]); x must increase. At least two knots of equal
    /// count are needed. An infinite slope throws
    /// "startSlope and endSlope cannot be infinity.".
    void Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope = NaN,
             float endSlope = NaN, bool debug = false);

    /// The spline's values at x, which must not decrease ("The X values to evaluate must be
    /// sorted."); before any Fit: "Fit must be called before you can evaluate.". Points
    /// beyond the outer knots continue the first or last piece.
    std::vector<float> Eval(const std::vector<float>& x, bool debug = false);
    /// The spline's first derivative at x, under the same rules as Eval.
    std::vector<float> EvalSlope(const std::vector<float>& x, bool debug = false);

    /// Fit, then Eval at xs.
    std::vector<float> FitAndEval(const std::vector<float>& x, const std::vector<float>& y,
                                  const std::vector<float>& xs, float startSlope = NaN,
                                  float endSlope = NaN, bool debug = false);

    /// FitAndEval on a new spline.
    static std::vector<float> Compute(const std::vector<float>& x, const std::vector<float>& y,
                                      const std::vector<float>& xs, float startSlope = NaN,
                                      float endSlope = NaN, bool debug = false);

    /// Fits x(τ) and y(τ) through the points (x[i], y[i]), τ being the chord length walked
    /// so far, and samples both at nOutputPoints evenly spaced τ from 0 to the total length.
    /// The end directions (firstDx, firstDy) and (lastDx, lastDy) are normalised; NaN leaves
    /// that end free.
    static void FitParametric(const std::vector<float>& x, const std::vector<float>& y,
                              int nOutputPoints, std::vector<float>& xs, std::vector<float>& ys,
                              float firstDx = NaN, float firstDy = NaN, float lastDx = NaN,
                              float lastDy = NaN);

    /// Scales (dx, dy) to unit length; a vector whose length is at most the smallest positive
    /// float throws "The input vector is too small to be normalized.".
    static void NormalizeVector(float& dx, float& dy);

    /// Per-interval coefficients (n − 1 each) and the fitted knots, for diagnostics.
    const std::vector<float>& CoefficientsA() const { return a; }
    const std::vector<float>& CoefficientsB() const { return b; }

private:
    // The interval holding x, searched onwards from _lastIndex; the last interval serves
    // everything beyond the last knot.
    int GetNextXIndex(float x);
    // Checks that the spline is fitted; the first point of every call restarts the search.
    void BeginEvaluation();

    std::vector<float> a;
    std::vector<float> b;
    std::vector<float> xOrig;
    std::vector<float> yOrig;
    int _lastIndex = 0;
};

}  // namespace Lexora
