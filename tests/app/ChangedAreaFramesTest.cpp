// SPDX-License-Identifier: GPL-3.0-or-later
// The real screens, frame after frame, drawn the way the window draws them (only where they
// changed, over the still layers, with prepared copies) look exactly as drawn whole: the
// main screen's drifting stars, the level list's pulsing tile, and a drag on the wheel. Left
// alone, the stars and the pulse come to rest and the window has nothing left to draw.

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
#include "platform/Engine.h"
#include "platform/ParticleEmitter.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlRenderer.h"
#include "ui/UIAnimation.h"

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

// The frames of the `frames` steps the window would draw (their draw list changed).
int FramesToDraw(HeadlessApp& app, Sdl::FramePacer& pacer, DrawList& list, int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
        app.Step(1);
        BuildDrawList(app.GetEngine(), list);
        drawn += pacer.NeedsDraw(list);
    }
    return drawn;
}

// The still pose is one the animation passes through anyway: stars at their own colour, not
// caught mid-fade, and the next level's tile at its plain size.
void ExpectOrdinaryPose(Engine& engine, const std::string& screen) {
    if (screen == "main") {
        auto* stars = engine.FindComponent<ParticleEmitter>();
        ASSERT_NE(stars, nullptr);
        EXPECT_TRUE(stars->IsResting());
        ASSERT_GT(stars->ParticleCount(), 0);
        for (const Particle& p : stars->Particles())
            EXPECT_FLOAT_EQ(stars->ColorOf(p).a, stars->StartColor().a * stars->GetColor().a);
    } else {
        auto* pulse = engine.FindComponent<UIAnimation>();
        ASSERT_NE(pulse, nullptr);
        EXPECT_TRUE(pulse->IsResting());
        EXPECT_FLOAT_EQ(pulse->GetElement()->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(pulse->GetElement()->LocalScale().y, 1);
    }
}

TEST_F(Screens, AmbientAnimationRestsWithoutInputAndInputBringsItBack) {
    // A few frames past the rest time: the tile's last change of size reaches its draw list
    // a frame after the pose is taken.
    const int untilRest = static_cast<int>(kAmbientRestSeconds * 60) + 4;
    for (const std::string screen : {"main", "level"}) {
        SCOPED_TRACE(screen);
        Start(screen, 0);
        Sdl::FramePacer pacer;
        EXPECT_GT(FramesToDraw(*app, pacer, list, untilRest), untilRest / 2) << "it moves at first";
        ExpectOrdinaryPose(app->GetEngine(), screen);
        EXPECT_EQ(FramesToDraw(*app, pacer, list, 120), 0) << "nothing changes at rest";

        app->PointerMove({5, 5});
        EXPECT_GT(FramesToDraw(*app, pacer, list, 30), 25) << "input wakes it";

        // What the window draws over the rest and the wake-up is what a whole frame shows.
        Frames(untilRest, "resting and waking");
    }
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
