// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/LetterRules.h"

#include <algorithm>
#include <array>

#include "content/Utf8.h"

namespace Lexora {
namespace {

using Spelling = LetterRules::Spelling;

constexpr std::array<Spelling, 4> kFrenchSpellings{{
    {U'\u0152', U"OE", U"OE"},  // Œ
    {U'\u0153', U"oe", U"oe"},  // œ
    {U'\u00C6', U"AE", U"AE"},  // Æ
    {U'\u00E6', U"ae", U"ae"},  // æ
}};
constexpr std::array<Spelling, 2> kGermanSpellings{{
    {U'\u00DF', U"SS", U"ss"},  // ß: STRAßE is STRASSE, straße is strasse
    {U'\u1E9E', U"SS", U"SS"},  // capital ẞ
}};

constexpr LetterRules kEnglish({.code = "en"});
constexpr LetterRules kSpanish({.code = "es", .foldAccents = true, .kept = U"\u00D1\u00F1"});
constexpr LetterRules kFrench({.code = "fr",
                               .foldAccents = true,
                               .spelledOutLetters = U"\u0152\u0153\u00C6\u00E6",
                               .spellings = kFrenchSpellings.data()});
constexpr LetterRules kGerman({.code = "de",
                               .foldAccents = true,
                               .kept = U"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC",
                               .spelledOutLetters = U"\u00DF\u1E9E",
                               .spellings = kGermanSpellings.data()});

/// Whether no letter of the word is lower case, leaving out the letters written out (ß is
/// the lower case of ẞ, yet STRAßE is how upper-case text has always spelled it).
bool IsUpperCaseWord(const std::u32string& letters, std::u32string_view spelledOut) {
    for (char32_t c : letters)
        if (Utf8::ToUpper(c) != c && spelledOut.find(c) == std::u32string_view::npos) return false;
    return true;
}

}  // namespace

const LetterRules& LetterRules::English() {
    return kEnglish;
}

const LetterRules* LetterRules::ForLanguage(std::string_view code) {
    for (const LetterRules* rules : {&kEnglish, &kSpanish, &kFrench, &kGerman})
        if (rules->Language() == code) return rules;
    return nullptr;
}

void LetterRules::AppendLetter(std::u32string& out, char32_t c, bool upperWord) const {
    if (const auto at = table_.spelledOutLetters.find(c); at != std::u32string_view::npos) {
        const Spelling& spelling = table_.spellings[at];
        out += upperWord ? spelling.upper : spelling.lower;
        return;
    }
    if (!table_.foldAccents || c < 0x80 || table_.kept.find(c) != std::u32string_view::npos) {
        out += c;
        return;
    }
    // A mark composition left alone (no precomposed letter) goes with the accents.
    if (Utf8::IsCombiningMark(c)) return;
    out += Utf8::WithoutMarks(c);
}

std::u32string LetterRules::Letters(std::string_view text) const {
    // No language changes an ASCII letter, and ASCII composes with nothing.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::u32string(text.begin(), text.end());
    const std::u32string written = Utf8::Decode(Utf8::Compose(text));
    if (KeepsSpelling()) return written;
    std::u32string out;
    out.reserve(written.size());
    const bool upperWord = IsUpperCaseWord(written, table_.spelledOutLetters);
    for (char32_t c : written) AppendLetter(out, c, upperWord);
    return out;
}

std::string LetterRules::LetterText(std::string_view text) const {
    return Utf8::Encode(Letters(text));
}

std::string LetterRules::MatchKey(std::string_view text) const {
    // Folding can give a letter a mark joins that its capital did not (long s and a comma
    // below become s and a comma, which compose): the letters are made again after it, so a
    // key is its own key.
    return LetterText(Utf8::FoldCase(LetterText(text)));
}

}  // namespace Lexora
