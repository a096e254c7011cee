// SPDX-License-Identifier: GPL-3.0-or-later
// The letter rules of each language: the letters a word shows on the wheel and the board,
// and which spellings are one word.
#include <gtest/gtest.h>

#include <string>

#include "content/LetterRules.h"
#include "content/Utf8.h"
#include "content/WordList.h"

namespace Lexora {
namespace {

const LetterRules& Rules(const char* language) {
    const LetterRules* rules = LetterRules::ForLanguage(language);
    EXPECT_TRUE(rules) << language;
    return rules ? *rules : LetterRules::English();
}

TEST(LetterRules, EachLanguageWritesItsWordsInTheLettersOfItsWheel) {
    struct Case {
        const char* language;
        std::string word;
        std::u32string letters;
    };
    const Case cases[] = {
        // English: an accented letter is a letter of its own, composed when decomposed.
        {"en", "CAF\u00C9", U"CAF\u00C9"},
        {"en", "CAFE\u0301", U"CAF\u00C9"},
        {"en", "STRA\u00DFE", U"STRA\u00DFE"},
        // Spanish: accents and the diaeresis fold, Ñ stays.
        {"es", "TAMBI\u00C9N", U"TAMBIEN"},
        {"es", "tambi\u00E9n", U"tambien"},
        {"es", "PING\u00DCINO", U"PINGUINO"},
        {"es", "A\u00D1O", U"A\u00D1O"},
        {"es", "AN\u0303O", U"A\u00D1O"},  // N and a combining tilde are Ñ
        {"es", "TAMBIE\u0301N", U"TAMBIEN"},
        // French: every accent folds, the ligatures are two letters.
        {"fr", "\u00C9COLE", U"ECOLE"},
        {"fr", "GAR\u00C7ON", U"GARCON"},
        {"fr", "NO\u00CBL", U"NOEL"},
        {"fr", "C\u0152UR", U"COEUR"},
        // German: umlauts stay, ß is SS in the case of its word, other accents fold.
        {"de", "STRA\u00DFE", U"STRASSE"},
        {"de", "stra\u00DFe", U"strasse"},
        {"de", "STRA\u1E9EE", U"STRASSE"},
        {"de", "\u00C4RGER", U"\u00C4RGER"},
        {"de", "U\u0308BER", U"\u00DCBER"},
        {"de", "CAF\u00C9", U"CAFE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules(c.language).Letters(c.word), c.letters) << c.language << " " << c.word;
    }
}

TEST(LetterRules, SpellingsAreOneWordWhenTheirLettersAreTheSameIgnoringCase) {
    struct Case {
        const char* language;
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {"en", "CAF\u00C9", "caf\u00E9", true}, {"en", "CAF\u00C9", "CAFE\u0301", true},
        {"en", "CAF\u00C9", "CAFE", false},     {"es", "TAMBI\u00C9N", "tambien", true},
        {"es", "A\u00D1O", "ANO", false},  // Ñ is no N
        {"es", "A\u00D1O", "a\u00F1o", true},   {"fr", "C\u0152UR", "coeur", true},
        {"de", "STRA\u00DFE", "STRASSE", true}, {"de", "STRA\u00DFE", "STRASE", false},
        {"de", "\u00C4RGER", "ARGER", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules(c.language).SameWord(c.a, c.b), c.same)
            << c.language << " " << c.a << " " << c.b;
    }
}

// A key is its own key: the extra-word list stores keys and looks typed words up by key.
// Long s with a comma below folds to s, which the comma then joins (found by fuzzing).
TEST(LetterRules, AMatchKeyIsItsOwnKey) {
    for (const char* language : {"en", "es", "fr", "de"}) {
        for (const std::string word : {"cA\u017F\u0326", "STRA\u00DFE", "E\u0301T\u00C9"}) {
            const std::string key = Rules(language).MatchKey(word);
            EXPECT_EQ(Rules(language).MatchKey(key), key) << language << " " << word;
        }
    }
}

TEST(LetterRules, ALanguageIsPickedByItsCodeAndEnglishIsTheDefault) {
    EXPECT_EQ(LetterRules::ForLanguage(LetterRules::kDefaultLanguage), &LetterRules::English());
    for (const char* code : {"en", "es", "fr", "de"}) EXPECT_EQ(Rules(code).Language(), code);
    for (const char* code : {"", "EN", "pt", "de_DE"})
        EXPECT_EQ(LetterRules::ForLanguage(code), nullptr) << code;
}

// The extra-word list keys its words by the language's rules, so a Spanish selection spelled
// on a wheel without accents finds the accented word, and Ñ stays apart from N.
TEST(LetterRules, TheExtraWordListKeysWordsByTheLanguagesRules) {
    const LetterRules& spanish = Rules("es");
    WordSet words;
    AddWordFileLines("tambi\u00E9n\r\n  A\u00D1O \nbien\n", words, spanish);
    EXPECT_EQ(words.Size(), 3u);
    for (const char* spelled : {"TAMBIEN", "tambien", "A\u00D1O", "BIEN"})
        EXPECT_TRUE(words.Contains(ToLowerWord(spelled, spanish))) << spelled;
    EXPECT_FALSE(words.Contains(ToLowerWord("ANO", spanish)));
    // In English the accent is a letter: the same list keeps TAMBIÉN apart from TAMBIEN.
    WordSet english;
    AddWordFileLines("tambi\u00E9n\n", english);
    EXPECT_FALSE(english.Contains(ToLowerWord("TAMBIEN")));
    EXPECT_TRUE(english.Contains(ToLowerWord("TAMBI\u00C9N")));
}

}  // namespace
}  // namespace Lexora
