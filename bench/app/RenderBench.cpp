// Drawing one 1080 x 1920 frame of the showcase (and of the game screen) through SDL's
// software renderer, the path headless screenshots take.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/GameRunner.h"
#include "platform/DrawList.h"
#include "platform/headless/HeadlessApp.h"

namespace {

using Lexora::Platform::Headless::HeadlessApp;
using Lexora::Platform::Headless::HeadlessOptions;

std::unique_ptr<HeadlessApp> Scene(const char* name) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    HeadlessOptions options;
    options.assetsDir = LEXORA_ASSETS_DIR;
    options.seed = 7;
    auto app = std::make_unique<HeadlessApp>(options);
    Lexora::StartGame(app->GetEngine(), name);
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

}  // namespace

BENCHMARK_MAIN();
