// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the daily puzzle as the game builds it when the player taps it:
//  - a day's puzzle, the common-word list having been read on the worker after start-up (every
//    iteration a new day, so nothing comes from the day's cache): the level made by the
//    generator, parsed, its progress record made and the level started;
//  - the same with the list read from the assets and indexed first: the worker's share at
//    start-up, which a tap in the first moments of a run waits for.
#include <benchmark/benchmark.h>

#include "game/GameScene.h"
#include "platform/TextAssets.h"

namespace {

using namespace Lexora;

constexpr std::int64_t kDayMillis = 86'400'000;
// 2026-03-15, noon UTC.
constexpr std::int64_t kFirstDay = 20'527LL * kDayMillis + kDayMillis / 2;

struct Scene {
    Testing::GameScene game{[] {
        Testing::SceneOptions options;
        options.assetsDir = "assets";
        options.waitForWords = false;
        return options;
    }()};
    Scene() {
        game.Eng().Clock().SetFixed(kFirstDay);
        auto catalogue = Testing::StandardCatalogue();
        catalogue.settings.wordFile = "words/extra_words.txt";
        game.Start(std::move(catalogue));
    }
};

void BM_DailyPuzzleOfADay(benchmark::State& state) {
    Scene scene;
    auto& game = scene.game.Game();
    if (!game.StartDailyPuzzle()) state.SkipWithError("no daily puzzle");
    for (auto _ : state) {
        scene.game.Eng().Clock().Advance(kDayMillis);
        benchmark::DoNotOptimize(game.StartDailyPuzzle());
    }
}
BENCHMARK(BM_DailyPuzzleOfADay)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_DailyPuzzleWithTheWordListRead(benchmark::State& state) {
    Scene scene;
    auto& game = scene.game.Game();
    if (!game.StartDailyPuzzle()) state.SkipWithError("no daily puzzle");
    for (auto _ : state) {
        scene.game.Eng().Clock().Advance(kDayMillis);
        auto& daily = game.GetDailyPuzzle();
        daily.SetCommonWords(*scene.game.Eng().Assets().Load(game.Settings().dailyPuzzleWordFile));
        benchmark::DoNotOptimize(game.StartDailyPuzzle());
    }
}
BENCHMARK(BM_DailyPuzzleWithTheWordListRead)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
