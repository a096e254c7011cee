// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letters are Unicode code points (see platform/Utf8.h for the decoding). These add what a
// word game needs of Unicode on top: case mapping and canonical composition, from utf8proc.
//
// Case: Unicode's simple one-to-one mappings, so a word keeps its number of letters. ß
// stays ß in upper case, as upper-case text spells it (the letter rules of a language write
// it as SS where they must); the rare capital ẞ lower-cases to it.
// Comparisons and dictionary keys use the folded form (upper-cased, then lower-cased), so
// the final sigma and the long s meet their ordinary letters.

#include <string>
#include <string_view>

#include "platform/Utf8.h"

namespace Lexora::Utf8 {

char32_t ToLower(char32_t c);
char32_t ToUpper(char32_t c);
/// ToLower(ToUpper(c)): one form for every case variant of a letter.
char32_t FoldCase(char32_t c);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string FoldCase(std::string_view text);
/// Whether the two texts spell the same letters ignoring case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The text in Unicode's composed form (NFC): a letter written as a base letter and
/// combining marks becomes the one precomposed letter where Unicode has it. Bytes that are
/// not well-formed UTF-8 become kReplacement first.
std::string Compose(std::string_view text);
/// Compose without a copy for the common ASCII text.
std::string Compose(std::string&& text);
/// Whether the code point is a combining mark (of any script).
bool IsCombiningMark(char32_t c);
/// Whether the code point is a letter (of any script, any case).
bool IsLetter(char32_t c);
/// The letter without its accents: its canonical decomposition less the marks (É → E,
/// Ç → C); a letter without a decomposition is itself (Ø, Ł).
char32_t WithoutMarks(char32_t c);

}  // namespace Lexora::Utf8
