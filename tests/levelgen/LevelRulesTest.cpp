// SPDX-License-Identifier: GPL-3.0-or-later
// The level rules on small level texts: the cases the validator fixtures do not show one by
// one, and the grid figures the quality report is built on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LevelData.h"
#include "levelgen/LevelRules.h"

namespace Lexora::LevelGen {
namespace {

// CAT across on row 0, ACT down from its A: a sound two-word grid.
const char* kCatAct = R"({"id": "a", "type": 0, "letters": "TAC", "rowCount": 3, "colCount": 3,
  "words": [{"word": "CAT", "vertical": false, "rowIndex": 0, "colIndex": 0},
            {"word": "ACT", "vertical": true, "rowIndex": 0, "colIndex": 1}]})";

TEST(LevelRules, SoundLevelsHaveNoErrors) {
    const char* levels[] = {
        kCatAct,
        // List levels carry no positions; grid keys in them are ignored.
        R"({"id": "c", "type": 1, "letters": "TAC", "rowCount": 1, "colCount": 1,
            "words": [{"word": "CAT", "vertical": true, "rowIndex": 9, "colIndex": 9}, {"word": "ACT"}]})",
        // A number as the id and a type given as text read leniently.
        R"({"id": 17, "type": "1", "letters": "TAC", "words": [{"word": "CAT"}, {"word": "ACT"}]})",
    };
    for (const char* text : levels) {
        EXPECT_EQ(CheckLevel(LevelData(text)), std::vector<std::string>{}) << text;
    }
}

TEST(LevelRules, EachBrokenRuleIsNamed) {
    struct Case {
        const char* text;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {R"([1, 2])", {"the text is not a JSON object"}},
        {R"({"id": "d", "type": 1, "letters": "CATat", "words": [{"word": "CAT"}, {"word": "Cat"}]})",
         {"duplicate word \"Cat\""}},
        {R"({"id": "d", "type": 1, "letters": "TAC", "words": [{"word": "cat"}, {"word": "ACT"}]})",
         {"word \"cat\" cannot be spelled from the letters \"TAC\""}},
        // One word is no puzzle, on a grid (where it needs no crossing) or in a list.
        {R"({"id": "d", "type": 0, "letters": "TAC", "rowCount": 1, "colCount": 3,
             "words": [{"word": "CAT", "rowIndex": 0, "colIndex": 0}]})",
         {"only 1 word: a level needs at least 2"}},
        {R"({"id": "d", "type": 1, "letters": "TAC", "words": [{"word": "CAT"}]})",
         {"only 1 word: a level needs at least 2"}},
        {R"({"id": "d", "type": 1, "letters": "TAC", "words": [{"word": "CAT"}, {"word": ""}]})",
         {"empty word"}},
        {R"({"id": "d", "type": 0, "letters": "TAC", "rowCount": 3, "colCount": 3,
             "words": [{"word": "CAT", "rowIndex": 0, "colIndex": 0},
                       {"word": "ACT", "vertical": true, "rowIndex": -1, "colIndex": 1}]})",
         // A word outside the grid is left off it, so the word it crossed crosses nothing.
         {"word \"ACT\" has a cell outside the 3 x 3 grid", "word \"CAT\" crosses no other word"}},
        {R"({"id": "d", "type": 0, "letters": "TAC", "rowCount": 3, "colCount": 3,
             "words": [{"word": "CAT", "rowIndex": 0, "colIndex": 0, "coinIndices": [-1]},
                       {"word": "ACT", "vertical": true, "rowIndex": 0, "colIndex": 1}]})",
         {"coin index -1 is outside word \"CAT\""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckLevel(LevelData(c.text)), c.errors) << c.text;
    }
}

// Spelling is judged by the letter rules of the level's language: in Spanish TAMBIÉN's
// wheel spells BIEN, and TAMBIEN is the same word as TAMBIÉN; Ñ is no N.
TEST(LevelRules, TheLevelsLanguageDecidesWhatItsLettersSpell) {
    const char* bien = R"({"id": "s", "type": 1, "letters": "TAMBI\u00c9N",
      "words": [{"word": "TAMBI\u00c9N"}, {"word": "BIEN"}, {"word": "MATE"}, {"word": "MIENTA"}]})";
    const char* twice = R"({"id": "s", "type": 1, "letters": "TAMBIEN",
      "words": [{"word": "TAMBI\u00c9N"}, {"word": "TAMBIEN"}]})";
    const char* ano = R"({"id": "s", "type": 1, "letters": "A\u00d1O",
      "words": [{"word": "A\u00d1O"}, {"word": "ANO"}]})";
    const LetterRules& spanish = *LetterRules::ForLanguage("es");
    EXPECT_EQ(CheckLevel(LevelData(bien, "", spanish)), std::vector<std::string>{});
    EXPECT_EQ(CheckLevel(LevelData(bien)),
              (std::vector<std::string>{
                  "word \"BIEN\" cannot be spelled from the letters \"TAMBI\xC3\x89N\"",
                  "word \"MATE\" cannot be spelled from the letters \"TAMBI\xC3\x89N\"",
                  "word \"MIENTA\" cannot be spelled from the letters \"TAMBI\xC3\x89N\""}));
    EXPECT_EQ(CheckLevel(LevelData(twice, "", spanish)),
              std::vector<std::string>{"duplicate word \"TAMBI\xC3\x89N\""});
    EXPECT_EQ(
        CheckLevel(LevelData(ano, "", spanish)),
        std::vector<std::string>{"word \"ANO\" cannot be spelled from the letters \"A\xC3\x91O\""});
}

// Two across words on rows 0 and 1 that both cross one down word: the column they share
// besides the crossing forms a two-letter down run that is no listed word.
TEST(LevelRules, ParallelWordsSideBySideFormAnAccidentalWord) {
    LevelData level(R"({"id": "e", "type": 0, "letters": "TACS", "rowCount": 3, "colCount": 5,
      "words": [{"word": "CATS", "rowIndex": 0, "colIndex": 0},
                {"word": "SAT", "vertical": true, "rowIndex": 0, "colIndex": 3},
                {"word": "CAT", "rowIndex": 1, "colIndex": 2}]})");
    EXPECT_EQ(CheckLevel(level), std::vector<std::string>{
                                     "letters down at column 2, rows 0-1 are not one listed word"});
}

TEST(LevelRules, GridFiguresCountSharedAndLetterCells) {
    GridFigures figures = MeasureGrid(LevelData(kCatAct));
    EXPECT_EQ(figures.crossings, 1);
    EXPECT_EQ(figures.letterCells, 5);
    EXPECT_EQ(figures.parts, 1);

    GridFigures apart = MeasureGrid(LevelData(R"({"id": "f", "type": 0, "letters": "TAC",
      "rowCount": 3, "colCount": 3, "words": [{"word": "CAT", "rowIndex": 0, "colIndex": 0},
      {"word": "ACT", "rowIndex": 2, "colIndex": 0}]})"));
    EXPECT_EQ(apart.crossings, 0);
    EXPECT_EQ(apart.parts, 2);
}

}  // namespace
}  // namespace Lexora::LevelGen
