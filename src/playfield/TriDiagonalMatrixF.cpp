// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/TriDiagonalMatrixF.h"

#include <cctype>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace Lexora {

// Stores three arrays of n entries, each indexed by row, so A and C both have one slot that lies
// outside the matrix. Get and Set translate (row, col) into those arrays, and ToDisplayString
// prints through Get. Solve reads the arrays directly and changes none of them, so one matrix can
// serve several right-hand sides. The arrays are public and must keep equal lengths, as the size
// is taken from A alone.
TriDiagonalMatrixF::TriDiagonalMatrixF(int n)
    : A(static_cast<std::size_t>(n), 0.f),
      B(static_cast<std::size_t>(n), 0.f),
      C(static_cast<std::size_t>(n), 0.f) {}

float TriDiagonalMatrixF::Get(int row, int col) const {
    const auto r = static_cast<std::size_t>(row);
    if (row == col) return B.at(r);
    if (col == row - 1) return A.at(r);
    if (col == row + 1) return C.at(r);
    return 0.f;
}

void TriDiagonalMatrixF::Set(int row, int col, float value) {
    const auto r = static_cast<std::size_t>(row);
    if (row == col)
        B.at(r) = value;
    else if (col == row - 1)
        A.at(r) = value;
    else if (col == row + 1)
        C.at(r) = value;
    else
        throw std::invalid_argument("Only the main, super, and sub diagonals can be set.");
}

// Needs a nonzero B[0] and nonzero denominators, which are not checked. Example: B = {2, 2}, A[1]
// = 1, C[0] = 1, d = {3, 3} gives cPrime[0] = 0.5 and dPrime[0] = 1.5, then denominator 1.5 and
// dPrime[1] = 1, so x = {1, 1}.
std::vector<float> TriDiagonalMatrixF::Solve(const std::vector<float>& d) const {
    const std::size_t n = A.size();
    if (d.size() != n)
        throw std::invalid_argument("The input d is not the same size as this matrix.");
    // Leaves before the code below reads index 0 or computes n - 1, which would wrap around for an
    // unsigned zero.
    if (n == 0) return {};

    // Forward sweep: cPrime and dPrime replace the system by an upper bidiagonal one.
    std::vector<float> cPrime(n, 0.f);
    std::vector<float> dPrime(n, 0.f);
    cPrime[0] = n > 1 ? C[0] / B[0] : 0.f;
    dPrime[0] = d[0] / B[0];
    for (std::size_t i = 1; i < n; ++i) {
        const float denominator = B[i] - cPrime[i - 1] * A[i];
        if (i + 1 < n) cPrime[i] = C[i] / denominator;
        dPrime[i] = (d[i] - dPrime[i - 1] * A[i]) / denominator;
    }

    // Back substitution.
    std::vector<float> x(n, 0.f);
    x[n - 1] = dPrime[n - 1];
    // The test comes before the decrement, so the body runs from n - 2 down to 0, and not at all
    // for n = 1.
    for (std::size_t i = n - 1; i-- > 0;) x[i] = dPrime[i] - cPrime[i] * x[i + 1];
    return x;
}

namespace {

// "F3" splits into kind F and precision 3; the letter may be lower case. A suffix that is not
// purely digits is ignored.
std::string FormatEntry(float value, const std::string& fmt) {
    std::ostringstream out;
    const char kind =
        fmt.empty() ? 'G' : static_cast<char>(std::toupper(static_cast<unsigned char>(fmt[0])));
    const std::string digits = fmt.size() > 1 ? fmt.substr(1) : std::string();
    const bool hasDigits =
        !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
    const int precision = hasDigits ? std::atoi(digits.c_str()) : -1;
    switch (kind) {
        case 'F':
            out << std::fixed << std::setprecision(precision >= 0 ? precision : 2);
            break;
        case 'E':
            out << std::scientific << std::setprecision(precision >= 0 ? precision : 6);
            break;
        default:
            // The shortest form that reads back as the same float.
            out << std::setprecision(precision > 0 ? precision : 9);
            if (precision <= 0) {
                // 0.1f returns at p = 1 as "0.1". Nine significant digits are enough for any
                // finite float; NaN never compares equal and falls through to the plain output
                // below.
                for (int p = 1; p <= 9; ++p) {
                    std::ostringstream probe;
                    probe << std::setprecision(p) << value;
                    if (std::strtof(probe.str().c_str(), nullptr) == value) return probe.str();
                }
            }
            break;
    }
    out << value;
    return out.str();
}

}  // namespace

std::string TriDiagonalMatrixF::ToDisplayString(const std::string& fmt,
                                                const std::string& prefix) const {
    const int n = N();
    if (n == 0) return prefix + "0x0 Matrix";
    std::string text;
    for (int r = 0; r < n; ++r) {
        text += prefix;
        for (int c = 0; c < n; ++c) {
            text += FormatEntry(Get(r, c), fmt);
            if (c < n - 1) text += ", ";
        }
        text += '\n';
    }
    return text;
}

}  // namespace Lexora
