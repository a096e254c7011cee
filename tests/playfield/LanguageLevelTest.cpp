// SPDX-License-Identifier: GPL-3.0-or-later
// Levels of other languages played through the real game controller, wheel and boards: the
// wheel and the cells hold the letters the language's rules give, typed and dragged words
// find the level's words however they are spelled, and the level keeps the real spelling.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/CatalogueFile.h"
#include "content/Utf8.h"
#include "game/GameController.h"
#include "platform/Element.h"
#include "platform/Text.h"
#include "playfield/WordBoardGrid.h"
#include "playfield/WordBoardList.h"
#include "playfield/board/BoardScene.h"
#include "playfield/wheel/WheelScene.h"

namespace {

using Lexora::CatalogueFile;
using Lexora::CategoryInfo;
using Lexora::GameController;
using Lexora::LevelSaveData;
using Lexora::WordBoardGrid;
using Lexora::WordBoardList;
using Lexora::Platform::Element;
using Lexora::Platform::Key;
using Lexora::Testing::Live;
using Lexora::Testing::WheelScene;
using Strings = std::vector<std::string>;

// Spanish: a list level whose seed carries an accent.
const char* kTambien = R"({"id":"tambien","type":1,"letters":"TAMBI\u00c9N",
  "words":[{"word":"TAMBI\u00c9N"},{"word":"MIENTA"},{"word":"BIEN"},{"word":"MATE"}]})";
// German: STRAßE across the top row in seven cells, RAST down from its R.
const char* kStrasse = R"({"id":"strasse","type":0,"letters":"STRA\u00dfE","rowCount":4,
  "colCount":7,"words":[{"word":"STRA\u00dfE","rowIndex":0,"colIndex":0},
                        {"word":"RAST","vertical":true,"rowIndex":0,"colIndex":2}]})";

class LanguageLevelTest : public ::testing::Test {
protected:
    WheelScene scene{false};
    WordBoardGrid* grid = nullptr;
    WordBoardList* list = nullptr;
    GameController* controller = nullptr;

    void Start(const char* language, const char* level) {
        grid =
            Lexora::Testing::AddBoardAboveTheWheel<WordBoardGrid>(scene.engine->Canvas(), "grid");
        list =
            Lexora::Testing::AddBoardAboveTheWheel<WordBoardList>(scene.engine->Canvas(), "list");

        CatalogueFile catalogue;
        catalogue.settings.language = language;
        catalogue.packInfos.push_back({"Test", scene.pack.color, "", {}});
        CategoryInfo category;
        category.displayName = language;
        category.levelFiles.push_back({"levels/1.json", level});
        catalogue.packInfos.back().categoryInfos.push_back(std::move(category));

        Element* element = scene.engine->Canvas().CreateChild("game_controller");
        element->SetActive(false);
        controller = element->AddComponent<GameController>();
        controller->Configure(std::move(catalogue));
        auto& n = controller->Neighbours();
        n.letterWheel = scene.wheel;
        n.wordBoardGrid = grid;
        n.wordBoardList = list;
        element->SetActive(true);
        controller->StartLevel(1);
        ASSERT_TRUE(controller->CurrentActiveLevel());
    }

    Strings WheelLetters() const {
        Strings out;
        for (const auto* letter : scene.wheel->LetterUIs()) out.push_back(letter->Letter());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Drags over free wheel letters spelling the word, one code point per letter.
    void Spell(const std::string& word) {
        const std::vector<std::size_t> order = scene.LettersSpelling(word);
        ASSERT_EQ(order.size(), Lexora::Utf8::Length(word)) << word;
        scene.DragOver(order);
    }
    std::shared_ptr<LevelSaveData> Record() const {
        return controller->CurrentActiveLevel()->levelSaveData;
    }
    std::string CellText(int r, int c) const {
        return Live(Live(grid->wordBoardCells[static_cast<std::size_t>(r)]
                                             [static_cast<std::size_t>(c)])
                        .letterText)
            .GetText();
    }
};

TEST_F(LanguageLevelTest, TambiensWheelHasNoAccentAndSpellsBienMateAndMienta) {
    Start("es", kTambien);
    EXPECT_EQ(WheelLetters(), (Strings{"A", "B", "E", "I", "M", "N", "T"}));
    // Every cell of the list shows the wheel's letters: TAMBIEN, not TAMBIÉN.
    const auto& words = controller->CurrentActiveLevel()->levelData->Words();
    std::string shown;
    for (const auto* cell : list->GetWordGridCells(words.back()))
        shown += Live(cell->letterText).GetText();
    EXPECT_EQ(shown, "TAMBIEN");

    Spell("BIEN");
    scene.engine.Frames(100);
    scene.Type(U"mate");
    scene.Press(Key::Enter);
    scene.engine.Frames(100);
    // An accent typed on the keyboard is the wheel's plain letter.
    scene.Type(U"tambi\u00E9n");
    EXPECT_EQ(scene.updates.back(), "TAMBIEN");
    scene.Press(Key::Enter);
    scene.engine.Frames(100);
    // The record keeps the real spelling, for the definition and the save.
    EXPECT_EQ(Record()->foundWords, (Strings{"BIEN", "MATE", "TAMBI\xC3\x89N"}));
    Spell("MIENTA");
    EXPECT_EQ(controller->LastCompletedLevelNumber(), 1);
}

TEST_F(LanguageLevelTest, TypedStrasseFillsTheSevenCellsOfStrasse) {
    Start("de", kStrasse);
    EXPECT_EQ(WheelLetters(), (Strings{"A", "E", "R", "S", "S", "S", "T"}));
    scene.Type(U"strasse");
    EXPECT_EQ(scene.updates.back(), "STRASSE");
    scene.Press(Key::Enter);
    EXPECT_EQ(Record()->foundWords, (Strings{"STRA\xC3\x9F"
                                             "E"}));
    const char32_t h = LevelSaveData::kHiddenCell;
    EXPECT_EQ(Record()->characterGrid[0],
              (std::vector<char32_t>{U'S', U'T', U'R', U'A', U'S', U'S', U'E'}));
    EXPECT_EQ(Record()->characterGrid[1][2], h);
    scene.engine.Frames(100);
    EXPECT_EQ(CellText(0, 4), "S");
    EXPECT_EQ(CellText(0, 5), "S");

    // Spelled again, with the ß key standing for both of its S, the word is already found.
    scene.Type(U"stra\u00DFe");
    EXPECT_EQ(scene.updates.back(), "STRASSE");
    scene.Press(Key::Enter);
    EXPECT_EQ(Record()->foundWords.size(), 1u);
    Spell("RAST");
    EXPECT_EQ(controller->LastCompletedLevelNumber(), 1);
}

TEST_F(LanguageLevelTest, InSpanishNAndEnyeAreTwoLetters) {
    Start("es", R"({"id":"anos","type":1,"letters":"A\u00d1OSN",
      "words":[{"word":"A\u00d1OS"},{"word":"SON"}]})");
    // N does not select the Ñ, nor Ñ the N.
    scene.Type(U"a\u00F1os");
    EXPECT_EQ(scene.updates.back(), "A\xC3\x91OS");
    scene.Press(Key::Escape);
    scene.Type(U"anos");
    scene.Press(Key::Enter);
    EXPECT_TRUE(Record()->foundWords.empty());
    scene.Type(U"a\u00F1os");
    scene.Press(Key::Enter);
    EXPECT_EQ(Record()->foundWords, (Strings{"A\xC3\x91OS"}));
}

// A language the game has no rules for is said once; its levels are read as English.
TEST_F(LanguageLevelTest, ALanguageWithoutRulesIsReportedAndReadAsEnglish) {
    Start("xx", kStrasse);
    EXPECT_TRUE(scene.engine->GetLog().Contains(
        "[GameController] The catalogue's language \"xx\" has no letter rules"));
    EXPECT_EQ(WheelLetters(), (Strings{"A", "E", "R", "S", "T", "\xC3\x9F"}));
    EXPECT_EQ(controller->Rules().Language(), "en");
}

}  // namespace
