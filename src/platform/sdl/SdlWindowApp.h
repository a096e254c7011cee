// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game in a desktop (or phone) window: a resizable portrait window that fits the screen
// and remembers where it was, fullscreen on F11 or Alt+Enter, the frame loop at the engine's
// target frame rate (drawing only frames that show something new, see FramePacer), SDL input
// forwarded to the engine, the window's drawable size and safe area kept in the engine (sharp
// on dense displays), links opened in the system browser.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/WindowPlacement.h"

namespace Lexora::Platform::Sdl {

struct WindowOptions {
    std::string title = "Lexora";
    /// Points (the drawable may have more pixels on dense displays), shrunk to fit the screen.
    /// Zero: the size remembered from the last run if it still fits, else a portrait window
    /// of about 85 % of the screen's usable height.
    Vec2 windowSize{0, 0};
    /// Restore the last run's size, position and fullscreen, and remember them on closing.
    bool rememberPlacement = true;
    /// A PNG for the window's icon; empty or unreadable: the system's default icon.
    std::string iconPath;
    /// Pixels at the top edge kept out of the safe area, to try layouts against a notch.
    int notchTop = 0;
    /// Stop after this many frames (0: run until the window is closed).
    std::uint64_t maxFrames = 0;
    AudioOutput audio = AudioOutput::Device;
    /// Copy every log line to stderr from the start.
    bool echoLog = true;
};

class SdlWindowApp {
public:
    /// The engine's screen size is taken from the window; the rest of the config is kept.
    SdlWindowApp(EngineConfig config, WindowOptions options);
    ~SdlWindowApp();
    SdlWindowApp(const SdlWindowApp&) = delete;
    SdlWindowApp& operator=(const SdlWindowApp&) = delete;

    /// Whether there is a display to open a window on: X or Wayland named in the
    /// environment, or a video driver asked for in SDL_VIDEODRIVER, and SDL able to start
    /// it. False with one sentence for the player. Leaves SDL's video started when true.
    static bool DisplayAvailable(std::string* why);

    /// Opens the window, the renderer and the engine; false with the reason when it cannot.
    bool Open(std::string* error);
    /// Valid after a successful Open.
    Engine& GetEngine() { return *engine_; }

    /// Runs frames until the window closes, Quit is called or the frame limit is reached.
    void Run();
    void Quit() { quit_ = true; }
    /// Main thread: restores the window if minimised and asks for it to be in front.
    void RaiseWindow();
    std::uint64_t FramesRun() const { return frames_; }

    /// Draws the current state again and reads it back (for a screenshot at the end).
    FrameImage CaptureFrame();

private:
    void PumpEvents();
    /// The refresh rate of the display the window is on; 0 when unknown.
    int DisplayRefreshRate() const;
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdateScreenSize();
    void RunFrame(double realDelta);
    /// Draws the frame when it shows something new; whether it drew.
    bool DrawFrameIfChanged();
    void DrawFrame();

    // ---- window placement ----
    /// The window's first rectangle and fullscreen state; says which in one log line.
    WindowState ChoosePlacement(const WindowPlacement& placement);
    void SetIcon();
    /// Shrinks and moves the window when its frame would stick out of the screen; once,
    /// as soon as the window manager has said how thick the frame is.
    void KeepFrameOnScreen();
    /// Whether a window is placed by its frame's corner (X11 window managers) rather than
    /// by its inside's.
    bool PlacedByFrame() const;
    bool IsFullscreenToggle(const SDL_KeyboardEvent& key) const;
    void ToggleFullscreen();
    /// Keeps the windowed rectangle up to date as the player moves and resizes the window.
    void TrackWindowedRect();
    void RememberPlacement();

    EngineConfig config_;
    WindowOptions options_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    WindowState windowState_;
    std::optional<WindowPlacement> placement_;
    bool frameChecked_ = false;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SdlInput> input_;
    DrawList drawList_;
    FramePacer pacer_;
    FrameStats stats_;
    bool quit_ = false;
    std::uint64_t frames_ = 0;
};

}  // namespace Lexora::Platform::Sdl
