#include "content/WordList.h"

#include <gtest/gtest.h>

namespace Lexora {
namespace {

TEST(WordList, WindowsLineEndsGiveTheSameSet) {
    WordSet unix, windows;
    AddWordFileLines("cat\ndog\nact", unix);
    AddWordFileLines("cat\r\ndog\r\nact\r\n", windows);
    windows.erase("");  // the trailing line feed ends in an empty line
    EXPECT_EQ(unix, windows);
}

TEST(WordList, LinesAreTrimmedAndLowerCased) {
    WordSet words;
    AddWordFileLines("  Cat \t\nDOG\ncat", words);
    EXPECT_EQ(words, (WordSet{"cat", "dog"}));
    EXPECT_TRUE(words.contains(ToLowerWord("CaT")));
}

TEST(WordList, AListWithoutLineFeedsIsOneWord) {
    WordSet words;
    AddWordFileLines("single word", words);
    EXPECT_EQ(words, (WordSet{"single word"}));
}

}  // namespace
}  // namespace Lexora
