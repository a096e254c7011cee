// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Code points to and from UTF-8. Texts stay UTF-8 everywhere they are stored or shown; these
// turn them into code points where characters are laid out, counted or compared one by one.
// Decoding is utf8proc's, so every part of the game reads a damaged byte the same way.

#include <string>
#include <string_view>
#include <vector>

namespace Lexora::Utf8 {

/// What a byte that does not start a well-formed sequence decodes to.
inline constexpr char32_t kReplacement = U'\uFFFD';
/// The largest code point.
inline constexpr char32_t kMaxCodePoint = 0x10FFFF;

/// Whether the value is a code point a text may hold: in range and not a surrogate half.
constexpr bool IsScalarValue(long long value) {
    return value >= 0 && value <= kMaxCodePoint && !(value >= 0xD800 && value <= 0xDFFF);
}

/// The code point at `at` and the bytes it takes; a byte that does not start a well-formed
/// sequence (a stray continuation byte, a cut or overlong sequence, a surrogate) is one
/// kReplacement of one byte.
char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t& length);

/// Calls visit(codePoint) for each code point of the text, as DecodeAt reads them.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit&& visit) {
    for (std::size_t at = 0, length = 0; at < text.size(); at += length)
        visit(DecodeAt(text, at, length));
}

/// The code points of the text.
std::u32string Decode(std::string_view text);
/// The number of code points Decode would give.
std::size_t Length(std::string_view text);
/// The text of each code point, in order (a letter string split into its letters).
std::vector<std::string> Split(std::string_view text);

/// Appends the code point's UTF-8 form; a value that is not a scalar value appends
/// kReplacement.
void Append(std::string& out, char32_t codePoint);
std::string Encode(char32_t codePoint);
std::string Encode(std::u32string_view codePoints);

}  // namespace Lexora::Utf8
