// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/HeadlessApp.h"

#include "platform/sdl/SdlPlatform.h"

namespace Lexora::Platform::Headless {

namespace {
/// No display is needed or wanted, whatever the environment says; sound, when asked for, goes
/// to SDL's dummy driver unless the environment names another.
void ChooseHeadlessDrivers(bool audio) {
    // Override priority wins over the environment variables for the same hints, which a plain
    // SDL_SetHint does not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    if (audio && !SDL_getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}
}  // namespace

// The drivers are chosen before anything here can open SDL, and the configuration is complete
// before the engine is built from it. Fonts and audio are installed on the finished engine.
HeadlessApp::HeadlessApp(HeadlessOptions options)
    : options_(std::move(options)), frameTime_(options_.frameTime) {
    ChooseHeadlessDrivers(options_.audio);
    config_.assetsDir =
        options_.assetsDir.empty() ? Sdl::DefaultAssetsDirectory() : options_.assetsDir;
    if (options_.dataDir.empty()) {
        // Held in a member so that it lasts as long as the app.
        tempData_ = std::make_unique<TempDirectory>("lexora-data-");
        config_.dataDir = tempData_->Path();
    } else {
        config_.dataDir = options_.dataDir;
    }
    config_.configDir = options_.configDir;
    config_.stateDir = options_.stateDir;
    config_.screenSize = options_.screenSize;
    config_.seed = options_.seed;
    engine_ = std::make_unique<Engine>(config_);
    engine_->GetLog().EchoToStderr(options_.echoLog);
    engine_->SetSafeArea(Sdl::SafeAreaWithNotch(options_.screenSize, options_.notchTop));
    // Links are recorded instead of opened, and the engine is told they were. The function keeps
    // `this`, so the app must stay at its address while the engine lives.
    engine_->SetUrlOpener([this](const std::string& url) {
        openedUrls_.push_back(url);
        return true;
    });
    if (options_.fonts) Sdl::InstallFonts(*engine_);
    Sdl::InstallAudio(*engine_,
                      options_.audio ? Sdl::AudioOutput::Device : Sdl::AudioOutput::Silent);
}

HeadlessApp::~HeadlessApp() {
    // The engine goes first because its URL opener points into this object. The rest follows its
    // dependencies: the renderer uses the SDL renderer, which draws on the surface.
    engine_.reset();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Tick(frameTime_);
}

// The condition is checked before each step and once after the last: with 3 frames, up to four
// checks and three steps. Zero frames checks once without stepping.
bool HeadlessApp::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

// Each input is followed by a step, so the engine runs a tick before the next one arrives.
void HeadlessApp::PointerDown(Vec2 at, int pointerId) {
    engine_->PointerDown(pointerId, at);
    Step();
}

void HeadlessApp::PointerMove(Vec2 at, int pointerId) {
    engine_->PointerMove(pointerId, at);
    Step();
}

void HeadlessApp::PointerUp(Vec2 at, int pointerId) {
    engine_->PointerUp(pointerId, at);
    Step();
}

void HeadlessApp::Click(Vec2 at) {
    PointerDown(at);
    PointerUp(at);
}

// Three points give a press at the first, moves to the second and third, and a release at the
// third. A single point acts as a click.
void HeadlessApp::Drag(const std::vector<Vec2>& points, int pointerId) {
    if (points.empty()) return;
    PointerDown(points.front(), pointerId);
    for (std::size_t i = 1; i < points.size(); ++i) PointerMove(points[i], pointerId);
    PointerUp(points.back(), pointerId);
}

void HeadlessApp::PressKey(KeyEvent event) {
    engine_->KeyPress(event);
    Step();
}

void HeadlessApp::Scroll(Vec2 at, Vec2 steps) {
    engine_->Scroll(at, steps);
    Step();
}

// Takes no step and leaves the surface alone; the next capture replaces it.
void HeadlessApp::Resize(Vec2 screenPixels, int notchTop) {
    engine_->SetScreenSize(screenPixels);
    engine_->SetSafeArea(Sdl::SafeAreaWithNotch(screenPixels, notchTop));
}

// Keeps the surface while the whole-pixel screen size is unchanged. On failure `renderer_` stays
// null, which is what CaptureFrame tests.
void HeadlessApp::EnsureSurface() {
    const Vec2 screen = engine_->ScreenSize();
    const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
    if (surface_ && surface_->w == w && surface_->h == h) return;
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    // Cleared because a failed surface returns early, and the destructor would then destroy the
    // old renderer a second time.
    sdlRenderer_ = nullptr;
    // ARGB8888 is the software renderer's fastest target format.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return;
    sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdlRenderer_) renderer_ = std::make_unique<Sdl::SdlRenderer>(sdlRenderer_);
}

FrameImage HeadlessApp::CaptureFrame() {
    EnsureSurface();
    if (!renderer_) return {};
    // Draws the engine's present state without advancing it, so two captures with no step between
    // them show the same moment.
    BuildDrawList(*engine_, drawList_);
    renderer_->Draw(drawList_);
    return renderer_->ReadPixels();
}

bool HeadlessApp::RenderToPng(const std::string& path, std::string* error) {
    const FrameImage image = CaptureFrame();
    if (image.Empty()) {
        if (error) *error = std::string("cannot render the frame: ") + SDL_GetError();
        return false;
    }
    return image.SavePng(path, error);
}

Rgba8 HeadlessApp::PixelAt(Vec2 screenPoint) {
    // Renders a whole frame for one pixel; to check several, take one CaptureFrame and read from
    // that.
    return CaptureFrame().At(screenPoint);
}

}  // namespace Lexora::Platform::Headless
