// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Utf8.h"

#include <utf8proc.h>

namespace Lexora::Utf8 {

// Turns UTF-8 into code points and back through utf8proc. Reading goes through DecodeAt, which
// Decode, Length and Split reach by way of ForEachCodePoint, so they agree on where each code
// point starts. Writing goes through Append, which both Encode forms use. DecodeAt needs `at` to
// be below the text's size.
char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + at;
    length = 1;
    if (bytes[0] < 0x80) return bytes[0];
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t used =
        utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - at), &cp);
    // The length is still 1 here, so a loop moves on by one byte and cannot stall on damaged text.
    if (used <= 0 || cp < 0) return kReplacement;
    length = static_cast<std::size_t>(used);
    return static_cast<char32_t>(cp);
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so this is enough room.
    out.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t cp) { out.push_back(cp); });
    return out;
}

std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    ForEachCodePoint(text, [&](char32_t) { ++n; });
    return n;
}

std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> out;
    // A damaged byte comes out as an encoded kReplacement, so the joined pieces may differ from
    // the text.
    ForEachCodePoint(text, [&](char32_t cp) { out.push_back(Encode(cp)); });
    return out;
}

void Append(std::string& out, char32_t cp) {
    if (!IsScalarValue(cp)) cp = kReplacement;
    utf8proc_uint8_t bytes[4];
    const auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(cp), bytes);
    out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n));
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

}  // namespace Lexora::Utf8
