// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Utf8.h"

#include <utf8proc.h>

#include <cstdlib>

namespace Lexora::Utf8 {
namespace {

// Maps, compares and composes text by code point on top of utf8proc, keeping no state between
// calls. The text overloads of the case functions share MapText, which applies their one-character
// versions, and those handle ASCII without calling utf8proc. Compose instead hands utf8proc a
// whole string, decoded and encoded again beforehand.
constexpr char32_t kSharpS = U'\u00DF';

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

using CaseMap = char32_t (*)(char32_t);

std::string MapText(std::string_view text, CaseMap map) {
    std::string out;
    out.reserve(text.size());
    // Each map passed here sends ASCII to ASCII, so narrowing the result back to one char loses
    // nothing.
    if (IsAscii(text)) {
        for (char c : text) out.push_back(static_cast<char>(map(static_cast<unsigned char>(c))));
        return out;
    }
    ForEachCodePoint(text, [&](char32_t cp) { Append(out, map(cp)); });
    return out;
}

}  // namespace

char32_t ToLower(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 0x20 : c;
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}

char32_t ToUpper(char32_t c) {
    if (c < 0x80) return c >= U'a' && c <= U'z' ? c - 0x20 : c;
    // Upper-case text keeps ß (or writes SS, see LetterRules); the capital ẞ is rare.
    if (c == kSharpS) return c;
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

// Going up first merges variants that lower-casing alone keeps apart: final sigma U+03C2 becomes
// U+03A3, then U+03C3, the ordinary small sigma.
char32_t FoldCase(char32_t c) {
    return ToLower(ToUpper(c));
}

std::string ToLower(std::string_view text) {
    // The cast picks the one-character overload, which the name alone leaves open.
    return MapText(text, static_cast<CaseMap>(&ToLower));
}

std::string ToUpper(std::string_view text) {
    return MapText(text, static_cast<CaseMap>(&ToUpper));
}

std::string FoldCase(std::string_view text) {
    return MapText(text, static_cast<CaseMap>(&FoldCase));
}

// Each text has its own index because case variants can differ in bytes: the long s takes two, a
// plain s one. Nothing is composed here, so a precomposed é and an e with a combining accent count
// as different.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        std::size_t m = 0, n = 0;
        if (FoldCase(DecodeAt(a, i, m)) != FoldCase(DecodeAt(b, j, n))) return false;
        i += m;
        j += n;
    }
    // Both must be used up, or a text would equal its own beginning.
    return i == a.size() && j == b.size();
}

std::string Compose(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    // utf8proc refuses malformed input whole: read it the way Decode does first.
    const std::string clean = Encode(Decode(text));
    utf8proc_uint8_t* composed = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(clean.data()),
                     static_cast<utf8proc_ssize_t>(clean.size()), &composed,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // A negative length is an error code from utf8proc, so the well-formed but uncomposed text is
    // returned.
    if (length < 0) return clean;
    std::string out(reinterpret_cast<const char*>(composed), static_cast<std::size_t>(length));
    // utf8proc allocates the result with malloc and leaves freeing it to the caller.
    std::free(composed);
    return out;
}

std::string Compose(std::string&& text) {
    if (IsAscii(text)) return std::move(text);
    return Compose(std::string_view(text));
}

bool IsCombiningMark(char32_t c) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC ||
           category == UTF8PROC_CATEGORY_ME;
}

bool IsLetter(char32_t c) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
            return true;
        default:
            return false;
    }
}

char32_t WithoutMarks(char32_t c) {
    if (c < 0x80) return c;
    utf8proc_int32_t parts[8];
    utf8proc_int32_t last = 0;
    const utf8proc_ssize_t n = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(c), parts, 8,
                                                       UTF8PROC_DECOMPOSE, &last);
    // The count returned is the length needed, so above 8 the buffer does not hold the whole
    // decomposition.
    if (n < 1 || n > 8) return c;
    // É splits into E and U+0301, a mark, and gives E. A Hangul syllable splits into further
    // letters, so it comes back whole.
    for (utf8proc_ssize_t i = 1; i < n; ++i)
        if (!IsCombiningMark(static_cast<char32_t>(parts[i]))) return c;
    return static_cast<char32_t>(parts[0]);
}

}  // namespace Lexora::Utf8
