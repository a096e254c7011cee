// SPDX-License-Identifier: GPL-3.0-or-later
// From the start-up scene to the first interactive frame of "Main_Grid", with the shipped
// assets and the shipped services: the start-up scene is loaded, the game scene prepares in
// the background (the catalogue and its level files read off the main thread) and is built,
// and frames run until a press on the main screen's play button would reach it. The engine,
// the services and a fresh data folder are made outside the timing; each run is a first
// start. Frames are run back to back (a window paces them at its frame rate, which adds up
// to one frame's wait to the switch).
//
// Variants: without drawing, and with the first interactive frame drawn as a 540 x 960
// window's frame. Counters: the frames run (the start-up scene's, spun while the load runs),
// and the slowest run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/AppOptions.h"
#include "app/GameRunner.h"
#include "app/GameScene.h"
#include "app/SceneNames.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/headless/HeadlessApp.h"

namespace {

using Lexora::Platform::Element;
using Lexora::Platform::Headless::HeadlessApp;
using Lexora::Platform::Headless::HeadlessOptions;

/// Whether a press on the play button would reach it now.
bool PlayButtonTakesPresses(Lexora::Platform::Engine& engine) {
    if (engine.CurrentSceneName() != Lexora::kGameScene) return false;
    Element* play = engine.Canvas().FindInSubtree(Lexora::GameSceneNames::kPlayButton);
    if (!play || !play->ActiveInHierarchy()) return false;
    Lexora::Platform::Graphic* hit = engine.HitTest(play->Position().XY());
    Element* at = hit ? hit->GetElement() : nullptr;
    return at && (at == play || at->IsDescendantOf(play)) &&
           Lexora::Platform::Engine::IsInteractable(at);
}

void Run(benchmark::State& state, bool draw) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    double startupFrames = 0;
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessOptions options;
        options.assetsDir = LEXORA_ASSETS_DIR;
        options.screenSize = {540, 960};
        options.seed = 7;
        auto app = std::make_unique<HeadlessApp>(options);
        Lexora::AppOptions appOptions;
        appOptions.consent = "denied";
        auto services =
            std::make_unique<Lexora::RunServices>(app->GetEngine(), appOptions, app->DataDir());
        const Lexora::GameSceneRun run = services->SceneRun(appOptions, app->GetEngine());
        state.ResumeTiming();

        const auto began = std::chrono::steady_clock::now();
        Lexora::StartGame(app->GetEngine(), Lexora::kGameScene, {}, run,
                          /*throughStartup=*/true);
        int frames = 0;
        bool ready = false;
        while (!ready && frames < 100000) {
            app->Step(1);
            ++frames;
            ready = PlayButtonTakesPresses(app->GetEngine());
        }
        if (draw) {
            auto frame = app->CaptureFrame();
            benchmark::DoNotOptimize(frame.rgba.data());
        }

        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                .count();
        state.PauseTiming();
        slowest = std::max(slowest, ms);
        if (!ready) state.SkipWithError("the game never became interactive");
        startupFrames = frames;
        services.reset();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = startupFrames;
    state.counters["slowest_ms"] = slowest;
}

void BM_StartupSceneToInteractiveMainGrid(benchmark::State& state) {
    Run(state, false);
}
void BM_StartupSceneToInteractiveMainGridDrawn(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_StartupSceneToInteractiveMainGrid)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupSceneToInteractiveMainGridDrawn)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
