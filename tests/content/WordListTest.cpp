// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "content/WordList.h"

namespace Lexora {
namespace {

TEST(WordList, WindowsLineEndsGiveTheSameSet) {
    WordSet unix, windows;
    AddWordFileLines("cat\ndog\nact", unix);
    // This list also ends with a line break and the other does not, so a closing break must not
    // add an empty word.
    AddWordFileLines("cat\r\ndog\r\nact\r\n", windows);
    EXPECT_EQ(unix, windows);
}

TEST(WordList, LinesAreTrimmedAndLowerCased) {
    WordSet words;
    AddWordFileLines("  Cat \t\nDOG\ncat", words);
    EXPECT_EQ(words, (WordSet{"cat", "dog"}));
    // The set holds lower-case words, so a word to look up goes through ToLowerWord first.
    EXPECT_TRUE(words.Contains(ToLowerWord("CaT")));
    // The start of a stored word is not itself a word.
    EXPECT_FALSE(words.Contains("ca"));
}

TEST(WordList, RepeatsAnywhereInTheListCollapse) {
    WordSet words;
    AddWordFileLines("cat\ndog\nCAT\ndog\n", words);
    EXPECT_EQ(words, (WordSet{"cat", "dog"}));
    EXPECT_EQ(words.Size(), 2u);
}

TEST(WordList, BlankLinesAndAByteOrderMarkAreNoWords) {
    // The byte order mark is a separate literal because the c of "cat" is a hex digit and would
    // run into the escape before it.
    for (const char* list : {"\ncat\n\n  \n\t\r\ndog\n\n",
                             "\xEF\xBB\xBF"
                             "cat\r\ndog\r\n \r\n"}) {
        WordSet words;
        AddWordFileLines(list, words);
        EXPECT_EQ(words, (WordSet{"cat", "dog"})) << list;
        EXPECT_FALSE(words.Contains(""));
    }
    WordSet none;
    AddWordFileLines(" \n\n", none);
    EXPECT_EQ(none.Size(), 0u);
}

TEST(WordList, LettersBeyondAsciiAreLowerCasedWhole) {
    WordSet words;
    // CAFÉ, ÄÖÜ, МИР (Cyrillic) and ΣΟΦΟΣ (Greek), with a trailing no-break space kept as
    // a letter's byte and not cut off as white space.
    AddWordFileLines(
        "CAF\xC3\x89\n\xC3\x84\xC3\x96\xC3\x9C\n\xD0\x9C\xD0\x98\xD0\xA0\n"
        "\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x9F\xCE\xA3\nvoil\xC3\xA0\n",
        words);
    // The Greek selection ends in a final sigma while the list has the word in capitals, so
    // ToLowerWord and AddWordFileLines must settle on the same sigma for the lookup to succeed.
    for (const char* selection :
         {"caf\xC3\xA9", "CAF\xC3\x89", "\xC3\xA4\xC3\xB6\xC3\xBC", "\xD0\xBC\xD0\xB8\xD1\x80",
          "\xCF\x83\xCE\xBF\xCF\x86\xCE\xBF\xCF\x82", "VOIL\xC3\x80"})
        EXPECT_TRUE(words.Contains(ToLowerWord(selection))) << selection;
    // Lower-casing keeps accents, so CAFE is not found through CAFÉ.
    EXPECT_FALSE(words.Contains(ToLowerWord("CAFE")));
    EXPECT_EQ(words.Size(), 5u);
}

TEST(WordList, AListWithoutLineFeedsIsOneWord) {
    WordSet words;
    // Only the ends of a line are trimmed; the space inside stays part of the word.
    AddWordFileLines("single word", words);
    EXPECT_EQ(words, (WordSet{"single word"}));
}

TEST(WordSet, KeepsEveryWordThroughGrowthAndCollapsesRepeats) {
    WordSet words;
    // Insert returns true for a new word, and the 5000 words are all different.
    for (int i = 0; i < 5000; ++i) EXPECT_TRUE(words.Insert("w" + std::to_string(i)));
    EXPECT_FALSE(words.Insert("w42"));
    // The refused repeat must leave the count alone.
    EXPECT_EQ(words.Size(), 5000u);
    // Looked up only after the last insertion, so words stored early must have survived the later
    // growth.
    for (int i = 0; i < 5000; ++i) ASSERT_TRUE(words.Contains("w" + std::to_string(i))) << i;
    EXPECT_FALSE(words.Contains("w5000"));
    EXPECT_FALSE(words.Contains(""));
    // A set that never received a word must still answer a lookup.
    EXPECT_FALSE(WordSet{}.Contains("a"));
    EXPECT_NE(words, (WordSet{"w1"}));
}

}  // namespace
}  // namespace Lexora
