#include "app/GameRunner.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

#include "app/AssetLocation.h"
#include "app/GameScene.h"
#include "app/ShowcaseScene.h"
#include "app/console/ConsoleSession.h"
#include "app/scenes/AppPause.h"
#include "app/scenes/GameScenePreload.h"
#include "app/scenes/StartupScene.h"
#include "platform/DataDirectoryLock.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindowApp.h"
#include "services/DesktopServices.h"
#include "services/ServiceSettings.h"
#include "services/analytics/EventLog.h"
#include "services/attribution/TrackingConsent.h"
#include "services/links/DesktopDeepLinks.h"
#include "services/links/GameLink.h"
#include "services/links/LinkHandover.h"

namespace Lexora {

namespace {
using Platform::Sdl::FrameImage;

struct Folders {
    std::string assets, data;
    std::vector<std::string> startLogLines;  // said once the engine's log exists
};

bool ResolveFolders(const AppOptions& options, Folders& out, std::ostream& err) {
    const AssetLocation assets = LocateAssets(options.assetsDir);
    if (!assets.Found()) {
        err << "lexora: " << assets.error << "\n";
        return false;
    }
    out.assets = assets.path;
    out.startLogLines.push_back(assets.LogLine());
    std::error_code ec;
    out.data = options.dataDir.empty() ? Platform::Sdl::DefaultDataDirectory() : options.dataDir;
    if (out.data.empty()) {
        err << "lexora: no per-user data folder on this system (use --data-dir DIR)\n";
        return false;
    }
    std::filesystem::create_directories(out.data, ec);
    if (!std::filesystem::is_directory(out.data, ec)) {
        err << "lexora: cannot create the data folder " << out.data << "\n";
        return false;
    }
    return true;
}

std::uint64_t SeedFor(const AppOptions& options) {
    if (options.seed) return *options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

bool WriteScreenshot(const FrameImage& image, const std::string& path, std::ostream& err) {
    std::string error;
    if (image.SavePng(path, &error)) return true;
    err << "lexora: screenshot not written: " << error << "\n";
    return false;
}

int RunHeadless(const AppOptions& options, const Folders& folders, std::ostream& err) {
    Platform::Headless::HeadlessOptions headless;
    headless.assetsDir = folders.assets;
    headless.dataDir = folders.data;
    headless.seed = SeedFor(options);
    headless.notchTop = options.notchTop;
    if (options.windowWidth > 0 && options.windowHeight > 0)
        headless.screenSize = {static_cast<float>(options.windowWidth),
                               static_cast<float>(options.windowHeight)};
    headless.echoLog = true;
    Platform::Headless::HeadlessApp app(headless);
    for (const std::string& line : folders.startLogLines) app.GetEngine().GetLog().Info(line);
    // The wall clock keeps pace with the fixed frames, so what it times (the level-complete
    // popup's count-up) reaches the same point after the same frames on any machine.
    Platform::WallClock& clock = app.GetEngine().Clock();
    const std::int64_t start = clock.NowUtcMillis();
    clock.SetFixed(start);
    RunServices services(app.GetEngine(), options, folders.data);
    const bool throughStartup = options.scene == kGameScene;
    StartGame(app.GetEngine(), options.scene, {options.screen, options.popup},
              services.SceneRun(options, app.GetEngine()), throughStartup);
    // The analytics service answers from the event log's thread: waiting for that thread
    // before each frame makes its answer (and what follows from it, a command line's link)
    // land in the same frame on every run.
    EventLog& events = *services.Services().events;
    const auto step = [&app, &events] {
        events.Flush();
        app.Step(1);
    };
    // The start-up scene's frames are not counted: how many it takes depends on the
    // machine, and the frames asked for are the game's.
    if (throughStartup) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(kHeadlessLoadSeconds);
        while (app.GetEngine().CurrentSceneName() != kGameScene) {
            if (std::chrono::steady_clock::now() > deadline) {
                err << "lexora: the game did not load within " << kHeadlessLoadSeconds << " s\n";
                return 1;
            }
            step();
            if (app.GetEngine().CurrentSceneName() != kGameScene)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    const std::uint64_t frames =
        options.frames ? options.frames : AppOptions::kDefaultHeadlessFrames;
    for (std::uint64_t frame = 1; frame <= frames; ++frame) {
        clock.SetFixed(start + std::llround(static_cast<double>(frame) * app.FrameTime() * 1000));
        step();
    }
    if (!options.screenshot.empty() &&
        !WriteScreenshot(app.CaptureFrame(), options.screenshot, err))
        return 1;
    return 0;
}

/// SDL calls it as window events are queued, on the main thread while the loop pumps them.
int SDLCALL WatchMinimise(void*, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) {
        if (event->window.event == SDL_WINDOWEVENT_MINIMIZED) AppPause::Set(true);
        if (event->window.event == SDL_WINDOWEVENT_RESTORED) AppPause::Set(false);
    }
    return 1;
}

int RunWindow(const AppOptions& options, const Folders& folders, std::ostream& err) {
    Platform::EngineConfig config;
    config.assetsDir = folders.assets;
    config.dataDir = folders.data;
    config.seed = SeedFor(options);
    Platform::Sdl::WindowOptions window;
    window.windowSize = {static_cast<float>(options.windowWidth),
                         static_cast<float>(options.windowHeight)};
    // The build and the install put the rendered icon among the assets.
    const std::string icon = folders.assets + "/" + kWindowIconFile;
    std::error_code ec;
    if (std::filesystem::is_regular_file(icon, ec)) window.iconPath = icon;
    window.notchTop = options.notchTop;
    window.maxFrames = options.frames;
    Platform::Sdl::SdlWindowApp app(config, window);
    std::string error;
    if (!app.Open(&error)) {
        err << "lexora: " << error << "\n";
        return 1;
    }
    for (const std::string& line : folders.startLogLines) app.GetEngine().GetLog().Info(line);
    RunServices services(app.GetEngine(), options, folders.data);
    // A click on a reminder brings the game back.
    services.Services().SetOnReminderClicked([&app] { app.RaiseWindow(); });
    StartGame(app.GetEngine(), options.scene, {options.screen, options.popup},
              services.SceneRun(options, app.GetEngine()), options.scene == kGameScene);
    // Minimised is the desktop's "in the background"; the loop keeps ticking (slowly) while
    // the window is hidden, so the reminders and the adverts' timers go on.
    SDL_AddEventWatch(WatchMinimise, nullptr);
    app.Run();
    SDL_DelEventWatch(WatchMinimise, nullptr);
    AppPause::Set(false);
    if (!options.screenshot.empty() &&
        !WriteScreenshot(app.CaptureFrame(), options.screenshot, err))
        return 1;
    return 0;
}
}  // namespace

int RunConsole(const AppOptions& options, const std::string& assets, const std::string& data,
               std::ostream& err) {
    Console::SessionOptions session;
    session.assetsDir = assets;
    session.dataDir = data;
    session.seed = options.seed.value_or(1);
    session.nowUtcMillis = options.nowUtcMillis;
    // No advert covers the screen unless asked for: scripts should not wait for one.
    session.adsOff = options.adsGiven ? options.adsOff : true;
    // Checked by the option parser already.
    if (const auto preset = TrackingConsent::ParsePreset(options.consent))
        session.consent = *preset;
    return Console::RunConsole(session, std::cin, std::cout, err);
}

RunServices::RunServices(Platform::Engine& engine, const AppOptions& options,
                         const std::string& dataDir) {
    Platform::Log& log = engine.GetLog();
    const ServiceSettingsLoad load = ServiceSettingsLoader::Load(engine.Assets(), engine.Data());
    ServiceSettingsLoader::Report(load, log);
    // Checked by the option parser already; stored like a real answer.
    if (const auto preset = TrackingConsent::ParsePreset(options.consent))
        TrackingConsent::ApplyPreset(engine.Prefs(), *preset);
    services = std::make_unique<DesktopServices>(engine, load.settings,
                                                 DesktopServices::Options{options.adsOff});
    // This process holds the data folder: it listens for links from later starts.
    std::weak_ptr<DesktopDeepLinks> links = services->deepLinks;
    handover = std::make_unique<LinkHandover>(LinkHandover::SocketPathFor(dataDir), log,
                                              [links](std::string link) {
                                                  if (auto l = links.lock())
                                                      l->Receive(std::move(link));
                                              });
    if (!handover->Listening())
        log.Warning("Links from other starts of the game cannot arrive: " + handover->Error());
    if (!options.link.empty()) services->deepLinks->ReceiveNow(options.link);
}

RunServices::~RunServices() {
    // The handover's thread first: it hands links to the services.
    handover.reset();
    services.reset();
}

GameSceneRun RunServices::SceneRun(const AppOptions& options, Platform::Engine& engine) const {
    GameSceneRun run;
    run.services = services.get();
    run.developer = options.developer || kDeveloperBuild;
    run.preload = std::make_shared<GameScenePreload>(engine.Assets());
    return run;
}

void StartGame(Platform::Engine& engine, const std::string& scene, const GameSceneStart& start,
               GameSceneRun run, bool throughStartup) {
    RegisterShowcaseScene(engine);
    std::shared_ptr<GameScenePreload> preload = run.preload;
    RegisterGameScene(engine, start, std::move(run));
    RegisterStartupScene(engine, [preload] { return preload ? preload->Fraction() : 0.f; });
    engine.LoadScene(throughStartup && scene == kGameScene ? kStartupScene : scene);
}

int RunGame(const AppOptions& options, std::ostream& err) {
    Folders folders;
    if (!ResolveFolders(options, folders, err)) return 1;
    // The console takes the folder's hold itself: a restart lets it go and takes it again.
    if (options.console) return RunConsole(options, folders.assets, folders.data, err);
    // Before anything reads or writes the folder: a second game on it would tear the save.
    const auto lock = Platform::DataDirectoryLock::TryAcquire(folders.data);
    if (!lock.Held()) {
        // A link meant for the game already running on the folder goes to it.
        if (!options.link.empty()) {
            const LinkHandover::Sent sent =
                LinkHandover::Send(LinkHandover::SocketPathFor(folders.data), options.link);
            err << "lexora: " << sent.message << "\n";
            if (sent.result == LinkHandover::SendResult::Delivered) return 0;
        }
        err << "lexora: " << lock.Explanation() << "\n";
        return kDataFolderInUse;
    }
    if (!options.link.empty()) {
        // Outside input: only a link that passes the check is written out as it is.
        const std::string wrong = GameLink::Validate(options.link);
        folders.startLogLines.push_back(wrong.empty()
                                            ? "Opened with link: " + options.link
                                            : "Opened with a link that is refused: " + wrong);
    }
    return options.headless ? RunHeadless(options, folders, err) : RunWindow(options, folders, err);
}

}  // namespace Lexora
