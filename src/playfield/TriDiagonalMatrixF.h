// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A square tridiagonal matrix kept as its three diagonals, solved with the Thomas algorithm
// (no pivoting: fine for the diagonally dominant systems the cubic spline builds).

#include <string>
#include <vector>

namespace Lexora {

class TriDiagonalMatrixF {
public:
    /// Sub-diagonal: A[row] is the entry at (row, row − 1); A[0] is never read.
    std::vector<float> A;
    /// Main diagonal: B[row] is the entry at (row, row).
    std::vector<float> B;
    /// Super-diagonal: C[row] is the entry at (row, row + 1); C[N − 1] is never read.
    std::vector<float> C;

    /// An empty matrix (N = 0).
    TriDiagonalMatrixF() = default;
    /// An n × n matrix of zeros.
    explicit TriDiagonalMatrixF(int n);

    /// The size: the length of A.
    int N() const { return static_cast<int>(A.size()); }

    /// The entry at (row, col); 0 off the three diagonals. Throws std::out_of_range for a row
    /// outside the matrix.
    float Get(int row, int col) const;
    /// Writes an entry of one of the three diagonals; any other place throws
    /// std::invalid_argument("Only the main, super, and sub diagonals can be set.").
    void Set(int row, int col, float value);

    /// x with M·x = d. A d of another length throws
    /// std::invalid_argument("The input d is not the same size as this matrix.").
    std::vector<float> Solve(const std::vector<float>& d) const;

    /// One line per row, entries separated by ", ", each line starting with `prefix`; an
    /// empty matrix reads prefix + "0x0 Matrix". `fmt` formats each entry: "" for the
    /// shortest general form, or a letter F (fixed), E (exponent) or G (general) followed
    /// by an optional digit count, such as "F3". An unknown letter falls back to general.
    std::string ToDisplayString(const std::string& fmt = "", const std::string& prefix = "") const;
};

}  // namespace Lexora
