// SPDX-License-Identifier: GPL-3.0-or-later
// The real screens, frame after frame, drawn the way the window draws them (only where they
// changed, over the still layers, with prepared copies) look exactly as drawn whole: the
// main screen's drifting stars, the level list's pulsing tile, and a drag on the wheel.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameRunner.h"
#include "app/GameScene.h"
#include "platform/DrawList.h"
#include "platform/Element.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sdl/SdlRenderer.h"

namespace Lexora::Platform {
namespace {

using Headless::HeadlessApp;
using Headless::HeadlessOptions;
using Sdl::FrameImage;
using Sdl::SdlRenderer;

constexpr int kWidth = 540, kHeight = 960;

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    explicit Target(bool changedOnly) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<SdlRenderer>(sdl);
        renderer->SetBackgroundCache(changedOnly);
    }
    ~Target() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

int DifferentPixels(const FrameImage& a, const FrameImage& b) {
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        n += std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0;
    return n;
}

struct Screens : ::testing::Test {
    std::unique_ptr<HeadlessApp> app;
    Target changed{true}, whole{false};
    DrawList list;

    void Start(const std::string& screen, int completed) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        HeadlessOptions options;
        options.assetsDir = LEXORA_ASSETS_DIR;
        options.screenSize = {kWidth, kHeight};
        options.seed = 3;
        app.reset();  // one game at a time
        app = std::make_unique<HeadlessApp>(options);
        std::ofstream(app->DataDir() + "/save.json")
            << R"({"save":{"version":2,"levels":[],"coins":500,"game_points":0,)"
            << R"("num_levels_till_ad_shown":3,"last_completed_level_number":)" << completed
            << "}}";
        StartGame(app->GetEngine(), "Main_Grid", {screen, ""});
    }
    // Steps and draws `frames` frames both ways; every one must match.
    void Frames(int frames, const char* what) {
        for (int i = 0; i < frames; ++i) {
            app->Step(1);
            BuildDrawList(app->GetEngine(), list);
            changed.renderer->Draw(list);
            whole.renderer->Draw(list);
            ASSERT_EQ(DifferentPixels(changed.renderer->ReadPixels(), whole.renderer->ReadPixels()),
                      0)
                << what << ", frame " << i;
        }
    }
};

TEST_F(Screens, TheMainScreensStarsAndTheLevelListsPulseLookAsDrawnWhole) {
    Start("main", 0);
    Frames(150, "the main screen");
    EXPECT_GT(changed.renderer->DamageDraws(), 50u) << "the stars are drawn where they moved";

    Start("level", 0);
    const auto before = changed.renderer->DamageDraws();
    Frames(90, "the level list");
    EXPECT_GT(changed.renderer->DamageDraws(), before + 30);
}

TEST_F(Screens, ADragOnTheWheelLooksAsDrawnWhole) {
    Start("game", 0);
    Frames(120, "the game screen's intro");
    Element* wheel = app->GetEngine().Canvas().FindInSubtree(GameSceneNames::kWheel);
    ASSERT_NE(wheel, nullptr);
    const Vec2 centre = wheel->LocalToWorld(wheel->GetRect().center());
    const float radius = wheel->GetRect().width * 0.35f;
    app->PointerDown(centre + Vec2{0, radius});
    for (int step = 0; step <= 30; ++step) {
        const float a = 1.5708f - static_cast<float>(step) / 30 * 4.7f;
        app->PointerMove(centre + Vec2{std::cos(a), std::sin(a)} * radius);
        Frames(1, "the drag");
    }
    app->PointerUp(centre);
    Frames(60, "after the drag");
}

}  // namespace
}  // namespace Lexora::Platform
