// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out the crossword grid for a new level: a 12 × 12 board with a dense crossword of
// 12-letter words, every cell taken from the pools, letters and coins written, the grid laid
// out at once. Measured fresh and with half the words already found (the restore path).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ActiveLevel.h"
#include "content/Catalogue.h"
#include "content/CatalogueFile.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "game/LevelSaveData.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "playfield/WordBoardCell.h"
#include "playfield/WordBoardGrid.h"
#include "support/TestEngine.h"

namespace {

using namespace Lexora;
using Platform::Element;

// Builds one cell under the given parent and returns its root. The board gets this function as its
// cell template, so the WordBoardCell fields must be wired here: the shadow, background and letter
// fields point at components on child elements, while coinObject points at the coin's element
// itself.
Element* BuildCell(Element& parent) {
    Element* root = parent.CreateChild("cell");
    root->SetSizeDelta({100, 100});
    root->AddComponent<Platform::Image>();
    auto* cell = root->AddComponent<WordBoardCell>();
    Element* shadow = root->CreateChild("shadow");
    cell->letterShadow = shadow->AddComponent<Platform::Image>();
    Element* background = root->CreateChild("background");
    cell->letterBackground = background->AddComponent<Platform::Image>();
    Element* letter = root->CreateChild("letter");
    cell->letterText = letter->AddComponent<Platform::Text>();
    Element* coin = root->CreateChild("coin");
    coin->AddComponent<Platform::Image>();
    cell->coinObject = coin;
    return root;
}

// Across words on every other row, down words on every third column, all 12 letters long.
std::string TwelveByTwelve() {
    std::string text =
        R"({"id":"bench-12","type":0,"letters":"ABCDEFGHIJKL","rowCount":12,"colCount":12,"words":[)";
    bool first = true;
    int n = 0;
    // Captures by reference, so each call appends to the same text and advances n, which shifts
    // the letters. Word 0 runs A, D, G and so on, wrapping from Y to B at i = 9; word 1 starts at
    // H. The starting letters differ for all ten words, so no two are equal and a found word names
    // just one entry.
    auto add = [&](bool vertical, int row, int col) {
        std::string word;
        for (int i = 0; i < 12; ++i) word += static_cast<char>('A' + (n * 7 + i * 3) % 26);
        ++n;
        text += (first ? "" : ",") + std::string(R"({"word":")") + word + R"(","vertical":)" +
                (vertical ? "true" : "false") + R"(,"rowIndex":)" + std::to_string(row) +
                R"(,"colIndex":)" + std::to_string(col) + R"(,"coinIndices":[1,5,9]})";
        // Cleared after the first entry, so the separating comma goes before each later word and
        // none trails the array.
        first = false;
    };
    // Rows 0, 2, 4, 6, 8 and 10 give six across words, which come first in the list.
    for (int row = 0; row < 12; row += 2) add(false, row, 0);
    // Columns 0, 3, 6 and 9 add four down words, ten in total.
    for (int col = 0; col < 12; col += 3) add(true, 0, col);
    return text + "]}";
}

// Members are constructed in declaration order, so the engine exists before the constructor body
// uses its canvas, and it is destroyed last.
struct Scene {
    Testing::TestEngine engine;
    WordBoardGrid* board = nullptr;
    PackInfo pack{"pack", Platform::Color::White(), "", {}};
    LevelData level{TwelveByTwelve(), "bench"};

    Scene() {
        Element* holder = engine->Canvas().CreateChild("game");
        // The controller is added and configured while its element is inactive; activation comes
        // only once it has its catalogue.
        holder->SetActive(false);
        holder->AddComponent<GameController>()->Configure(CatalogueFile{});
        holder->SetActive(true);
        level.GameLevelNumber = 1;
        Element* boardElement = engine->Canvas().CreateChild("board");
        boardElement->SetSizeDelta({1000, 1000});
        board = boardElement->AddComponent<WordBoardGrid>();
        // The template is assigned before Initialize and the first Setup.
        board->wordBoardCellTemplate = BuildCell;
        board->Initialize();
    }
};

void Setup(benchmark::State& state, bool halfFound) {
    Scene scene;
    auto record = std::make_shared<LevelSaveData>(scene.level);
    if (halfFound) {
        const auto& words = scene.level.Words();
        // Steps over even indices: 0, 2 and 4 are across words, 6 and 8 down words, so five of the
        // ten are found.
        for (std::size_t i = 0; i < words.size(); i += 2)
            record->foundWords.push_back(words[i].Word);
    }
    // Holds plain pointers into scene, which therefore has to outlive it. Every iteration reuses
    // this same record.
    const ActiveLevel active{&scene.pack, nullptr, &scene.level, record};
    scene.board->Setup(active);  // the pools grow to their size once
    for (auto _ : state) {
        scene.board->Setup(active);
        benchmark::DoNotOptimize(scene.board->wordBoardCells.data());
    }
}

void BM_WordBoardGridSetup12x12(benchmark::State& state) {
    Setup(state, false);
}
void BM_WordBoardGridSetup12x12HalfFound(benchmark::State& state) {
    Setup(state, true);
}

BENCHMARK(BM_WordBoardGridSetup12x12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WordBoardGridSetup12x12HalfFound)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
