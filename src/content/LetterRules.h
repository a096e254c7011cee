// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a language's words become the letters of the wheel and the board, and when two
// spellings are the same word. A level file spells its words as the language writes them
// (TAMBIÉN, STRAßE); the wheel and the board show, and the player spells, the letters these
// rules give (TAMBIEN, STRASSE), while the definition keeps the real spelling.
//
// Every language composes first, so a letter written as a base letter and combining marks
// is one letter. Then, per language:
//   en  letters as written (an accented letter is a letter of its own);
//   es  accents folded (É and E are one letter), Ñ a letter of its own;
//   fr  accents folded, Œ and Æ written as two letters;
//   de  Ä, Ö and Ü letters of their own, other accents folded, ß written as SS.

#include <string>
#include <string_view>

namespace Lexora {

class LetterRules {
public:
    /// The language every catalogue without a language of its own is in.
    static constexpr std::string_view kDefaultLanguage = "en";

    static const LetterRules& English();
    /// The rules of a language code ("en", "es", "fr", "de"); null for a language without
    /// rules.
    static const LetterRules* ForLanguage(std::string_view code);

    std::string_view Language() const { return table_.code; }
    /// Whether the letters are the composed text as written (no accent folded, no letter
    /// written out): two spellings are then one word only when they differ in case alone.
    bool KeepsSpelling() const { return !table_.foldAccents && table_.spelledOutLetters.empty(); }

    /// The letters the wheel and the board show for a word (or a wheel's letter string).
    std::u32string Letters(std::string_view text) const;
    /// Letters as UTF-8.
    std::string LetterText(std::string_view text) const;
    /// The form spellings are compared and looked up in: the letters, case-folded. Two
    /// spellings are the same word when their keys are equal.
    std::string MatchKey(std::string_view text) const;
    bool SameWord(std::string_view a, std::string_view b) const {
        return MatchKey(a) == MatchKey(b);
    }

    /// One letter written as several (ß as SS): `upper` in an upper-case word, else `lower`.
    struct Spelling {
        char32_t letter;
        std::u32string_view upper;
        std::u32string_view lower;
    };
    struct Table {
        std::string_view code;
        /// Whether accents are folded away, except on the kept letters.
        bool foldAccents = false;
        std::u32string_view kept;
        std::u32string_view spelledOutLetters;  // the letters of `spellings`, same order
        const Spelling* spellings = nullptr;
    };

    explicit constexpr LetterRules(Table table) : table_(table) {}

private:
    void AppendLetter(std::u32string& out, char32_t c, bool upperWord) const;

    Table table_;
};

}  // namespace Lexora
