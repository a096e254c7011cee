// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine without a window, for tests and automation: frames advance by a fixed time,
// input is injected by the caller, and any frame can be rendered through SDL's software
// renderer (fonts from SDL2_ttf, so text looks and measures as in the window) into pixels
// or a PNG file. Links are not opened; they are recorded.
//
//     Headless::HeadlessApp app;                 // 1080 x 1920, fresh temporary data folder
//     BuildMyTree(app.GetEngine().Canvas());
//     app.Step(10);
//     app.Drag({{100, 200}, {300, 200}});
//     EXPECT_NE(app.PixelAt({150, 200}), background);

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/headless/TempDirectory.h"
#include "platform/sdl/FrameImage.h"
#include "platform/sdl/SdlRenderer.h"

namespace Lexora::Platform::Headless {

using Sdl::FrameImage;
using Sdl::Rgba8;

struct HeadlessOptions {
    /// Empty: the assets folder beside the executable (tests pass LEXORA_ASSETS_DIR).
    std::string assetsDir;
    /// Empty: a fresh temporary folder, removed when the app goes.
    std::string dataDir;
    /// The preferences' and the analytics log's folders; empty: the data folder.
    std::string configDir, stateDir;
    Vec2 screenSize{1080, 1920};
    std::uint64_t seed = 0x5eed;
    double frameTime = 1.0 / 60;
    /// Pixels at the top edge kept out of the safe area.
    int notchTop = 0;
    /// Load fonts from the assets (text then has real metrics and glyphs).
    bool fonts = true;
    /// Open an audio device (SDL's dummy driver unless SDL_AUDIODRIVER says otherwise, and a
    /// silent one if it cannot open); otherwise a silent device, whose voices tests can read.
    bool audio = false;
    /// Copy every log line to stderr from the start (the game does; tests read the log).
    bool echoLog = false;
};

class HeadlessApp {
public:
    explicit HeadlessApp(HeadlessOptions options = {});
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    Engine& GetEngine() { return *engine_; }
    const std::string& DataDir() const { return config_.dataDir; }
    double FrameTime() const { return frameTime_; }

    /// Runs the given number of frames of the fixed frame time.
    void Step(int frames = 1);
    /// Runs frames until the condition holds or the frame budget is spent; true if it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);

    // ---- input, in screen pixels with y up; each call is followed by one frame ----
    void PointerDown(Vec2 at, int pointerId = 0);
    void PointerMove(Vec2 at, int pointerId = 0);
    void PointerUp(Vec2 at, int pointerId = 0);
    /// Press and release at one point.
    void Click(Vec2 at);
    /// Press at the first point, move through the others, release at the last.
    void Drag(const std::vector<Vec2>& points, int pointerId = 0);
    void PressKey(KeyEvent event);
    /// The mouse wheel over a point, by wheel steps (y > 0 away from the user).
    void Scroll(Vec2 at, Vec2 steps);

    /// Changes the screen size and the safe area, as a window resize does.
    void Resize(Vec2 screenPixels, int notchTop = 0);

    /// Renders the current state of the scene.
    FrameImage CaptureFrame();
    bool RenderToPng(const std::string& path, std::string* error = nullptr);
    /// Renders the current state and reads one pixel (y up).
    Rgba8 PixelAt(Vec2 screenPoint);

    /// Links the scene asked to open, in order.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    void EnsureSurface();

    HeadlessOptions options_;
    std::unique_ptr<TempDirectory> tempData_;
    EngineConfig config_;
    double frameTime_;
    std::unique_ptr<Engine> engine_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Sdl::SdlRenderer> renderer_;
    DrawList drawList_;
    std::vector<std::string> openedUrls_;
};

}  // namespace Lexora::Platform::Headless
