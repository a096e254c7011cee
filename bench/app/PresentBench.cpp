// Frames of the game screen during a drag across the letter wheel, drawn and presented the
// way a player's machine does it: through a window's SDL renderer, SDL's accelerated one
// (OpenGL; on a machine without a GPU that is Mesa's llvmpipe, on SDL's off-screen video
// driver here) and its software renderer, which every machine has. The level is the largest
// shipped one (level 320) in a 1080 x 1920 window.
//
// One iteration is one frame: the pointer moves one step along the wheel, the scene ticks,
// the frame's draw list is built, drawn, finished (one pixel is read back, which waits for
// the renderer's threads) and presented. Real time is the frame's time; CPU time is the
// whole process's (the rasteriser's threads too), so cpu / real is the number of cores busy.
// Counters: triangles and SDL draw calls per frame, and the share of frames that drew the
// still background from nothing.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameRunner.h"
#include "app/GameScene.h"
#include "audio_fx/MainMenuParticles.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "platform/DrawList.h"
#include "platform/Element.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/headless/TempDirectory.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using Lexora::Platform::Vec2;
using Lexora::Platform::Headless::HeadlessApp;
using Lexora::Platform::Headless::HeadlessOptions;
using Lexora::Platform::Headless::TempDirectory;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kLastShippedLevel = 320;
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
        SDL_RenderPresent(renderer);
    }
};

// The game on the last shipped level, its intro over.
struct Game {
    TempDirectory data{"lexora-bench-present-"};
    std::unique_ptr<HeadlessApp> app;
    Vec2 centre;
    // The letters' circle on the 1080 x 1920 screen (the measuring script drags along it too).
    float radius = 218;

    Game() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::ofstream(data.Path() + "/save.json")
            << R"({"save":{"version":2,"levels":[],"coins":500,"game_points":0,)"
            << R"("num_levels_till_ad_shown":3,"last_completed_level_number":)"
            << kLastShippedLevel - 1 << "}}";
        HeadlessOptions options;
        options.assetsDir = LEXORA_ASSETS_DIR;
        options.dataDir = data.Path();
        options.screenSize = {kWidth, kHeight};
        options.seed = 1;
        app = std::make_unique<HeadlessApp>(options);
        Lexora::StartGame(app->GetEngine(), "Main_Grid", {"game", ""});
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
    if (game.centre.x <= 0 || game.Level() != kLastShippedLevel) {
        state.SkipWithError(("not on level " + std::to_string(kLastShippedLevel)).c_str());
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

}  // namespace

BENCHMARK_MAIN();
