// SPDX-License-Identifier: GPL-3.0-or-later
// Levels spelled beyond ASCII, played through the real game controller, wheel, banner and
// boards: each accented letter is one wheel letter, one cell and one grid value.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/CatalogueFile.h"
#include "content/Utf8.h"
#include "game/GameController.h"
#include "platform/AlphaGroup.h"
#include "platform/Element.h"
#include "platform/Text.h"
#include "playfield/SelectedLetters.h"
#include "playfield/WordBoardGrid.h"
#include "playfield/WordBoardList.h"
#include "playfield/board/BoardScene.h"
#include "playfield/wheel/WheelScene.h"

namespace {

using Lexora::CatalogueFile;
using Lexora::CategoryInfo;
using Lexora::GameController;
using Lexora::LevelSaveData;
using Lexora::SelectedLetters;
using Lexora::WordBoardCell;
using Lexora::WordBoardGrid;
using Lexora::WordBoardList;
using Lexora::Platform::AlphaGroup;
using Lexora::Platform::Element;
using Lexora::Platform::Image;
using Lexora::Platform::Key;
using Lexora::Platform::Text;
using Lexora::Testing::Live;
using Lexora::Testing::WheelScene;
using State = WordBoardCell::State;
using Strings = std::vector<std::string>;

// CAFÉ across the top row, ÉTÉ down the last column, sharing the É at (0, 3): six wheel
// letters and six cells. Then a list level of umlauts.
const char* kCafe = R"({"id":"cafe","type":0,"letters":"CAF\u00c9T\u00c9","rowCount":3,
  "colCount":4,"words":[{"word":"CAF\u00c9","rowIndex":0,"colIndex":0,"coinIndices":[3]},
                        {"word":"\u00c9T\u00c9","vertical":true,"rowIndex":0,"colIndex":3}]})";
const char* kUmlauts = R"({"id":"umlauts","type":1,"letters":"\u00dc\u00d6\u00c4",
  "words":[{"word":"\u00c4\u00d6\u00dc"},{"word":"\u00d6\u00c4"}]})";

const std::string kE = "\xC3\x89";  // É
// Five bytes but four code points, as É takes two bytes in UTF-8. Lengths are therefore compared
// through Utf8::Length and not size().
const std::string kCafeText = "CAF" + kE;
const std::string kEteText = kE + "T" + kE;

// Builds a canvas with a wheel, a banner and both kinds of board, and hands them to a
// GameController with a two-level catalogue. A test starts a level by number, plays it by dragging
// or typing, and reads the result back from the wheel, the cells or the save record.
class AccentedLevelTest : public ::testing::Test {
protected:
    // Has to stay the first member: the initialisers below run in declaration order and build
    // their elements on this scene's canvas.
    WheelScene scene{false};
    Element* bannerElement = scene.engine->Canvas().CreateChild("banner");
    Element* container = bannerElement->CreateChild("container");
    SelectedLetters* banner = bannerElement->AddComponent<SelectedLetters>();
    Text* bannerText = container->CreateChild("text")->AddComponent<Text>();
    WordBoardGrid* grid = nullptr;
    WordBoardList* list = nullptr;
    GameController* controller = nullptr;

    void SetUp() override {
        container->AddComponent<AlphaGroup>();
        banner->container = container;
        banner->backgroundImage = container->CreateChild("pill")->AddComponent<Image>();
        banner->selectedLettersText = bannerText;
        grid =
            Lexora::Testing::AddBoardAboveTheWheel<WordBoardGrid>(scene.engine->Canvas(), "grid");
        list =
            Lexora::Testing::AddBoardAboveTheWheel<WordBoardList>(scene.engine->Canvas(), "list");

        CatalogueFile catalogue;
        catalogue.settings.wordFile = "words/extra_words.txt";
        catalogue.packInfos.push_back({"Test", scene.pack.color, "", {}});
        CategoryInfo category;
        category.displayName = "Accents";
        // The order of these pushes gives the level numbers: StartLevel(1) plays CAFÉ and
        // StartLevel(2) the umlauts.
        category.levelFiles.push_back({"levels/cafe.json", kCafe});
        category.levelFiles.push_back({"levels/umlauts.json", kUmlauts});
        catalogue.packInfos.back().categoryInfos.push_back(std::move(category));

        Element* element = scene.engine->Canvas().CreateChild("game_controller");
        // The element stays inactive until the catalogue and the neighbours are in place, so
        // whatever the controller does on becoming active finds them set. Activating it earlier
        // would let it start with null neighbours.
        element->SetActive(false);
        controller = element->AddComponent<GameController>();
        controller->Configure(std::move(catalogue));
        auto& n = controller->Neighbours();
        n.letterWheel = scene.wheel;
        n.selectedLetters = banner;
        n.wordBoardGrid = grid;
        n.wordBoardList = list;
        element->SetActive(true);
    }

    // Keeps the wheel's own order and its duplicates, so a comparison also checks where each
    // letter sits.
    Strings WheelLetters() const {
        Strings out;
        for (const auto* letter : scene.wheel->LetterUIs()) out.push_back(letter->Letter());
        return out;
    }
    // Drags over the wheel's letters spelling the word, one code point per letter.
    void Spell(const std::string& word) {
        const std::vector<std::size_t> order = scene.LettersSpelling(word);
        // Stops before dragging if the wheel did not give one index per code point: CAFÉ needs
        // four, not five. An ASSERT leaves only this helper, so the calling test still runs on to
        // its own checks.
        ASSERT_EQ(order.size(), Lexora::Utf8::Length(word)) << word;
        scene.DragOver(order);
    }
    int GridCellCount() const {
        int n = 0;
        // Places that no word covers hold a null pointer. Of the 3 x 4 places in the CAFÉ level,
        // four cells in the top row and two below the É make six.
        for (const auto& row : grid->wordBoardCells)
            n += static_cast<int>(
                std::count_if(row.begin(), row.end(), [](const auto* cell) { return cell; }));
        return n;
    }
    WordBoardCell& CellAt(int r, int c) {
        return Live(grid->wordBoardCells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
    // Reads through the active level, so a level must have been started first.
    std::shared_ptr<LevelSaveData> Record() const {
        return controller->CurrentActiveLevel()->levelSaveData;
    }
};

TEST_F(AccentedLevelTest, AGridLevelHasOneWheelLetterAndOneCellPerAccentedLetter) {
    controller->StartLevel(1);
    ASSERT_TRUE(controller->CurrentActiveLevel());
    // É is on the wheel twice because ÉTÉ uses it twice, although the two words share one É cell
    // on the board.
    EXPECT_EQ(WheelLetters(), (Strings{"C", "A", "F", kE, "T", kE}));
    EXPECT_EQ(GridCellCount(), 6);
    EXPECT_EQ(Live(CellAt(0, 3).letterText).GetText(), kE);
    EXPECT_EQ(Live(CellAt(2, 3).letterText).GetText(), kE);
    EXPECT_EQ(Live(CellAt(1, 3).letterText).GetText(), "T");
    // Coin index 3 is the fourth letter of CAFÉ, and the word starts at column 0, so the coin lies
    // in column 3.
    EXPECT_TRUE(CellAt(0, 3).HasCoin);
}

TEST_F(AccentedLevelTest, DraggingAndTypingPlayTheLevelThrough) {
    controller->StartLevel(1);
    Spell(kCafeText);
    EXPECT_EQ(scene.updates.back(), kCafeText);
    EXPECT_EQ(bannerText->GetText(), kCafeText);
    EXPECT_EQ(Record()->foundWords, (Strings{kCafeText}));
    const char32_t s = LevelSaveData::kHiddenCell;
    const char32_t e = U'\u00C9';
    // A 0 marks a place without a cell, and kHiddenCell a cell whose letter is not yet known.
    // Finding CAFÉ fills the shared É at (0, 3), while the T and the second É of ÉTÉ stay hidden.
    // The record holds this before any further frame is run.
    EXPECT_EQ(Record()->characterGrid,
              (LevelSaveData::CharacterGrid{{U'C', U'A', U'F', e}, {0, 0, 0, s}, {0, 0, 0, s}}));
    // Gives the board time to finish showing the word; the cell states are compared only after
    // that.
    scene.engine.Frames(100);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(CellAt(0, c).CurrentState, State::Found) << c;
    EXPECT_EQ(CellAt(1, 3).CurrentState, State::Blank);

    // Typed keys find accented letters in either case: é selects É.
    scene.Type(U"\u00E9t\u00C9");
    EXPECT_EQ(scene.updates.back(), kEteText);
    // Typing only selects letters; Enter submits them. ÉTÉ is the last word left, so it completes
    // the level.
    scene.Press(Key::Enter);
    EXPECT_EQ(controller->LastCompletedLevelNumber(), 1);
}

TEST_F(AccentedLevelTest, AHintRevealsAnAccentedLetterAndItIsSavedAsItsCodePoint) {
    controller->StartLevel(1);
    controller->SetCoins(100);
    // The first hint goes to the shorter word, ÉTÉ, whose first letter is É.
    controller->ShowHint();
    EXPECT_EQ(Record()->Cell(0, 3), U'\u00C9');
    scene.engine.Frames(100);
    EXPECT_EQ(CellAt(0, 3).CurrentState, State::Hint);
    const auto saved = Record()->Save();
    // The save stores the letter as the number 0xC9, one code point, and not as a UTF-8 string.
    EXPECT_EQ(saved["character_grid"][0][3], 0xC9);
    // Goes through dumped text and back, so the grid must survive being written out as JSON and
    // not merely being copied in memory.
    const auto restored = LevelSaveData::FromSave(nlohmann::json::parse(saved.dump()));
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->characterGrid, Record()->characterGrid);
}

TEST_F(AccentedLevelTest, AListLevelOfUmlautsHasACellPerLetter) {
    controller->StartLevel(2);
    EXPECT_EQ(WheelLetters(), (Strings{"\xC3\x9C", "\xC3\x96", "\xC3\x84"}));
    const auto& words = controller->CurrentActiveLevel()->levelData->Words();
    ASSERT_EQ(words.size(), 2u);
    // ÖÄ has two letters in four bytes, so a cell per byte would give 4 here and 6 for ÄÖÜ.
    EXPECT_EQ(list->GetWordGridCells(words[0]).size(), 2u);
    const auto cells = list->GetWordGridCells(words[1]);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(Live(cells[0]->letterText).GetText(), "\xC3\x84");
    EXPECT_EQ(Live(cells[2]->letterText).GetText(), "\xC3\x9C");
    Spell("\xC3\x96\xC3\x84");
    scene.engine.Frames(100);  // the test cells' letters take presses while they scale in
    Spell("\xC3\x84\xC3\x96\xC3\x9C");
    EXPECT_EQ(controller->LastCompletedLevelNumber(), 2);
}

}  // namespace
