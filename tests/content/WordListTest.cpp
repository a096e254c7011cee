#include <gtest/gtest.h>

#include "content/WordList.h"

namespace Lexora {
namespace {

TEST(WordList, WindowsLineEndsGiveTheSameSet) {
    WordSet unix, windows;
    AddWordFileLines("cat\ndog\nact", unix);
    AddWordFileLines("cat\r\ndog\r\nact\r\n", windows);
    // The trailing line feed ends in an empty line.
    unix.Insert("");
    EXPECT_EQ(unix, windows);
}

TEST(WordList, LinesAreTrimmedAndLowerCased) {
    WordSet words;
    AddWordFileLines("  Cat \t\nDOG\ncat", words);
    EXPECT_EQ(words, (WordSet{"cat", "dog"}));
    EXPECT_TRUE(words.Contains(ToLowerWord("CaT")));
    EXPECT_FALSE(words.Contains("ca"));
}

TEST(WordList, RepeatsAnywhereInTheListCollapse) {
    WordSet words;
    AddWordFileLines("cat\ndog\nCAT\n\ndog\n", words);
    EXPECT_EQ(words, (WordSet{"cat", "dog", ""}));
    EXPECT_EQ(words.Size(), 3u);
}

TEST(WordList, AListWithoutLineFeedsIsOneWord) {
    WordSet words;
    AddWordFileLines("single word", words);
    EXPECT_EQ(words, (WordSet{"single word"}));
}

TEST(WordSet, KeepsEveryWordThroughGrowthAndCollapsesRepeats) {
    WordSet words;
    for (int i = 0; i < 5000; ++i) EXPECT_TRUE(words.Insert("w" + std::to_string(i)));
    EXPECT_FALSE(words.Insert("w42"));
    EXPECT_EQ(words.Size(), 5000u);
    for (int i = 0; i < 5000; ++i) ASSERT_TRUE(words.Contains("w" + std::to_string(i))) << i;
    EXPECT_FALSE(words.Contains("w5000"));
    EXPECT_FALSE(words.Contains(""));
    EXPECT_FALSE(WordSet{}.Contains("a"));
    EXPECT_NE(words, (WordSet{"w1"}));
}

}  // namespace
}  // namespace Lexora
