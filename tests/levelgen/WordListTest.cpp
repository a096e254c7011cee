// SPDX-License-Identifier: GPL-3.0-or-later
// The common-word list's index: which words a wheel spells and the rank of a word, checked
// against plain counting over the shipped list.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Utf8.h"
#include "levelgen/CommonWords.h"
#include "levelgen/WordList.h"

namespace Lexora::LevelGen {
namespace {

using Testing::CommonWords;

// Whether the wheel holds every letter of the word as often as the word needs it.
bool Spells(const std::u32string& wheel, const std::u32string& word) {
    std::map<char32_t, int> left;
    for (char32_t c : wheel) ++left[c];
    for (char32_t c : word)
        if (--left[c] < 0) return false;
    return true;
}

TEST(WordListIndex, SpellableWordsAreExactlyThoseTheWheelsLettersCover) {
    struct Case {
        const char* wheel;
        int minLength;
    };
    const Case cases[] = {
        {"PLANETS", 3},          // seven different letters
        {"LETTERS", 3},          // repeated letters: TT, EE
        {"BOOKKEEPER", 2},       // letters three times
        {"MISSISSIPPI", 1},      // few letters, many repeats
        {"A", 1},                // a single letter
        {"QZXJ", 2},             // nothing
        {"UNCOPYRIGHTABLE", 4},  // more different letters than the groups are walked for
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 9},
    };
    const WordList& words = CommonWords();
    for (const auto& c : cases) {
        const std::u32string wheel = Utf8::Decode(c.wheel);
        std::vector<int> expected;
        for (int rank = 0; rank < words.Size(); ++rank) {
            const std::u32string word = Utf8::Decode(words.Word(rank));
            if (static_cast<int>(word.size()) >= c.minLength && Spells(wheel, word))
                expected.push_back(rank);
        }
        const auto letters = LetterCounts::OfKnown(wheel, words.Letters());
        ASSERT_TRUE(letters) << c.wheel;
        EXPECT_EQ(words.SpellableFrom(*letters, c.minLength), expected) << c.wheel;
    }
}

TEST(WordListIndex, EveryWordFindsItsRankInAnyCaseAndOthersNone) {
    const WordList& words = CommonWords();
    ASSERT_GT(words.Size(), 10000);
    for (int rank = 0; rank < words.Size(); ++rank) {
        ASSERT_EQ(words.RankOf(words.Word(rank)), rank) << words.Word(rank);
        ASSERT_EQ(words.Length(rank), static_cast<int>(Utf8::Decode(words.Word(rank)).size()));
    }
    EXPECT_EQ(words.RankOf(Utf8::ToLower(words.Word(7))), 7);
    for (const char* absent : {"", "QQQQ", "PLANETSX", "A B"}) EXPECT_EQ(words.RankOf(absent), -1);
}

TEST(WordListIndex, ARepeatedWordKeepsItsFirstRankAndLeavesNoGap) {
    const WordList words({"tea", " eat ", "TEA", "ate\r", "Eat", "eta"});
    ASSERT_EQ(words.Size(), 4);
    EXPECT_EQ(words.RankOf("tea"), 0);
    EXPECT_EQ(words.RankOf("EAT"), 1);
    EXPECT_EQ(words.RankOf("ate"), 2);
    EXPECT_EQ(words.RankOf("eta"), 3);
    const auto letters = LetterCounts::OfKnown(U"TEA", words.Letters());
    ASSERT_TRUE(letters);
    EXPECT_EQ(words.SpellableFrom(*letters, 3), (std::vector<int>{0, 1, 2, 3}));
    const WordList text = WordList::FromText("tea\n eat \nTEA\nate\r\n\nEat\neta");
    EXPECT_EQ(text.Size(), 4);
    EXPECT_EQ(text.RankOf("eta"), 3);
}

}  // namespace
}  // namespace Lexora::LevelGen
