// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of the game screen while a word is revealed and its ten coins fly to the counter:
// the whole scene ticks (wheel, banner, boards, coin flights, particles, controller), as
// the game runs it, with and without collecting the frame's triangles for the renderer.
//
// Each measured stretch starts from a fresh reveal of a ten-letter list word whose letters
// all carry coins, and lasts 40 frames: every cell is still animating and all ten coins are
// in flight (the first lands after 0.7 s). Between stretches, untimed, the flights land and
// the word is hidden again.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameScene.h"
#include "content/CatalogueFile.h"
#include "game/GameController.h"
#include "game/LevelSaveData.h"
#include "platform/DrawList.h"
#include "platform/headless/HeadlessApp.h"
#include "ui/screens/ScreenController.h"

namespace {

using Lexora::GameController;
using Lexora::Platform::Headless::HeadlessApp;
using Lexora::Platform::Headless::HeadlessOptions;

constexpr int kMeasuredFrames = 40;
constexpr int kSettleFrames = 120;
const char* const kWord = "STRAWBERRY";

Lexora::CatalogueFile BenchCatalogue() {
    Lexora::CatalogueFile file;
    file.settings.wordFile = "words/extra_words.txt";
    file.packInfos.push_back({"Orchard", Lexora::Platform::Color{0.85f, 0.35f, 0.4f, 1}, "", {}});
    Lexora::CategoryInfo category;
    category.displayName = "Berries";
    category.levelFiles.push_back(
        {"levels/bench.json",
         R"({"id":"bench","type":1,"letters":"STRAWBERRY","words":[)"
         R"({"word":"STRAW","awardCoins":false},{"word":"STRAWBERRY","awardCoins":true}]})"});
    file.packInfos.back().categoryInfos.push_back(std::move(category));
    return file;
}

struct Screen {
    std::unique_ptr<HeadlessApp> app;
    GameController* game = nullptr;
    int frame = 0;

    Screen() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        HeadlessOptions options;
        options.assetsDir = LEXORA_ASSETS_DIR;
        options.seed = 7;
        app = std::make_unique<HeadlessApp>(options);
        Lexora::GameSceneOptions scene;
        scene.catalogue = BenchCatalogue();
        Lexora::BuildGameScene(app->GetEngine().Canvas(), std::move(scene));
        app->Step(30);
        game = GameController::Instance();
        // The game opens on the main screen: the play button's way to the game screen.
        game->StartLevel(1);
        if (auto* screens = Lexora::ScreenController::Instance())
            screens->Show(Lexora::ScreenController::GameScreenId);
        app->Step(30);
    }

    /// Lets everything land, hides the word again and finds it: the reveal and ten flights.
    /// Returns the number of coins in flight.
    int Reveal() {
        app->Step(kSettleFrames);
        game->CurrentActiveLevel()->levelSaveData->foundWords.clear();
        game->StartLevel(1);
        game->OnWordSelected(kWord);
        int flying = 0;
        if (auto* layer =
                app->GetEngine().Canvas().FindInSubtree(Lexora::GameSceneNames::kCoinFlights))
            for (const auto& coin : layer->Children()) flying += coin->ActiveSelf() ? 1 : 0;
        return flying;
    }

    template <typename Frame>
    void Run(benchmark::State& state, Frame&& tick) {
        for (auto _ : state) {
            if (frame++ % kMeasuredFrames == 0) {
                state.PauseTiming();
                if (const int flying = Reveal(); flying != 10) {
                    state.SkipWithError(("coins in flight: " + std::to_string(flying)).c_str());
                    break;
                }
                state.ResumeTiming();
            }
            tick();
        }
    }
};

void BM_GameScreenTickWhileCoinsFly(benchmark::State& state) {
    Screen screen;
    auto& engine = screen.app->GetEngine();
    screen.Run(state, [&] { engine.Tick(1.0 / 60); });
}
BENCHMARK(BM_GameScreenTickWhileCoinsFly)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_GameScreenTickAndDrawListWhileCoinsFly(benchmark::State& state) {
    Screen screen;
    auto& engine = screen.app->GetEngine();
    Lexora::Platform::DrawList list;
    screen.Run(state, [&] {
        engine.Tick(1.0 / 60);
        Lexora::Platform::BuildDrawList(engine, list);
        benchmark::DoNotOptimize(list.batches.data());
    });
    state.counters["vertices"] = static_cast<double>(list.VertexCount());
}
BENCHMARK(BM_GameScreenTickAndDrawListWhileCoinsFly)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
