// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SdlWindowApp.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Preferences.h"
#include "platform/sdl/RendererChoice.h"

namespace Lexora::Platform::Sdl {

namespace {
// A long stall (a debugger, a dragged window) must not fling every animation to its end.
constexpr double kMaxFrameDelta = 0.1;

std::vector<DisplayArea> QueryDisplays() {
    std::vector<DisplayArea> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{}, usable{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (SDL_GetDisplayUsableBounds(i, &usable) != 0) usable = bounds;
        displays.push_back(
            {{bounds.x, bounds.y, bounds.w, bounds.h}, {usable.x, usable.y, usable.w, usable.h}});
    }
    return displays;
}

std::string Describe(const WindowState& state) {
    const ScreenRect& r = state.rect;
    return std::to_string(r.w) + "x" + std::to_string(r.h) + " at " + std::to_string(r.x) + "," +
           std::to_string(r.y) + (state.fullscreen ? ", fullscreen" : "");
}
}  // namespace

SdlWindowApp::SdlWindowApp(EngineConfig config, WindowOptions options)
    : config_(std::move(config)), options_(std::move(options)) {}

SdlWindowApp::~SdlWindowApp() {
    RememberPlacement();
    // The engine's fonts and audio clips belong to SDL libraries that close below.
    engine_.reset();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindowApp::DisplayAvailable(std::string* why) {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    const bool asked = set("SDL_VIDEODRIVER");
    if (!asked && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        *why =
            "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set "
            "(use --headless to run without one)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *why = std::string("no display to open the window on: ") + SDL_GetError() +
               " (use --headless to run without one)";
        return false;
    }
    // SDL falls back to drivers that draw nowhere when the display cannot be reached; only
    // someone who asks for them wants them.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (!asked && (name == "offscreen" || name == "dummy" || name == "evdev")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        *why =
            "no display to open the window on: the display named in DISPLAY or "
            "WAYLAND_DISPLAY cannot be reached (use --headless to run without one)";
        return false;
    }
    return true;
}

bool SdlWindowApp::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    // The engine comes first: the remembered placement is in its preferences. Its screen size
    // follows the renderer below.
    engine_ = std::make_unique<Engine>(config_);
    engine_->GetLog().EchoToStderr(options_.echoLog);
    placement_.emplace(QueryDisplays());
    const WindowPlacement& placement = *placement_;
    windowState_ = ChoosePlacement(placement);
    const ScreenRect& r = windowState_.rect;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (windowState_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), r.x, r.y, r.w, r.h, flags);
    if (!window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // SDL's software renderer would otherwise show its frames through a texture of an OpenGL
    // renderer where it finds one, which on a machine without a GPU (Mesa's llvmpipe) costs
    // more than drawing the frame: the window system's own shared-memory picture is cheaper.
    // The environment may still say otherwise.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const ChosenRenderer chosen = CreateWindowRenderer(window_);
    sdlRenderer_ = chosen.renderer;
    if (!chosen.note.empty()) engine_->GetLog().Info("Renderer: " + chosen.note);
    if (!sdlRenderer_) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    // After the renderer: a renderer that needs another kind of window re-creates it, and
    // the new one would lack the size hints.
    const ScreenSize minimum = placement.MinimumSize();
    SDL_SetWindowMinimumSize(window_, minimum.w, minimum.h);
    SetIcon();
    KeepFrameOnScreen();
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
    engine_->SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    engine_->SetWindowRaiser([this] { RaiseWindow(); });
    InstallFonts(*engine_);
    InstallAudio(*engine_, options_.audio);
    input_ = std::make_unique<SdlInput>(*engine_);
    UpdateScreenSize();
    return true;
}

void SdlWindowApp::UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Vec2 output = renderer_->OutputSize();
    input_->SetViewport({static_cast<float>(w), static_cast<float>(h)}, output);
    engine_->SetScreenSize(output);
    engine_->SetSafeArea(SafeAreaWithNotch(output, options_.notchTop));
}

void SdlWindowApp::RaiseWindow() {
    if (!window_) return;
    // Restoring a maximised window would shrink it: only a minimised one is restored.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

void SdlWindowApp::Run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!quit_) {
        PumpEvents();
        if (quit_) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        const double delta = std::min(static_cast<double>(now - last) / frequency, kMaxFrameDelta);
        last = now;
        RunFrame(delta);
        ++frames_;
        if (options_.maxFrames && frames_ >= options_.maxFrames) break;
        pacer_.WaitForNextFrame(
            FramePacer::FrameRate(engine_->Time().TargetFrameRate(), DisplayRefreshRate()),
            [this] { PumpEvents(); }, [this] { return quit_; });
    }
}

int SdlWindowApp::DisplayRefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void SdlWindowApp::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Keys, text, pointer, wheel, touch and pads all lie in this range; hovering counts too.
        if (event.type >= SDL_KEYDOWN && event.type < SDL_CLIPBOARDUPDATE) engine_->NoteActivity();
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else if (event.type == SDL_KEYDOWN && IsFullscreenToggle(event.key)) {
            ToggleFullscreen();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        } else {
            input_->Handle(event);
        }
    }
}

void SdlWindowApp::HandleWindowEvent(const SDL_WindowEvent& event) {
    pacer_.HandleWindowEvent(event);
    engine_->NoteActivity();
    // A window moved to a denser display keeps its size in points but gets more pixels.
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_RESIZED ||
        event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
        UpdateScreenSize();
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_MOVED)
        TrackWindowedRect();
    KeepFrameOnScreen();
}

void SdlWindowApp::RunFrame(double realDelta) {
    stats_.BeginFrame();
    bool drew = false;
    engine_->Tick(realDelta, [this, &drew] { drew = DrawFrameIfChanged(); });
    stats_.BeforePresent();
    if (drew) renderer_->Present();
    stats_.EndFrame(drew, renderer_->LastDrawStats());
}

bool SdlWindowApp::DrawFrameIfChanged() {
    if (pacer_.Hidden()) return false;
    BuildDrawList(*engine_, drawList_);
    // A forced frame (an exposed, resized or restored window) shows the whole output again.
    if (pacer_.Forced()) renderer_->ForgetOutput();
    if (!pacer_.NeedsDraw(drawList_)) return false;
    renderer_->Draw(drawList_);
    return true;
}

void SdlWindowApp::DrawFrame() {
    BuildDrawList(*engine_, drawList_);
    renderer_->Draw(drawList_);
}

FrameImage SdlWindowApp::CaptureFrame() {
    DrawFrame();
    return renderer_->ReadPixels();
}

WindowState SdlWindowApp::ChoosePlacement(const WindowPlacement& placement) {
    Log& log = engine_->GetLog();
    if (options_.windowSize.x > 0 && options_.windowSize.y > 0) {
        const WindowState state{placement.Requested({static_cast<int>(options_.windowSize.x),
                                                     static_cast<int>(options_.windowSize.y)}),
                                false};
        log.Info("Window: " + Describe(state) + " (as asked, fitted to the screen)");
        return state;
    }
    if (options_.rememberPlacement) {
        if (const auto saved = WindowPrefs::Load(engine_->Prefs())) {
            if (const auto restored = placement.Restore(*saved)) {
                log.Info("Window: " + Describe(*restored) + " (restored)");
                return *restored;
            }
        }
    }
    const WindowState state{placement.Default(), false};
    log.Info("Window: " + Describe(state) + " (fitted to the screen)");
    return state;
}

void SdlWindowApp::SetIcon() {
    if (options_.iconPath.empty()) return;
    SDL_Surface* icon = IMG_Load(options_.iconPath.c_str());
    if (!icon) {
        engine_->GetLog().Warning("Window icon not loaded: " + options_.iconPath + ": " +
                                  IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

bool SdlWindowApp::IsFullscreenToggle(const SDL_KeyboardEvent& key) const {
    if (key.repeat) return false;
    const SDL_Keycode code = key.keysym.sym;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    return code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER));
}

void SdlWindowApp::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        engine_->GetLog().Warning(std::string("Window: fullscreen not available: ") +
                                  SDL_GetError());
        return;
    }
    windowState_.fullscreen = fullscreen;
    engine_->GetLog().Info(fullscreen ? "Window: fullscreen" : "Window: windowed");
    UpdateScreenSize();
}

void SdlWindowApp::TrackWindowedRect() {
    // The fullscreen and maximized rectangles are the screen's, not the player's choice.
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    ScreenRect& r = windowState_.rect;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.w, &r.h);
    // SDL reports where the window's inside is, but an X11 window manager puts a new
    // window's frame where it was asked to: kept as it is, the window would creep down by
    // its title bar at every start.
    int top = 0, left = 0;
    if (PlacedByFrame() && SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        r.x -= left;
        r.y -= top;
    }
}

bool SdlWindowApp::PlacedByFrame() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string(driver) == "x11";
}

void SdlWindowApp::KeepFrameOnScreen() {
    if (frameChecked_ || !placement_) return;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) return;
    FrameBorders b;
    if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0 || !b.Any())
        return;
    frameChecked_ = true;
    ScreenRect inside;
    SDL_GetWindowPosition(window_, &inside.x, &inside.y);
    SDL_GetWindowSize(window_, &inside.w, &inside.h);
    const ScreenRect fitted = placement_->FitFrame(inside, b);
    if (fitted == inside) return;
    SDL_SetWindowSize(window_, fitted.w, fitted.h);
    // Moving, unlike creating, places the inside (SDL takes the frame off itself).
    SDL_SetWindowPosition(window_, fitted.x, fitted.y);
    engine_->GetLog().Info("Window: " + std::to_string(fitted.w) + "x" + std::to_string(fitted.h) +
                           " at " + std::to_string(fitted.x) + "," + std::to_string(fitted.y) +
                           " (with its frame on the screen)");
}

void SdlWindowApp::RememberPlacement() {
    if (!window_ || !engine_ || !options_.rememberPlacement) return;
    TrackWindowedRect();
    windowState_.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    WindowPrefs::Store(engine_->Prefs(), windowState_);
}

}  // namespace Lexora::Platform::Sdl
