// SPDX-License-Identifier: GPL-3.0-or-later
// Definitions on tap, played end to end in the game scene: taps on the boards' cells and on
// the extra-words popup's words, against the fixture's small definitions file. The grid
// level is the fixture's with a third word, so two found words can cross while the level is
// still being played:
//
//   C A T S      CATS across; ACT down from its A; SAT down from its S.
//   . C . A      "AT" is an extra word.
//   . T . T

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/game/GameSceneHarness.h"
#include "app/popups/DefinitionPanel.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "ui/popups/DefinitionPopup.h"
#include "ui/popups/ExtraWordsPopup.h"

namespace {

using Lexora::DefinitionPopup;
using Lexora::WordBoardCell;
using Lexora::Platform::Key;
using Lexora::Testing::DataFolder;
using Lexora::Testing::GameSceneHarness;
using Lexora::Testing::Live;
using Words = std::vector<std::string>;
namespace Names = Lexora::GameSceneNames;
namespace Popups = Lexora::PopupNames;

/// The fixture's assets with the three-word grid level; in `language` when given.
struct TapAssets {
    std::string path = Lexora::Testing::MakeTempDir("definition-taps");
    explicit TapAssets(const std::string& language = {}) {
        std::filesystem::copy(Lexora::Testing::kGameFixture, path,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        std::ofstream(path + "/levels/grid.json", std::ios::trunc)
            << R"({"id": "tide-grid", "type": 0, "letters": "TACS", "rowCount": 3, "colCount": 4,
 "words": [
  {"word": "CATS", "vertical": false, "rowIndex": 0, "colIndex": 0, "coinIndices": []},
  {"word": "ACT", "vertical": true, "rowIndex": 0, "colIndex": 1, "coinIndices": []},
  {"word": "SAT", "vertical": true, "rowIndex": 0, "colIndex": 3, "coinIndices": []}]})";
        if (language.empty()) return;
        // The catalogue names its language; its folder keeps the English definitions file.
        const std::string catalogue = path + "/catalogue.json";
        std::ifstream in(catalogue);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::ofstream(catalogue, std::ios::trunc)
            << "{\"language\": \"" << language << "\", " << text.substr(1);
    }
    ~TapAssets() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

/// Frames until the worker has read the definitions (or ten seconds have passed).
void WaitForDefinitions(GameSceneHarness& game, const DefinitionPopup& popup) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (popup.DefinitionsState() == Lexora::DefinitionsLoader::State::Loading &&
           std::chrono::steady_clock::now() < deadline) {
        game.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    game.Frames(1);
}

class DefinitionTapsTest : public ::testing::Test {
protected:
    DataFolder data;
    TapAssets assets;
    GameSceneHarness game{data.path, assets.path};

    DefinitionPopup& Popup() {
        return Live(Live(game.PopupPart(Popups::kDefinition)).GetComponent<DefinitionPopup>());
    }
    /// The words the definition popup shows now; none when it is not up.
    Words Shown() { return game.Showing("definition") ? Popup().ShownWords() : Words{}; }
    void TapCell(int row, int col) { game.Tap(game.GridCell(row, col).RectT()); }
    void TapListCell(const std::string& word, int letter) {
        game.Tap(
            Live(game.List().wordBoardCells.at(word).at(static_cast<std::size_t>(letter))).RectT());
    }
    /// Escape, and the fade-out.
    void Close() {
        game.Eng().KeyPress({Key::Escape, 0});
        game.Seconds(0.5);
    }
    void WaitForDefinitions() { ::WaitForDefinitions(game, Popup()); }
    std::string Shown(const Lexora::Platform::Ref<Lexora::Platform::Text>& ref) {
        const Lexora::Platform::Text* text = ref.Get();
        return text && text->GetElement()->ActiveInHierarchy() ? text->GetText() : "<hidden>";
    }
    std::size_t Loads() { return game.Eng().GetLog().Count("Loading the definitions"); }
    /// Completes the grid level and moves on to the list level (DOG, GOD).
    void PlayOnToTheListLevel() {
        for (const char* word : {"CATS", "ACT", "SAT"}) game.Spell(word);
        game.Seconds(GameSceneHarness::kPopupPaid);
        game.TapNext();
        game.Seconds(GameSceneHarness::kSwipe);
        ASSERT_EQ(game.LevelNumber(), 2);
    }
};

TEST_F(DefinitionTapsTest, AGridCellNamesTheFoundWordsThroughIt) {
    game.Spell("CATS");
    game.Spell("ACT");
    ASSERT_EQ(game.LevelNumber(), 1);
    struct Case {
        int row, col;
        Words words;
    };
    const Case cases[] = {
        {0, 1, {"CATS", "ACT"}},  // where two found words cross, both
        {2, 1, {"ACT"}},          // one word
        {0, 3, {"CATS"}},         // the other word through it, SAT, is not found yet
        {1, 3, {}},               // a hidden cell
    };
    for (const Case& c : cases) {
        TapCell(c.row, c.col);
        EXPECT_EQ(Shown(), c.words) << c.row << "," << c.col;
        if (!c.words.empty()) Close();
    }
}

TEST_F(DefinitionTapsTest, ACrossingCellShowsBothDefinitionsWithTheirBaseForms) {
    EXPECT_EQ(Loads(), 0u);  // nothing is read at start-up
    game.Spell("CATS");
    game.Spell("ACT");
    TapCell(0, 1);
    WaitForDefinitions();
    game.Seconds(0.5);
    ASSERT_EQ(Shown(), (Words{"CATS", "ACT"}));
    const auto& cats = Popup().sections[0];
    const auto& act = Popup().sections[1];
    EXPECT_EQ(Shown(cats.word), "CATS");
    EXPECT_EQ(Shown(cats.summary), "cat \xc2\xb7 noun, verb");
    EXPECT_EQ(Shown(cats.senses[1].gloss), "(verb) beat with a cat-o'-nine-tails");
    EXPECT_EQ(Shown(act.word), "ACT");
    EXPECT_EQ(Shown(act.summary), "noun, verb");
    EXPECT_EQ(Shown(act.senses[0].gloss), "(noun) something that people do or cause to happen");
    // Escape closes it as the top popup, and the game goes on.
    Close();
    EXPECT_EQ(game.TopPopup(), "");
    EXPECT_EQ(game.CurrentScreen(), "game");
    // Later taps use what was read.
    TapCell(2, 1);
    WaitForDefinitions();
    EXPECT_EQ(Shown(Popup().sections[0].word), "ACT");
    EXPECT_EQ(Loads(), 1u);
}

TEST_F(DefinitionTapsTest, ATapWhileChoosingATargetHintCellStaysTheHint) {
    game.Spell("CATS");
    // A found word's cell takes no hint: the choice goes on, and no definition opens.
    game.Tap(Names::kTargetHintButton);
    ASSERT_TRUE(game.Game().PlayerSelectingHint());
    TapCell(0, 0);
    EXPECT_EQ(Shown(), Words{});
    EXPECT_TRUE(game.Game().PlayerSelectingHint());
    TapCell(1, 1);
    EXPECT_EQ(game.GridCell(1, 1).CurrentState, WordBoardCell::State::Hint);
    EXPECT_FALSE(game.Game().PlayerSelectingHint());
    // The last hidden letter of ACT: the hint finds the word under the finger, and the tap
    // still opens nothing.
    game.Tap(Names::kTargetHintButton);
    TapCell(2, 1);
    EXPECT_TRUE(game.Game().CurrentActiveLevel()->levelSaveData->IsFound("ACT"));
    EXPECT_EQ(game.Game().Coins(), 450);
    game.Seconds(0.5);
    EXPECT_EQ(game.TopPopup(), "");
    // Once the choice is over, the same cell opens the word.
    TapCell(2, 1);
    EXPECT_EQ(Shown(), Words{"ACT"});
}

TEST_F(DefinitionTapsTest, NoDefinitionOpensOnceTheLevelIsComplete) {
    game.Spell("CATS");
    game.Spell("ACT");
    game.Spell("SAT");
    // The level-complete popup is on its way: the board is still there to tap.
    ASSERT_FALSE(game.PanelUp());
    TapCell(0, 1);
    EXPECT_EQ(Shown(), Words{});
    game.Seconds(GameSceneHarness::kPopupUp);
    ASSERT_TRUE(game.PanelUp());
    // A tap that reaches the board while the popup is up (it dims the board, so only a
    // board event raised directly can) opens nothing either.
    game.Grid().RaiseCellClicked(0, 1);
    game.Frames(1);
    EXPECT_EQ(game.TopPopup(), "level_complete");
    EXPECT_EQ(Loads(), 0u);
}

TEST_F(DefinitionTapsTest, AListBoardOpensAFoundWordFromAnyOfItsCells) {
    PlayOnToTheListLevel();
    game.Spell("DOG");
    for (int letter = 0; letter < 3; ++letter) {
        TapListCell("DOG", letter);
        EXPECT_EQ(Shown(), Words{"DOG"}) << letter;
        Close();
    }
    TapListCell("GOD", 0);  // not found yet
    EXPECT_EQ(Shown(), Words{});
}

TEST_F(DefinitionTapsTest, AnExtraWordOpensOverTheExtraWordsPopup) {
    game.Spell("AT");
    game.Seconds(1.0);
    game.Tap(game.Find(Names::kExtraWords));
    ASSERT_EQ(game.TopPopup(), "extra_words");
    game.Seconds(0.5);
    Lexora::Platform::Element& list = Live(game.PopupPart(Popups::kExtraWords, Popups::kWordList));
    game.Tap(&Live(list.FindChild("Word")));
    WaitForDefinitions();
    game.Seconds(0.5);
    EXPECT_EQ(game.TopPopup(), "definition");
    EXPECT_TRUE(game.Showing("extra_words"));
    EXPECT_EQ(Shown(), Words{"AT"});
    // A word the definitions do not know says so.
    EXPECT_EQ(Shown(Popup().sections[0].note), "No definition found for AT.");
    EXPECT_EQ(Shown(Popup().sections[0].summary), "<hidden>");
    // Escape closes the definition first, then the list.
    Close();
    EXPECT_EQ(game.TopPopup(), "extra_words");
    Close();
    EXPECT_EQ(game.TopPopup(), "");
}

// A catalogue in Spanish: the popup is told the language at every tap, so the English file
// the assets hold is never shown for its words.
TEST(DefinitionTapsLanguage, TheCataloguesLanguageKeepsAnotherLanguagesFileOut) {
    DataFolder data;
    TapAssets assets("es");
    GameSceneHarness game{data.path, assets.path};
    ASSERT_EQ(game.Game().Settings().language, "es");
    game.Spell("CATS");
    game.Tap(game.GridCell(0, 0).RectT());
    auto& popup = Live(Live(game.PopupPart(Popups::kDefinition)).GetComponent<DefinitionPopup>());
    WaitForDefinitions(game, popup);
    game.Seconds(0.5);
    EXPECT_EQ(popup.language, "es");
    EXPECT_EQ(popup.ShownWords(), Words{"CATS"});
    const Lexora::Platform::Text& note = Live(popup.sections[0].note.Get());
    EXPECT_TRUE(note.GetElement()->ActiveInHierarchy());
    EXPECT_EQ(note.GetText(), "No translation found for CATS.");
    EXPECT_FALSE(Live(popup.sections[0].senses[0].gloss.Get()).GetElement()->ActiveInHierarchy());
}

// Over the shipped game and its definitions file: the first word of the first level, as a
// player sees it after one tap (the picture is kept in the test's temporary folder).
TEST(DefinitionTapsLook, AFoundWordOverTheShippedGame) {
    DataFolder data;
    GameSceneHarness game{data.path, LEXORA_ASSETS_DIR, /*fonts=*/true};
    const Lexora::ActiveLevel& level = Live(&*game.Game().CurrentActiveLevel());
    const Lexora::WordData& word = level.levelData->Words().front();
    game.Spell(word.Word);
    Lexora::WordBoard& board = level.levelData->LevelType() == Lexora::LevelData::Grid
                                   ? static_cast<Lexora::WordBoard&>(game.Grid())
                                   : game.List();
    game.Tap(Live(board.GetWordGridCells(word).front()).RectT());
    auto& popup = Live(Live(game.PopupPart(Popups::kDefinition)).GetComponent<DefinitionPopup>());
    WaitForDefinitions(game, popup);
    game.Seconds(0.5);
    ASSERT_EQ(popup.DefinitionsState(), Lexora::DefinitionsLoader::State::Ready);
    EXPECT_EQ(popup.ShownWords(), Words{word.Word});
    const Lexora::Platform::Text* summary = popup.sections[0].summary.Get();
    EXPECT_TRUE(summary && summary->GetElement()->ActiveInHierarchy());
    const std::string path = ::testing::TempDir() + "lexora-definition-in-game.png";
    std::string error;
    EXPECT_TRUE(game.app->RenderToPng(path, &error)) << error;
    ::testing::Test::RecordProperty("screenshot_definition_in_game", path);
}

}  // namespace
