#include "platform/sdl/SdlWindowApp.h"

#include <algorithm>

namespace Lexora::Platform::Sdl {

namespace {
// A long stall (a debugger, a dragged window) must not fling every animation to its end.
constexpr double kMaxFrameDelta = 0.1;
}  // namespace

SdlWindowApp::SdlWindowApp(EngineConfig config, WindowOptions options)
    : config_(std::move(config)), options_(std::move(options)) {}

SdlWindowApp::~SdlWindowApp() {
    // The engine's fonts and audio clips belong to SDL libraries that close below.
    engine_.reset();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindowApp::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, static_cast<int>(options_.windowSize.x),
                               static_cast<int>(options_.windowSize.y),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
    config_.screenSize = renderer_->OutputSize();
    engine_ = std::make_unique<Engine>(config_);
    engine_->GetLog().EchoToStderr(options_.echoLog);
    engine_->SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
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
        pacer_.WaitForNextFrame(engine_->Time().TargetFrameRate(),
                                static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency);
    }
}

void SdlWindowApp::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        } else {
            input_->Handle(event);
        }
    }
}

void SdlWindowApp::HandleWindowEvent(const SDL_WindowEvent& event) {
    pacer_.HandleWindowEvent(event);
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_RESIZED)
        UpdateScreenSize();
}

void SdlWindowApp::RunFrame(double realDelta) {
    stats_.BeginFrame();
    bool drew = false;
    engine_->Tick(realDelta, [this, &drew] { drew = DrawFrameIfChanged(); });
    if (drew) SDL_RenderPresent(sdlRenderer_);
    stats_.EndFrame(drew, renderer_->LastDrawStats());
}

bool SdlWindowApp::DrawFrameIfChanged() {
    if (pacer_.Hidden()) return false;
    BuildDrawList(*engine_, drawList_);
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

}  // namespace Lexora::Platform::Sdl
