#pragma once
// Letters are Unicode code points. Texts stay UTF-8 everywhere they are stored or shown (level
// files, the save, the labels); these helpers turn them into code points where letters are
// counted, compared or placed one by one.
//
// Case: a small table of simple one-to-one mappings, enough for the alphabets a word game
// ships in: ASCII, Latin-1, Latin Extended-A, basic Greek and basic Cyrillic. Other code
// points have no case here and compare as they are. Comparisons and dictionary keys use the
// folded form (upper-cased, then lower-cased), so the final sigma and the long s meet their
// ordinary letters.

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

/// The code points of the text. Each byte that does not belong to a well-formed sequence
/// (a stray continuation byte, a cut or overlong sequence, a surrogate) gives one kReplacement.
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

char32_t ToLower(char32_t c);
char32_t ToUpper(char32_t c);
/// ToLower(ToUpper(c)): one form for every case variant of a letter.
char32_t FoldCase(char32_t c);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string FoldCase(std::string_view text);
/// Whether the two texts spell the same letters ignoring case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Lexora::Utf8
