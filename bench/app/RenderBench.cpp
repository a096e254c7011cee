// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one 1080 x 1920 frame of the showcase (and of the game screen) through SDL's
// software renderer, the path headless screenshots take.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/GameRunner.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "platform/DrawList.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sdl/SdlFontEngine.h"

namespace {

using Lexora::Platform::Headless::HeadlessApp;
using Lexora::Platform::Headless::HeadlessOptions;

std::unique_ptr<HeadlessApp> Scene(const char* name) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    HeadlessOptions options;
    options.assetsDir = LEXORA_ASSETS_DIR;
    options.seed = 7;
    auto app = std::make_unique<HeadlessApp>(options);
    // The game scene on its game screen (a level), as a returning player sees it.
    Lexora::StartGame(app->GetEngine(), name, {std::string(name) == "Main_Grid" ? "game" : "", ""});
    app->Step(60);
    return app;
}

std::unique_ptr<HeadlessApp> Showcase() {
    return Scene("Showcase");
}

// Triangles and batches (at most one SDL call each) of the frame the scene shows now.
void CountFrame(benchmark::State& state, HeadlessApp& app) {
    Lexora::Platform::DrawList list;
    Lexora::Platform::BuildDrawList(app.GetEngine(), list);
    std::size_t triangles = 0;
    for (const auto& batch : list.batches) triangles += batch.TriangleCount();
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["batches"] = static_cast<double>(list.batches.size());
}

// Everything a screenshot costs: the draw list, the rasterising and reading the pixels back.
void BM_CaptureShowcaseFrame(benchmark::State& state) {
    auto app = Showcase();
    for (auto _ : state) {
        auto image = app->CaptureFrame();
        benchmark::DoNotOptimize(image.rgba.data());
    }
    CountFrame(state, *app);
}
BENCHMARK(BM_CaptureShowcaseFrame)->Unit(benchmark::kMillisecond);

// The same for level 1 of the game screen, whose large radial glows cost the most.
void BM_CaptureGameScreenFrame(benchmark::State& state) {
    auto app = Scene("Main_Grid");
    for (auto _ : state) {
        auto image = app->CaptureFrame();
        benchmark::DoNotOptimize(image.rgba.data());
    }
    CountFrame(state, *app);
}
BENCHMARK(BM_CaptureGameScreenFrame)->Unit(benchmark::kMillisecond);

// A frame as the game runs it: one tick, then the capture.
void BM_TickAndCaptureShowcaseFrame(benchmark::State& state) {
    auto app = Showcase();
    for (auto _ : state) {
        app->Step();
        auto image = app->CaptureFrame();
        benchmark::DoNotOptimize(image.rgba.data());
    }
}
BENCHMARK(BM_TickAndCaptureShowcaseFrame)->Unit(benchmark::kMillisecond);

// Only the walk of the tree that collects the frame's triangles.
void BM_BuildShowcaseDrawList(benchmark::State& state) {
    auto app = Showcase();
    Lexora::Platform::DrawList list;
    for (auto _ : state) {
        Lexora::Platform::BuildDrawList(app->GetEngine(), list);
        benchmark::DoNotOptimize(list.batches.data());
    }
    state.counters["vertices"] = static_cast<double>(list.VertexCount());
}
BENCHMARK(BM_BuildShowcaseDrawList)->Unit(benchmark::kMicrosecond);

// Font sizes one play of level 1 needs: every word found in turn (each one's reveal, the
// banner and coin animations played out), then the level-complete panel scaling in. Counters:
// faces opened (a face per font and pixel size, for measuring or drawing), sizes glyphs were
// rasterised at, glyph atlas pages, and texture uploads of the frames drawn.
void BM_FontSizesOfOneLevelPlay(benchmark::State& state) {
    for (auto _ : state) {
        auto app = Scene("Main_Grid");
        auto* game = Lexora::GameController::Instance();
        if (!game || !game->CurrentActiveLevel()) {
            state.SkipWithError("no level");
            return;
        }
        const auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                app->Step();
                auto image = app->CaptureFrame();
                benchmark::DoNotOptimize(image.rgba.data());
            }
        };
        const auto words = game->CurrentActiveLevel()->levelData->Words();
        for (const auto& word : words) {
            game->OnWordSelected(word.Word);
            frames(60);
        }
        frames(300);
        auto* fonts = dynamic_cast<Lexora::Platform::Sdl::SdlFontEngine*>(app->GetEngine().Fonts());
        if (!fonts) {
            state.SkipWithError("no SDL fonts");
            return;
        }
        state.counters["font_faces"] = static_cast<double>(fonts->FaceCount());
        state.counters["raster_sizes"] = static_cast<double>(fonts->RasterSizeCount());
        state.counters["glyph_pages"] = static_cast<double>(fonts->PageCount());
        state.counters["words"] = static_cast<double>(words.size());
    }
}
BENCHMARK(BM_FontSizesOfOneLevelPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
