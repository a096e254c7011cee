// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelData.h"

namespace Lexora {
namespace {

// CAT across row 2 from column 1; TO down column 3 from row 2: they share (2, 3).
const char* kCrossing = R"({"id":"lvl-1","type":0,"letters":"CATO","rowCount":4,"colCount":5,
  "words":[{"word":"CAT","awardCoins":true,"vertical":false,"rowIndex":2,"colIndex":1,"coinIndices":[0,2]},
           {"word":"TO","vertical":true,"rowIndex":2,"colIndex":3}]})";

// Keeps the order of Words(), so comparing the result checks the sorting as well as the texts.
std::vector<std::string> WordTexts(const LevelData& level) {
    std::vector<std::string> texts;
    for (const auto& w : level.Words()) texts.push_back(w.Word);
    return texts;
}

// Parsing is put off until a getter needs the text. PackIndex is set from outside, so writing and
// reading it leaves the level unloaded, while BoardRows() triggers the parse.
TEST(LevelDataParsing, PositionFieldsDoNotParseButParsedFieldsDo) {
    LevelData level(R"({"id":"a","type":1,"letters":"AB","rowCount":3,"colCount":3,"words":[]})");
    level.PackIndex = 2;
    EXPECT_EQ(level.PackIndex, 2);
    EXPECT_FALSE(level.IsLoaded());
    // A list level reports no grid even when its file names one.
    EXPECT_EQ(level.BoardRows(), 0);
    EXPECT_EQ(level.BoardCols(), 0);
    EXPECT_TRUE(level.IsLoaded());
    EXPECT_EQ(level.LevelType(), LevelData::List);
}

// Length decides first, so TO leads although it is last alphabetically; ACT and CAT tie at three
// letters and fall back to the alphabet. Other tests here pick words by index and depend on this
// order.
TEST(LevelDataParsing, WordsAreSortedByLengthThenAlphabetically) {
    LevelData level(R"({"type":1,"words":[{"word":"CAT"},{"word":"ACT"},{"word":"TO"}]})");
    EXPECT_EQ(WordTexts(level), (std::vector<std::string>{"TO", "ACT", "CAT"}));
}

// An end index is the start plus the letter count minus one, along the word's direction. TO starts
// at row 2 and ends at row 2 + 2 - 1 = 3; CAT starts at column 1 and ends at column 1 + 3 - 1 = 3.
TEST(LevelDataParsing, GridWordsCarryTheirSpanAndCoins) {
    LevelData level(kCrossing);
    ASSERT_EQ(level.Words().size(), 2u);
    const auto& to = level.Words()[0];
    const auto& cat = level.Words()[1];
    EXPECT_EQ(to.Word, "TO");
    EXPECT_TRUE(to.IsVerticalOnBoard);
    EXPECT_EQ((GridCell{to.BoardRowEndIndex, to.BoardColEndIndex}), (GridCell{3, 3}));
    // TO names no coins in the text. A grid word then holds an empty list, not an absent one;
    // absence is kept for the words of list levels.
    ASSERT_TRUE(to.CoinIndices.has_value());
    EXPECT_TRUE(to.CoinIndices->empty());
    EXPECT_EQ((GridCell{cat.BoardRowEndIndex, cat.BoardColEndIndex}), (GridCell{2, 3}));
    EXPECT_TRUE(cat.AwardCoins);
    EXPECT_EQ(*cat.CoinIndices, (std::vector<int>{0, 2}));
    EXPECT_EQ(level.BoardRows(), 4);
    EXPECT_EQ(level.BoardCols(), 5);
}

// The text gives a direction, row 4, column 2 and a coin, but a list level has no board, so all of
// them are dropped.
TEST(LevelDataParsing, ListWordsHaveNoPositionsAndNoCoinList) {
    LevelData level(
        R"({"type":1,"words":[{"word":"TO","vertical":true,"rowIndex":4,"colIndex":2,"coinIndices":[1]}]})");
    const auto& to = level.Words().at(0);
    EXPECT_FALSE(to.IsVerticalOnBoard);
    EXPECT_EQ(
        to.BoardRowStartIndex + to.BoardColStartIndex + to.BoardRowEndIndex + to.BoardColEndIndex,
        0);
    EXPECT_FALSE(to.CoinIndices.has_value());
}

// Numbers and strings stand in for each other: the id 42 becomes text, the type "0" means a grid
// and the row count "3" is a number. A fraction is cut, not rounded, so 2.9 columns are 2, and
// awardCoins 1 counts as true.
TEST(LevelDataParsing, ValuesAreReadLeniently) {
    LevelData level(R"({"id":42,"type":"0","letters":"AB","rowCount":"3","colCount":2.9,
      "words":[{"word":"AB","rowIndex":"1","awardCoins":1}, 7]})");
    EXPECT_EQ(level.Id(), "42");
    EXPECT_EQ(level.LevelType(), LevelData::Grid);
    EXPECT_EQ(level.BoardRows(), 3);
    EXPECT_EQ(level.BoardCols(), 2);
    ASSERT_EQ(level.Words().size(), 2u);  // a non-object word reads as an empty word
    // The empty word made from 7 has no letters, so it sorts ahead of AB although it comes second
    // in the text.
    EXPECT_EQ(level.Words()[0].Word, "");
    EXPECT_EQ(level.Words()[1].BoardRowStartIndex, 1);
    EXPECT_TRUE(level.Words()[1].AwardCoins);
}

// Id() sets off the only parse. Its failure is remembered, so later getters return defaults, and
// IsLoaded() is true because it tells that parsing was done, not that it succeeded.
TEST(LevelDataParsing, AFailedParseIsNotRetriedAndLeavesDefaults) {
    LevelData level("[1, 2");
    EXPECT_EQ(level.Id(), "");
    EXPECT_FALSE(level.ParseError().empty());
    EXPECT_TRUE(level.Words().empty());
    EXPECT_TRUE(level.IsLoaded());
    // This text is valid JSON, but its root is an array, which gets a reason of its own.
    EXPECT_EQ(LevelData(R"(["not", "an", "object"])").ParseError(),
              "the text is not a JSON object");
}

TEST(LevelDataLookups, ByTextIgnoresCase) {
    LevelData level(kCrossing);
    ASSERT_NE(level.GetLevelWordData("cat"), nullptr);
    EXPECT_EQ(level.GetLevelWordData("cat")->Word, "CAT");
    EXPECT_EQ(level.GetLevelWordData("COT"), nullptr);
    // The whole word has to match; the beginning of CAT finds nothing.
    EXPECT_EQ(level.GetLevelWordData("CA"), nullptr);
}

// Both words cover (2, 3): it is letter 0 of TO and letter 2 of CAT. TO wins, and the index
// returned belongs to the winning word.
TEST(LevelDataLookups, ByCellPrefersTheShorterWordAndGivesTheLetterIndex) {
    LevelData level(kCrossing);
    int index = -1;
    const WordData* atCrossing = level.GetLevelWordData(2, 3, index);
    ASSERT_NE(atCrossing, nullptr);
    EXPECT_EQ(atCrossing->Word, "TO");
    EXPECT_EQ(index, 0);
    // TO starts at row 2, so row 3 is its letter 3 - 2 = 1.
    const WordData* below = level.GetLevelWordData(3, 3, index);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->Word, "TO");
    EXPECT_EQ(index, 1);
    // CAT starts at column 1, so column 2 is its letter 2 - 1 = 1.
    const WordData* left = level.GetLevelWordData(2, 2, index);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Word, "CAT");
    EXPECT_EQ(index, 1);
    // Starting from 7 shows that a miss writes 0 into the index instead of leaving the caller's
    // value. Callers have to test the pointer, since 0 is also a valid letter index.
    index = 7;
    EXPECT_EQ(level.GetLevelWordData(0, 0, index), nullptr);
    EXPECT_EQ(index, 0);
}

// At a crossing the flag picks the word: false for across, true for down. The cell may be any one
// the word covers; CAT is found here by its last cell, not its start.
TEST(LevelDataLookups, ByLineTakesTheRequestedOrientation) {
    LevelData level(kCrossing);
    const WordData* across = level.GetLevelWordData(false, 2, 3);
    ASSERT_NE(across, nullptr);
    EXPECT_EQ(across->Word, "CAT");
    const WordData* down = level.GetLevelWordData(true, 2, 3);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->Word, "TO");
    // Only CAT covers (2, 1), and it runs across. A request for a vertical word does not fall back
    // to it.
    EXPECT_EQ(level.GetLevelWordData(true, 2, 1), nullptr);
}

// CAFÉ across the top row; ÉTÉ down the last column: they share the É at (0, 3). Letters
// beyond ASCII take two bytes each in the file and count as one letter.
const char* kAccented = R"({"id":"café","type":0,"letters":"CAFÉTÉ","rowCount":3,
  "colCount":4,"words":[{"word":"CAFÉ","rowIndex":0,"colIndex":0},
                        {"word":"ÉTÉ","vertical":true,"rowIndex":0,"colIndex":3}]})";

TEST(LevelDataUnicode, LettersAreCodePoints) {
    LevelData level(kAccented);
    EXPECT_EQ(level.PlayabilityProblem(), "");
    EXPECT_EQ(level.Id(), "caf\xC3\xA9");
    // The wheel keeps both É, because ÉTÉ uses the letter twice.
    EXPECT_EQ(level.WheelLetters(), U"CAF\u00C9T\u00C9");
    // Both words take five bytes, so a byte count would tie and put CAFÉ first. By letters it is
    // three against four, which puts ÉTÉ first. The assertion also guards the two indexed reads
    // below.
    ASSERT_EQ(WordTexts(level), (std::vector<std::string>{"\xC3\x89T\xC3\x89", "CAF\xC3\x89"}));
    const WordData& ete = level.Words()[0];
    const WordData& cafe = level.Words()[1];
    EXPECT_EQ(ete.Length(), 3);
    EXPECT_EQ(cafe.Length(), 4);
    EXPECT_EQ(cafe.Letters(), U"CAF\u00C9");
    EXPECT_EQ(cafe.Letter(3), U'\u00C9');
    // Four letters from column 0 end at column 3. Counting the five bytes would give column 4,
    // outside the four-column grid.
    EXPECT_EQ(cafe.BoardColEndIndex, 3);
    EXPECT_EQ(ete.BoardRowEndIndex, 2);
    int index = -1;
    // Comparing addresses shows that the lookups hand out the level's own entries, not copies.
    EXPECT_EQ(level.GetLevelWordData(0, 3, index), &ete);
    EXPECT_EQ(level.GetLevelWordData(false, 0, 3), &cafe);
    EXPECT_EQ(level.GetLevelWordData("caf\xC3\xA9"), &cafe);
    EXPECT_EQ(level.GetLevelWordData("\xC3\xA9t\xC3\xA9"), &ete);
    EXPECT_EQ(level.GetLevelWordData("CAFE"), nullptr);
}

// A level follows its language's letter rules: the wheel and the cells hold the letters a
// player spells, the word keeps its real spelling, and any spelling of those letters finds it.
TEST(LevelDataUnicode, TheLanguagesLetterRulesMakeTheWheelAndTheCells) {
    // The wheel and firstWordLetters are letters after the language's rules were applied;
    // firstWord is the stored spelling, which keeps accents and ß but has combining marks
    // composed.
    struct Case {
        const char* language;
        const char* text;
        std::u32string wheel;
        std::u32string firstWordLetters;
        const char* firstWord;
        std::vector<std::string> spellings;  // each finds the first word
        std::vector<std::string> others;     // none finds a word
    };
    const Case cases[] = {
        {"es",
         R"({"type":1,"letters":"TAMBI\u00c9N","words":[{"word":"TAMBI\u00c9N"},{"word":"BIEN"},
             {"word":"MATE"},{"word":"MIENTA"}]})",
         U"TAMBIEN",
         U"TAMBIEN",
         "TAMBI\xC3\x89N",
         {"TAMBIEN", "tambi\xC3\xA9n"},
         {"TAMBIN"}},
        {"es",
         R"({"type":1,"letters":"A\u00d1OS","words":[{"word":"A\u00d1OS"},{"word":"SO"}]})",
         U"A\u00D1OS",
         U"A\u00D1OS",
         "A\xC3\x91OS",
         {"a\xC3\xB1os"},
         {"ANOS"}},
        {"de",
         R"({"type":1,"letters":"STRA\u00dfE","words":[{"word":"STRA\u00dfE"},{"word":"RAST"}]})",
         U"STRASSE",
         U"STRASSE",
         "STRA\xC3\x9F"
         "E",
         {"STRASSE", "strasse",
          "stra\xC3\x9F"
          "e"},
         {"STRASE"}},
        // Decomposed: E and a combining acute are the one letter É.
        {"en",
         R"({"type":1,"letters":"CAFE\u0301","words":[{"word":"CAFE\u0301"},{"word":"CAF"}]})",
         U"CAF\u00C9",
         U"CAF\u00C9",
         "CAF\xC3\x89",
         {"CAF\xC3\x89", "CAFE\xCC\x81"},
         {"CAFE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LetterRules* rules = LetterRules::ForLanguage(c.language);
        ASSERT_TRUE(rules);
        const LevelData level(c.text, "", *rules);
        // The words must be spellable from the folded wheel. BIEN, MATE and MIENTA need a plain E,
        // which TAMBIÉN offers only once its É is folded; STRASSE likewise gets its two S from ß.
        EXPECT_EQ(level.PlayabilityProblem(), "");
        EXPECT_EQ(level.WheelLetters(), c.wheel);
        const WordData& first = level.Words().back();  // the longest
        EXPECT_EQ(first.Word, c.firstWord);
        EXPECT_EQ(first.Letters(), c.firstWordLetters);
        for (const std::string& text : c.spellings)
            EXPECT_EQ(level.GetLevelWordData(text), &first) << text;
        for (const std::string& text : c.others)
            EXPECT_EQ(level.GetLevelWordData(text), nullptr) << text;
    }
}

TEST(LevelDataUnicode, WordsSortByLetterCountNotByBytes) {
    // ÄÖÜ has three letters in six bytes: it comes before the four-letter CAFE.
    LevelData level(R"({"type":1,"words":[{"word":"CAFE"},{"word":"\u00c4\u00d6\u00dc"}]})");
    EXPECT_EQ(WordTexts(level), (std::vector<std::string>{"\xC3\x84\xC3\x96\xC3\x9C", "CAFE"}));
}

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct ProblemCase {
    const char* name;
    const char* text;
    const char* problem;  // "" when the level is playable
};

class LevelPlayability : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(LevelPlayability, ReportsWhatStopsALevel) {
    const auto& c = GetParam();
    // The level is fresh, so asking for the problem has to trigger the parse by itself.
    EXPECT_EQ(LevelData(c.text).PlayabilityProblem(), c.problem);
}

// Spelling from the wheel respects case and uses each letter once, so a single T cannot make TOT.
// On a grid both ends of a word must fit: CAT from column 1 ends at column 3, past the last
// column, 2. HugeStart begins at the largest 32-bit int, where adding the length would overflow,
// and must still be reported as outside. Where crossing words disagree, the shorter is named
// first, following the order of Words(): at row 0, column 1, TO needs T and CAT needs A.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelPlayability,
    ::testing::Values(
        ProblemCase{"Crossing", kCrossing, ""},
        ProblemCase{"List", R"({"type":1,"letters":"TAC","words":[{"word":"CAT"},{"word":"AT"}]})",
                    ""},
        ProblemCase{"NotJson", "{", "the text is not valid JSON"},
        ProblemCase{"UnknownType", R"({"type":2,"letters":"A","words":[]})",
                    "unknown level type 2"},
        ProblemCase{"NoWords", R"({"type":1,"letters":"A","words":[]})", "the level has no words"},
        ProblemCase{"EmptyWord", R"({"type":1,"letters":"A","words":[{"word":""}]})",
                    "a word is empty"},
        ProblemCase{"Repeated",
                    R"({"type":1,"letters":"TO","words":[{"word":"TO"},{"word":"TO"}]})",
                    "the word TO is listed twice"},
        ProblemCase{"LetterMissing", R"({"type":1,"letters":"CAT","words":[{"word":"COT"}]})",
                    "the word COT cannot be spelled from the letters CAT"},
        ProblemCase{"LetterUsedTwice", R"({"type":1,"letters":"TOE","words":[{"word":"TOT"}]})",
                    "the word TOT cannot be spelled from the letters TOE"},
        ProblemCase{"OtherCase", R"({"type":1,"letters":"cat","words":[{"word":"CAT"}]})",
                    "the word CAT cannot be spelled from the letters cat"},
        ProblemCase{
            "PastTheLastColumn",
            R"({"type":0,"letters":"CAT","rowCount":3,"colCount":3,"words":[{"word":"CAT","rowIndex":0,"colIndex":1}]})",
            "the word CAT lies outside the 3 x 3 grid"},
        ProblemCase{
            "PastTheLastRow",
            R"({"type":0,"letters":"CAT","rowCount":2,"colCount":3,"words":[{"word":"CAT","vertical":true,"rowIndex":0,"colIndex":0}]})",
            "the word CAT lies outside the 2 x 3 grid"},
        ProblemCase{
            "NegativeStart",
            R"({"type":0,"letters":"CAT","rowCount":3,"colCount":3,"words":[{"word":"CAT","rowIndex":-1,"colIndex":0}]})",
            "the word CAT lies outside the 3 x 3 grid"},
        ProblemCase{
            "HugeStart",
            R"({"type":0,"letters":"CAT","rowCount":3,"colCount":3,"words":[{"word":"CAT","rowIndex":0,"colIndex":2147483647}]})",
            "the word CAT lies outside the 3 x 3 grid"},
        ProblemCase{
            "HugeGrid",
            R"({"type":0,"letters":"A","rowCount":100000,"colCount":100000,"words":[{"word":"A"}]})",
            "the grid size 100000 x 100000 is out of range"},
        ProblemCase{"Accented", kAccented, ""},
        ProblemCase{
            "Umlauts",
            R"({"type":1,"letters":"\u00dc\u00d6\u00c4","words":[{"word":"\u00c4\u00d6\u00dc"}]})",
            ""},
        ProblemCase{"AccentedLetterMissing",
                    R"({"type":1,"letters":"CAFE","words":[{"word":"CAF\u00c9"}]})",
                    "the word CAF\xC3\x89 cannot be spelled from the letters CAFE"},
        // A letter written as a base letter and a mark is the one precomposed letter; a mark
        // that makes no letter with the one before it is still refused.
        ProblemCase{"CombiningMark",
                    R"({"type":1,"letters":"CAFE\u0301","words":[{"word":"CAF\u00c9"}]})", ""},
        ProblemCase{"CombiningMarkWithoutALetter",
                    R"({"type":1,"letters":"Q\u0301","words":[{"word":"Q\u0301"}]})",
                    "the letters Q\xCC\x81 hold a combining mark (U+0301) that makes no letter "
                    "with the one before it"},
        ProblemCase{"AccentedCrossingDisagrees",
                    R"({"type":0,"letters":"CAF\u00c9E","rowCount":2,"colCount":4,"words":[
                        {"word":"CAF\u00c9","rowIndex":0,"colIndex":0},{"word":"EF","vertical":true,"rowIndex":0,"colIndex":3}]})",
                    "the words EF and CAF\xC3\x89 need different letters at row 0, column 3"},
        ProblemCase{"CrossingDisagrees",
                    R"({"type":0,"letters":"CATO","rowCount":3,"colCount":3,"words":[
                        {"word":"CAT","rowIndex":0,"colIndex":0},{"word":"TO","vertical":true,"rowIndex":0,"colIndex":1}]})",
                    "the words TO and CAT need different letters at row 0, column 1"}),
    [](const auto& param) { return std::string(param.param.name); });

// A missing level has no text to parse, so it must give this reason and not the one for invalid
// JSON. The name is kept to tell which file is gone.
TEST(LevelPlayability, AMissingFileCannotBePlayed) {
    const auto missing = LevelData::Missing("levels/gone.json");
    EXPECT_TRUE(missing.IsMissing());
    EXPECT_EQ(missing.SourceName(), "levels/gone.json");
    EXPECT_EQ(missing.PlayabilityProblem(), "the level file is missing");
    EXPECT_EQ(missing.Id(), "");
}

// A source that counts its reads and its missing reports; "gone.json" cannot be read.
struct CountingSource {
    int reads = 0;
    int missing = 0;
    std::function<void(const LevelData&)> onMissing;
    // Both callbacks hold a pointer to this object, so it must stay in place and outlive each
    // level that may still read through them.
    std::shared_ptr<const LevelTextSource> Make() {
        return std::make_shared<const LevelTextSource>(
            LevelTextSource{[this](const std::string& name) -> std::optional<std::string> {
                                // Counted before the name is checked, so a failed read counts too.
                                ++reads;
                                if (name == "gone.json") return std::nullopt;
                                return std::string(kCrossing);
                            },
                            [this](const LevelData& level) {
                                // Counted before the hook runs, so the report is on record even
                                // when the hook looks into the level.
                                ++missing;
                                if (onMissing) onMissing(level);
                            }});
    }
};

TEST(LevelDataReading, AFileIsReadWhenFirstNeededAndACopyKeepsItsOwnText) {
    CountingSource source;
    LevelData level("a.json", source.Make());
    // This has to be a real copy, taken before the first read. A reference would share the read
    // made below and prove nothing.
    const LevelData unread = level;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_TRUE(level.IsDeferred());
    EXPECT_EQ(level.SourceName(), "a.json");
    EXPECT_EQ(source.reads, 0);
    // The first getter that needs the text causes the read; IsMissing() afterwards reuses its
    // result, so the count stays at one.
    EXPECT_EQ(level.Id(), "lvl-1");
    EXPECT_FALSE(level.IsMissing());
    EXPECT_EQ(source.reads, 1);

    // A copy made after the read carries the text along, so it has nothing left to fetch and the
    // count does not rise.
    const LevelData read = level;
    EXPECT_FALSE(read.IsDeferred());
    EXPECT_TRUE(read.IsLoaded());
    EXPECT_EQ(read.LevelFileContents(), kCrossing);
    EXPECT_EQ(WordTexts(read), WordTexts(level));
    // Word pointers belong to the level they came from; the copy has entries of its own, equal in
    // content but at other addresses.
    EXPECT_NE(&read.Words()[0], &level.Words()[0]) << "its own parse";
    EXPECT_EQ(source.reads, 1);
    // The copy made before the read is still unread and reads for itself.
    EXPECT_TRUE(unread.IsDeferred());
    // The earlier copy shares the source but not the result of the other level's read, so this
    // getter causes the second read.
    EXPECT_EQ(unread.BoardRows(), 4);
    EXPECT_EQ(source.reads, 2);
}

// The report runs while the level is still being loaded, and its hook calls getters on that same
// level. The missing state therefore has to be set before the report goes out; otherwise the hook
// would see an unfinished level or start another read.
TEST(LevelDataReading, AReportOfAMissingFileThatLooksIntoTheLevelFindsItMissing) {
    CountingSource source;
    std::string seen;
    source.onMissing = [&seen](const LevelData& level) {
        seen = level.IsMissing() ? level.ParseError() : "not missing";
    };
    LevelData level("gone.json", source.Make());
    // Words() starts the read, which fails and calls the hook before this line returns.
    EXPECT_TRUE(level.Words().empty());
    EXPECT_EQ(seen, "the level file is missing");
    EXPECT_EQ(level.ParseError(), "the level file is missing");
    EXPECT_TRUE(level.IsMissing());
    // One read and one report, even though getters were called both from inside the hook and after
    // it.
    EXPECT_EQ(source.reads, 1);
    EXPECT_EQ(source.missing, 1);
}

}  // namespace
}  // namespace Lexora
