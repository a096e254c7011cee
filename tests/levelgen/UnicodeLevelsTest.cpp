// SPDX-License-Identifier: GPL-3.0-or-later
// Levels in alphabets beyond ASCII: the word list, the generator and the level rules treat a
// letter as a code point, so Cyrillic, Greek and accented Latin words make levels the game
// can play.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "content/Utf8.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/LevelRules.h"
#include "levelgen/WordList.h"

namespace Lexora::LevelGen {
namespace {

using Strings = std::vector<std::string>;

// Russian words spelled from the letters of МАРКА (a stamp), most familiar first.
const WordList& RussianWords() {
    // Built once and shared by the tests below. A word's rank is its place here: марка is 0 and
    // мир is 6. Мир needs an И, which the letters of марка lack, so it must stay out of the
    // candidates.
    static const WordList words({"марка", "Рамка", "карма", "мак", "рак", "кара", "мир"});
    return words;
}

// Sorts whole code points, so two texts compare equal when they hold the same letters in whatever
// order. Sorting the bytes instead would tear two-byte letters apart.
std::u32string SortedLetters(const std::string& text) {
    std::u32string letters = Utf8::Decode(text);
    std::sort(letters.begin(), letters.end());
    return letters;
}

TEST(UnicodeWordList, KeepsWordsOfLettersInAnyAlphabetUpperCased) {
    WordList words({"caf\xC3\xA9", "na\xC3\xAFve", "\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82",
                    "mak2", "don't", "cafe\xCC\x81", "\xE2\x82\xAC", "\xD0\xBC\xD0\xB8\xD1\x80",
                    "CAF\xC3\x89"});
    // The digit, the apostrophe, the combining accent and the euro sign are no letters;
    // CAFÉ repeats café.
    EXPECT_EQ(words.Size(), 4);
    // Refused and repeated words take no rank, so the four kept words close up to ranks 0 to 3
    // although мир is the eighth text given.
    EXPECT_EQ(words.Word(0), "CAF\xC3\x89");
    EXPECT_EQ(words.Word(1), "NA\xC3\x8FVE");
    // The small final sigma at the end of the word has the same capital as the ordinary one, Σ.
    EXPECT_EQ(words.Word(2), "\xCE\x9B\xCE\x8C\xCE\x93\xCE\x9F\xCE\xA3");  // ΛΌΓΟΣ
    // CAFÉ is five bytes in UTF-8 but four letters, because É takes two bytes.
    EXPECT_EQ(words.Length(0), 4);
    EXPECT_EQ(words.RankOf("\xD0\x9C\xD0\x98\xD0\xA0"), 3);  // МИР
    // Lookup ignores case but not accents: Café finds rank 0, while cafe is a different word and
    // finds none.
    EXPECT_EQ(words.RankOf("Caf\xC3\xA9"), 0);
    EXPECT_EQ(words.RankOf("cafe"), -1);
}

TEST(UnicodeLevels, CandidatesCountLettersNotBytes) {
    LevelGenerator generator(RussianWords(), {});
    // The bytes spell марка in small letters, so the wheel text has to be upper-cased before it is
    // matched with the list. КАРА fits because the wheel holds two А, and the result follows the
    // list's order.
    const Strings candidates = generator.Candidates("\xD0\xBC\xD0\xB0\xD1\x80\xD0\xBA\xD0\xB0");
    EXPECT_EQ(candidates, (Strings{"МАРКА", "РАМКА", "КАРМА", "МАК", "РАК", "КАРА"}));
}

TEST(UnicodeLevels, GeneratedGridAndListLevelsKeepEveryRule) {
    LevelGenerator generator(RussianWords(), {});
    for (const LevelKind kind : {LevelKind::Grid, LevelKind::List}) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::string error;
        const auto generated = generator.Generate("марка", "ru-1", kind, 7, &error);
        ASSERT_TRUE(generated) << error;
        // The level goes through its JSON text and back, so the checks see what a reader of that
        // text gets and not the generator's own structures.
        const LevelData level(ToJson(*generated).dump());
        EXPECT_EQ(CheckLevel(level), Strings{});
        EXPECT_EQ(level.PlayabilityProblem(), "");
        // Five letters, although their UTF-8 text is ten bytes long.
        EXPECT_EQ(level.WheelLetters().size(), 5u);
        EXPECT_EQ(SortedLetters(level.Letters()), SortedLetters("МАРКА"));
        // Together with the line above: the wheel holds exactly the letters of МАРКА, but must not
        // show the word in its reading order.
        EXPECT_NE(level.Letters(), "МАРКА");
        std::set<std::string> words;
        for (const WordData& word : level.Words()) words.insert(word.Word);
        EXPECT_TRUE(words.count("МАРКА"));
        if (kind == LevelKind::Grid) {
            EXPECT_GE(level.Words().size(), 3u);
            // One cell per letter of each word, shared where words cross.
            std::set<std::pair<int, int>> cells;
            for (const WordData& word : level.Words())
                for (int i = 0; i < word.Length(); ++i)
                    cells.insert({word.CellOfLetter(i).row, word.CellOfLetter(i).col});
            // The set keeps a shared cell once: МАРКА crossing МАК in one cell would give 5 + 3 -
            // 1 = 7 cells.
            EXPECT_EQ(static_cast<int>(cells.size()), generated->letterCells);
            EXPECT_GE(generated->crossings, 1);
        }
    }
}

TEST(UnicodeLevels, TheRulesCompareAccentedLetters) {
    struct Case {
        const char* text;
        Strings errors;
    };
    // In the first case CAFÉ and ÉTÉ share the É at row 0, column 3, and the wheel has the two É
    // that ÉTÉ needs. The third shows that duplicates are found regardless of case while spelling
    // is not, so café earns both errors. In the last, E and É meet in one cell and count as
    // different letters.
    const Case cases[] = {
        {R"({"id":"a","type":0,"letters":"CAF\u00c9T\u00c9","rowCount":3,"colCount":4,"words":[
             {"word":"CAF\u00c9","rowIndex":0,"colIndex":0},
             {"word":"\u00c9T\u00c9","vertical":true,"rowIndex":0,"colIndex":3}]})",
         {}},
        {R"({"id":"a","type":1,"letters":"CAFE","words":[{"word":"CAF\u00c9"},{"word":"CAFE"}]})",
         {"word \"CAFÉ\" cannot be spelled from the letters \"CAFE\""}},
        {R"({"id":"a","type":1,"letters":"CAF\u00c9","words":[{"word":"CAF\u00c9"},{"word":"caf\u00e9"}]})",
         {"duplicate word \"café\"", "word \"café\" cannot be spelled from the letters \"CAFÉ\""}},
        {R"({"id":"a","type":0,"letters":"CAF\u00c9E","rowCount":2,"colCount":4,"words":[
             {"word":"CAF\u00c9","rowIndex":0,"colIndex":0},
             {"word":"EF","vertical":true,"rowIndex":0,"colIndex":3}]})",
         {"crossing words \"EF\" and \"CAFÉ\" need different letters at row 0, column 3"}},
    };
    // The whole list is compared, so an extra error or another order fails as well.
    for (const Case& c : cases) EXPECT_EQ(CheckLevel(LevelData(c.text)), c.errors) << c.text;
}

}  // namespace
}  // namespace Lexora::LevelGen
