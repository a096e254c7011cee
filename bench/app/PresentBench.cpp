// SPDX-License-Identifier: GPL-3.0-or-later
// Frames drawn and presented the way a player's machine does it: through a window's SDL
// renderer, SDL's accelerated one (OpenGL; on a machine without a GPU that is Mesa's
// llvmpipe, on SDL's off-screen video driver here) and its software renderer, which every
// machine has, in a 1080 x 1920 window, on the largest grid level of the shipped catalogue.
//
// Drag: one iteration is one frame: the pointer moves one step along the wheel, the scene
// ticks, the frame's draw list is built, drawn, finished (one pixel is read back, which waits
// for the renderer's threads) and presented. Real time is the frame's time; CPU time is the
// whole process's (the rasteriser's threads too), so cpu / real is the number of cores busy.
// Counters: triangles and SDL draw calls per frame, and the share of frames that drew the
// still background from nothing.
//
// At rest (the main screen's drifting stars, the level list's pulsing tile, the game screen)
// and a slide (Back from the game screen to the level list and Show again, over and over):
// one iteration is one frame of the window's loop, drawn only when it shows something new.
// Counters: the share of frames drawn, pixels drawn again per drawn frame, and the worst
// frame of a slide.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "LargestGridLevel.h"
#include "app/GameRunner.h"
#include "app/GameScene.h"
#include "audio_fx/MainMenuParticles.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "platform/DrawList.h"
#include "platform/Element.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/headless/TempDirectory.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlRenderer.h"
#include "ui/screens/ScreenController.h"

namespace {

using Lexora::Platform::Vec2;
using Lexora::Platform::Headless::HeadlessApp;
using Lexora::Platform::Headless::HeadlessOptions;
using Lexora::Platform::Headless::TempDirectory;

constexpr int kWidth = 1080, kHeight = 1920;

int BenchLevel() {
    static const int level = Lexora::Bench::LargestGridLevel(LEXORA_ASSETS_DIR);
    return level;
}
// Steps of one pass along the wheel (six sevenths of a turn), as a hand drags in 2 s.
constexpr int kStepsPerPass = 120;

enum class Kind { Software, Accelerated };

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Lexora::Platform::Sdl::SdlRenderer> drawer;
    std::string error;

    explicit Window(Kind kind) {
        // The headless engine asks for SDL's software renderer; this window chooses its own.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, kind == Kind::Software ? "software" : "",
                                SDL_HINT_OVERRIDE);
        // A software window draws into memory the system shows (X11's shared memory), not
        // into a texture of another renderer, which SDL's off-screen driver would pick.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return;
        }
        window = SDL_CreateWindow("Lexora", 0, 0, kWidth, kHeight,
                                  kind == Kind::Accelerated ? SDL_WINDOW_OPENGL : 0);
        if (!window) {
            error = SDL_GetError();
            return;
        }
        renderer = SDL_CreateRenderer(
            window, -1, kind == Kind::Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
        if (!renderer) {
            error = SDL_GetError();
            return;
        }
        drawer = std::make_unique<Lexora::Platform::Sdl::SdlRenderer>(renderer);
        if ((kind == Kind::Accelerated) == drawer->IsSoftware())
            error = "no accelerated renderer on this machine";
    }
    ~Window() {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Present(const Lexora::Platform::DrawList& list) {
        drawer->Draw(list);
        // Reading a pixel waits until the renderer has finished the frame.
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
        drawer->Present();
    }
};

// The game on the largest grid level, its intro over, on the given screen.
struct Game {
    TempDirectory data{"lexora-bench-present-"};
    std::unique_ptr<HeadlessApp> app;
    Vec2 centre;
    // The letters' circle on the 1080 x 1920 screen (the measuring script drags along it too).
    float radius = 218;

    // `completed`: the levels done before (by default those before the benchmark's level).
    explicit Game(const std::string& screen = "game", int completed = -1) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::ofstream(data.Path() + "/save.json")
            << R"({"save":{"version":2,"levels":[],"coins":500,"game_points":0,)"
            << R"("num_levels_till_ad_shown":3,"last_completed_level_number":)"
            << (completed >= 0 ? completed : BenchLevel() - 1) << "}}";
        HeadlessOptions options;
        options.assetsDir = LEXORA_ASSETS_DIR;
        options.dataDir = data.Path();
        options.screenSize = {kWidth, kHeight};
        options.seed = 1;
        app = std::make_unique<HeadlessApp>(options);
        Lexora::StartGame(app->GetEngine(), "Main_Grid", {screen, ""});
        if (screen != "game") {
            app->Step(300);  // the screen's intro is over
            return;
        }
        app->StepUntil(
            [] {
                auto* game = Lexora::GameController::Instance();
                return game && game->CurrentActiveLevel().has_value();
            },
            300);
        // A player comes to the game screen through the main menu, whose play button stops
        // the menu's drifting stars; opening on the game screen leaves them running.
        Lexora::MainMenuParticles::StopParticlesMainMenu();
        app->Step(600);  // the stars that were out fade, and the level's intro is over
        if (auto* wheel = app->GetEngine().Canvas().FindInSubtree(Lexora::GameSceneNames::kWheel))
            centre = wheel->LocalToWorld(wheel->GetRect().center());
    }

    int Level() const {
        auto* game = Lexora::GameController::Instance();
        return game && game->CurrentActiveLevel() && game->CurrentActiveLevel()->levelData
                   ? game->CurrentActiveLevel()->levelData->GameLevelNumber
                   : 0;
    }

    // Point `step` of the back-and-forth drag along the wheel, starting at the top.
    Vec2 DragPoint(int step) const {
        const int within = step % (2 * kStepsPerPass);
        const int along = within < kStepsPerPass ? within : 2 * kStepsPerPass - within;
        const float angle =
            3.14159265f / 2 - static_cast<float>(along) / kStepsPerPass * 2 * 3.14159265f * 6 / 7;
        return centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
    }
};

void BM_PresentGameScreenDrag(benchmark::State& state, Kind kind) {
    Game game;
    if (game.centre.x <= 0 || BenchLevel() == 0 || game.Level() != BenchLevel()) {
        state.SkipWithError(("not on level " + std::to_string(BenchLevel())).c_str());
        return;
    }
    Window window(kind);
    if (!window.error.empty()) {
        state.SkipWithError(window.error.c_str());
        return;
    }
    Lexora::Platform::DrawList list;
    auto& engine = game.app->GetEngine();
    int step = 0;
    engine.PointerDown(0, game.DragPoint(step++));
    std::size_t triangles = 0, calls = 0, frames = 0;
    const auto builds = window.drawer->CacheBuilds();
    for (auto _ : state) {
        game.app->PointerMove(game.DragPoint(step++));
        Lexora::Platform::BuildDrawList(engine, list);
        window.Present(list);
        triangles += window.drawer->LastDrawStats().triangles;
        calls += window.drawer->LastDrawStats().drawCalls;
        ++frames;
    }
    engine.PointerUp(0, game.DragPoint(step));
    const double n = static_cast<double>(std::max<std::size_t>(frames, 1));
    state.counters["triangles"] = static_cast<double>(triangles) / n;
    state.counters["draw_calls"] = static_cast<double>(calls) / n;
    // Frames that drew the still background from nothing (the rest copy it).
    state.counters["full_draws"] = static_cast<double>(window.drawer->CacheBuilds() - builds) / n;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_PresentGameScreenDrag, software, Kind::Software)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PresentGameScreenDrag, accelerated, Kind::Accelerated)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// One frame of the window's loop: tick, build, and draw and present when it shows something new.
struct Loop {
    Lexora::Platform::Sdl::FramePacer pacer;
    Lexora::Platform::DrawList list;
    std::size_t frames = 0, drawn = 0;
    long long pixels = 0;
    double worstMs = 0;

    void Frame(Game& game, Window& window) {
        const auto start = std::chrono::steady_clock::now();
        game.app->Step(1);
        Lexora::Platform::BuildDrawList(game.app->GetEngine(), list);
        ++frames;
        if (pacer.NeedsDraw(list)) {
            window.Present(list);
            ++drawn;
            pixels += window.drawer->LastDrawStats().pixels;
        }
        worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
    }
    void Report(benchmark::State& state) const {
        const double n = static_cast<double>(std::max<std::size_t>(frames, 1));
        state.counters["drawn_share"] = static_cast<double>(drawn) / n;
        state.counters["pixels_per_drawn"] =
            static_cast<double>(pixels) / static_cast<double>(std::max<std::size_t>(drawn, 1));
        state.counters["worst_ms"] = worstMs;
    }
};

void BM_PresentAtRest(benchmark::State& state, const std::string& screen) {
    // The level list opens at the top of the category, where a new game's next level pulses.
    Game game(screen, screen == "level" ? 0 : -1);
    Window window(Kind::Software);
    if (!window.error.empty()) {
        state.SkipWithError(window.error.c_str());
        return;
    }
    Loop loop;
    for (int i = 0; i < 60; ++i) loop.Frame(game, window);  // the layers settle
    loop = {};
    for (auto _ : state) loop.Frame(game, window);
    loop.Report(state);
}
BENCHMARK_CAPTURE(BM_PresentAtRest, main, std::string("main"))
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PresentAtRest, level_list, std::string("level"))
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PresentAtRest, game, std::string("game"))
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Back from the game screen to the level list, and Show the game screen again, a second each.
void BM_PresentSlide(benchmark::State& state) {
    Game game;
    Window window(Kind::Software);
    auto* screens = Lexora::ScreenController::Instance();
    if (!window.error.empty() || !screens) {
        state.SkipWithError(window.error.empty() ? "no screen controller" : window.error.c_str());
        return;
    }
    Loop loop;
    int frame = 0;
    for (auto _ : state) {
        if (frame % 60 == 0)
            (frame / 60) % 2 == 0 ? screens->Back()
                                  : screens->Show(Lexora::ScreenController::GameScreenId);
        ++frame;
        loop.Frame(game, window);
    }
    loop.Report(state);
}
BENCHMARK(BM_PresentSlide)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
