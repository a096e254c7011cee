// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "content/Utf8.h"

namespace Lexora {
namespace {

constexpr char32_t R = Utf8::kReplacement;

// Decode, Length and Split have to agree on where each character starts, for bad input too, so the
// same table is put through the three of them.
TEST(Utf8, DecodesWellFormedTextAndReplacesEachBadByte) {
    struct Case {
        const char* name;
        std::string text;
        std::u32string codePoints;
    };
    // A bad sequence gives one replacement for each of its bytes, not one for the whole. By plain
    // bit arithmetic C0 AF would give 2F, a slash, ED A0 80 would give D800 and F4 90 80 80 would
    // give 110000, just past the end. "A\x80" is kept apart from "B" because B is a hex digit and
    // would be read as part of the escape.
    const Case cases[] = {
        {"ascii", "CAT", U"CAT"},
        {"two-byte letters", "CAF\xC3\x89", U"CAF\u00C9"},
        {"umlauts", "\xC3\x84\xC3\x96\xC3\x9C", U"\u00C4\u00D6\u00DC"},
        {"three and four bytes", "\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u20AC\U0001F600"},
        {"stray continuation byte",
         "A\x80"
         "B",
         {U'A', R, U'B'}},
        {"cut sequence", "A\xE2\x82", {U'A', R, R}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"surrogate half", "\xED\xA0\x80", {R, R, R}},
        {"past the last code point", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"lead byte without room", "\xFF", {R}},
        {"empty", "", U""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.text), c.codePoints) << c.name;
        EXPECT_EQ(Utf8::Length(c.text), c.codePoints.size()) << c.name;
        EXPECT_EQ(Utf8::Split(c.text).size(), c.codePoints.size()) << c.name;
    }
    // Split returns the bytes of each character unchanged, so the last piece is two bytes long.
    EXPECT_EQ(Utf8::Split("CAF\xC3\x89"), (std::vector<std::string>{"C", "A", "F", "\xC3\x89"}));
}

TEST(Utf8, EveryScalarValueSurvivesEncodingAndDecoding) {
    for (char32_t cp = 0; cp <= Utf8::kMaxCodePoint; ++cp) {
        // Surrogates cannot make the round trip: they are encoded as the replacement character, as
        // checked after the loop.
        if (!Utf8::IsScalarValue(cp)) continue;
        const std::u32string back = Utf8::Decode(Utf8::Encode(cp));
        // Stopping at the first mismatch keeps a broken encoder from printing over a million
        // failures.
        ASSERT_EQ(back, std::u32string(1, cp)) << std::hex << static_cast<unsigned>(cp);
    }
    EXPECT_EQ(Utf8::Encode(char32_t{0xD800}), Utf8::Encode(R));
    EXPECT_EQ(Utf8::Encode(char32_t{0x110000}), Utf8::Encode(R));
}

TEST(Utf8, CaseMapsTheAlphabetsAGameShipsIn) {
    struct Case {
        char32_t upper, lower;
    };
    // The distance between the cases varies, so one offset is not enough. It is 32 for U+00C0 and
    // U+0410, 38 for U+0386, 63 for U+038F and 80 for U+0401. From U+0100 on the cases alternate,
    // with capitals on even numbers at U+0100 and U+014A but on odd ones at U+0139 and U+0179.
    // U+00FF has its capital far away, at U+0178.
    const Case pairs[] = {
        {U'A', U'a'},           {U'Z', U'z'},           {U'\u00C0', U'\u00E0'},
        {U'\u00C9', U'\u00E9'}, {U'\u00DE', U'\u00FE'}, {U'\u0178', U'\u00FF'},
        {U'\u0100', U'\u0101'}, {U'\u0139', U'\u013A'}, {U'\u0147', U'\u0148'},
        {U'\u014A', U'\u014B'}, {U'\u0150', U'\u0151'}, {U'\u0179', U'\u017A'},
        {U'\u017D', U'\u017E'}, {U'\u0391', U'\u03B1'}, {U'\u03A3', U'\u03C3'},
        {U'\u03A9', U'\u03C9'}, {U'\u0386', U'\u03AC'}, {U'\u038F', U'\u03CE'},
        {U'\u0410', U'\u0430'}, {U'\u042F', U'\u044F'}, {U'\u0401', U'\u0451'},
    };
    for (const Case& c : pairs) {
        EXPECT_EQ(Utf8::ToLower(c.upper), c.lower) << std::hex << static_cast<unsigned>(c.upper);
        EXPECT_EQ(Utf8::ToUpper(c.lower), c.upper) << std::hex << static_cast<unsigned>(c.lower);
        // A letter already in the wanted case must stay as it is.
        EXPECT_EQ(Utf8::ToLower(c.lower), c.lower);
        EXPECT_EQ(Utf8::ToUpper(c.upper), c.upper);
    }
    // No case of their own: the signs, ß, ĸ, and letters outside the table.
    for (const char32_t c : {U'1', U'\u00D7', U'\u00F7', U'\u00DF', U'\u0138', U'\u05D0'}) {
        // The signs U+00D7 and U+00F7 lie 32 apart among the letters, so an offset applied to the
        // whole range would turn one into the other.
        EXPECT_EQ(Utf8::ToLower(c), c);
        EXPECT_EQ(Utf8::ToUpper(c), c);
    }
    // Letters whose other case is shared: they fold onto the ordinary letter.
    EXPECT_EQ(Utf8::FoldCase(U'\u03C2'), U'\u03C3');  // final sigma
    EXPECT_EQ(Utf8::FoldCase(U'\u017F'), U's');       // long s
    EXPECT_EQ(Utf8::FoldCase(U'\u1E9E'), U'\u00DF');  // capital sharp s
}

TEST(Utf8, TextsChangeCaseAndCompareIgnoringIt) {
    EXPECT_EQ(Utf8::ToUpper("caf\xC3\xA9"), "CAF\xC3\x89");
    EXPECT_EQ(Utf8::ToLower("\xC3\x84\xC3\x96\xC3\x9C"), "\xC3\xA4\xC3\xB6\xC3\xBC");
    EXPECT_EQ(Utf8::ToLower("\xD0\x9C\xD0\x98\xD0\xA0"), "\xD0\xBC\xD0\xB8\xD1\x80");  // МИР
    // The second text ends in a final sigma, which is already lower case. Only folding brings it
    // together with the ordinary sigma that the capital becomes.
    EXPECT_EQ(Utf8::FoldCase("\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x9F\xCE\xA3"),
              Utf8::FoldCase("\xCF\x83\xCE\xBF\xCF\x86\xCE\xBF\xCF\x82"));  // ΣΟΦΟΣ, σοφος
    EXPECT_TRUE(Utf8::EqualsIgnoringCase("Caf\xC3\xA9", "CAF\xC3\x89"));
    // An accent is a difference of letter, not of case.
    EXPECT_FALSE(Utf8::EqualsIgnoringCase("CAFE", "CAF\xC3\x89"));
    // One text being the start of the other is not enough; both must end together.
    EXPECT_FALSE(Utf8::EqualsIgnoringCase("CAF", "CAF\xC3\x89"));
    EXPECT_TRUE(Utf8::EqualsIgnoringCase("", ""));
}

}  // namespace
}  // namespace Lexora
