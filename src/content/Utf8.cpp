/*
 * Converts between UTF-8 and code points and maps letter case without using the locale. Reading
 * goes through DecodeAt, which yields kReplacement for a bad byte and moves on by one, so any
 * input is walked to its end; writing goes through Append. Case mapping works one code point to
 * one code point, over fixed ranges of Latin, Greek and Cyrillic, and leaves everything else
 * unchanged.
 */
#include "content/Utf8.h"

namespace Lexora::Utf8 {
namespace {

/// Decodes the sequence at `at`; sets `length` to the bytes it takes (1 for a bad byte).
char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Preset for the early returns: after a broken sequence only the lead byte is skipped, so the
    // bytes C3 41 give a replacement and then the letter A.
    length = 1;
    if (lead < 0x80) return lead;
    std::size_t need;
    char32_t cp;
    char32_t least;
    // The lead byte tells the sequence length and holds the top bits; `least` is the smallest
    // value that needs that length. E2 82 AC starts with cp = 0x02, grows to 0x82 and ends as
    // 0x20AC, the euro sign.
    if ((lead & 0xE0) == 0xC0) {
        need = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        need = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        need = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        return kReplacement;
    }
    // Written as a subtraction, which cannot wrap because `at` lies inside the text.
    if (text.size() - at < need) return kReplacement;
    for (std::size_t k = 1; k < need; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Refuses values spelled with more bytes than they need: C0 80 decodes to 0, below its `least`
    // of 0x80.
    if (cp < least || !IsScalarValue(cp)) return kReplacement;
    length = need;
    return cp;
}

template <typename Visit>
void ForEach(std::string_view text, Visit&& visit) {
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        const char32_t cp = DecodeAt(text, at, length);
        visit(cp);
    }
}

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

using CaseMap = char32_t (*)(char32_t);

std::string MapText(std::string_view text, CaseMap map) {
    std::string out;
    out.reserve(text.size());
    // The short path writes one byte per character, so a CaseMap must send ASCII to ASCII, as the
    // three used here do.
    if (IsAscii(text)) {
        for (char c : text) out.push_back(static_cast<char>(map(static_cast<unsigned char>(c))));
        return out;
    }
    // The result may differ in byte length: the two-byte İ becomes the one-byte i.
    ForEach(text, [&](char32_t cp) { Append(out, map(cp)); });
    return out;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    ForEach(text, [&](char32_t cp) { out.push_back(cp); });
    return out;
}

std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    ForEach(text, [&](char32_t) { ++n; });
    return n;
}

// Each piece is encoded anew, so a bad byte comes out as the replacement character and not as
// itself.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> out;
    ForEach(text, [&](char32_t cp) { out.push_back(Encode(cp)); });
    return out;
}

void Append(std::string& out, char32_t cp) {
    // Replacing first keeps the output well-formed whatever the caller passes.
    if (!IsScalarValue(cp)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // 0xE9 (é) splits into 3 and 0x29 and is written as C3 A9.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(char32_t cp) {
    std::string out;
    Append(out, cp);
    return out;
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) Append(out, cp);
    return out;
}

char32_t ToLower(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 0x20 : c;
    // Latin-1: À..Þ, without the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) return U'i';  // İ
        if (c == 0x178) return 0xFF;  // Ÿ
        // Pairs start on an even code point, except in the two runs that start on an odd one.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool paired = c <= 0x137 || (c >= 0x139 && c <= 0x148) ||
                            (c >= 0x14A && c <= 0x177) || (c >= 0x179 && c <= 0x17E);
        // Adds 1 only to the capital of a pair: 0x100 (even, normal run) gives 0x101 and 0x139
        // (odd run) gives 0x13A, while 0x101 is already lower case and stays.
        if (paired && c != 0x131 && (c % 2 == 1) == oddUpper) return c + 1;
        return c;
    }
    if (c == 0x1E9E) return 0xDF;  // capital sharp s
    // Greek: the accented capitals, then Α..Ω (0x3A2 is unassigned).
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    // Cyrillic: Ѐ..Џ, then А..Я.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    return c;
}

char32_t ToUpper(char32_t c) {
    if (c < 0x80) return c >= U'a' && c <= U'z' ? c - 0x20 : c;
    // 0xF7 is the division sign. ß (0xDF) lies outside the range and stays as it is.
    if (c >= 0xE0 && c <= 0xFE) return c == 0xF7 ? c : c - 0x20;
    // The capital Ÿ lies outside Latin-1, so the fixed distance of 0x20 does not apply.
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) return U'I';  // dotless ı
        if (c == 0x17F) return U'S';  // long ſ
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool paired = c <= 0x137 || (c >= 0x139 && c <= 0x148) ||
                            (c >= 0x14A && c <= 0x177) || (c >= 0x179 && c <= 0x17E);
        // The mirror of the test in ToLower: 0x101 goes back to 0x100 and 0x13A to 0x139.
        if (paired && c != 0x130 && (c % 2 == 0) == oddUpper) return c - 1;
        return c;
    }
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    // Must precede the range below, which would turn it into the unassigned 0x3A2.
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

char32_t FoldCase(char32_t c) {
    // Going up first joins small letters that share a capital: both ς and σ become Σ and then σ, ſ
    // becomes s, and ı becomes i.
    return ToLower(ToUpper(c));
}

std::string ToLower(std::string_view text) {
    // The cast picks the code point overload, as the name alone also fits this function.
    return MapText(text, static_cast<CaseMap>(&ToLower));
}

std::string ToUpper(std::string_view text) {
    return MapText(text, static_cast<CaseMap>(&ToUpper));
}

std::string FoldCase(std::string_view text) {
    return MapText(text, static_cast<CaseMap>(&FoldCase));
}

// Walks both texts in step without building folded copies. Each side advances by its own byte
// count, because equal letters can differ in size (İ takes two bytes, i takes one); comparing the
// sizes up front would therefore be wrong.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        std::size_t m = 0, n = 0;
        if (FoldCase(DecodeAt(a, i, m)) != FoldCase(DecodeAt(b, j, n))) return false;
        i += m;
        j += n;
    }
    // Both must be used up, so a text does not equal its own prefix.
    return i == a.size() && j == b.size();
}

}  // namespace Lexora::Utf8
