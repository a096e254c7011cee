// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameRunner.h"

#include <atomic>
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
#include "app/TranslationSetup.h"
#include "app/console/ConsoleSession.h"
#include "app/languages/LanguageSession.h"
#include "app/scenes/AppPause.h"
#include "app/scenes/GameScenePreload.h"
#include "app/scenes/StartupScene.h"
#include "audio_fx/MusicPlayer.h"
#include "audio_fx/SoundManager.h"
#include "platform/DataDirectory.h"
#include "platform/DataDirectoryLock.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "platform/UserFolders.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sdl/FontFinder.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindowApp.h"
#include "services/DesktopServices.h"
#include "services/MainThreadQueue.h"
#include "services/ServiceSettings.h"
#include "services/analytics/EventLog.h"
#include "services/attribution/TrackingConsent.h"
#include "services/links/DesktopDeepLinks.h"
#include "services/links/GameLink.h"
#include "services/links/LinkHandover.h"

namespace Lexora {

namespace {
using Platform::Sdl::FrameImage;

// The fonts the game's text is set in (the regular one in the definitions).
const std::vector<std::string> kGameFonts = {Platform::Text::kDefaultFont, "DejaVuSans"};

struct Folders {
    std::string assets;
    Platform::UserFolders user;
    std::string legacy;                      // the single folder of earlier versions
    std::vector<std::string> startLogLines;  // said once the engine's log exists
};

bool CreateFolder(const std::string& path, std::ostream& err) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (std::filesystem::is_directory(path, ec)) return true;
    err << "lexora: cannot create the data folder " << path
        << (ec ? ": " + ec.message() : std::string()) << "\n";
    return false;
}

bool ResolveFolders(const AppOptions& options, Folders& out, std::ostream& err) {
    const AssetLocation assets = LocateAssets(options.assetsDir);
    if (!assets.Found()) {
        err << "lexora: " << assets.error << "\n";
        return false;
    }
    out.assets = assets.path;
    out.startLogLines.push_back(assets.LogLine());
    StartTranslations();
    // Without its fonts the game would show no text at all: better to say so and stop.
    const std::string missingFonts = Platform::Sdl::MissingFontsError(
        Platform::Sdl::FontFinder::ForAssets(out.assets + "/fonts"), kGameFonts);
    if (!missingFonts.empty()) {
        err << "lexora: " << missingFonts << "\n";
        return false;
    }
    // A folder named on the command line holds everything, as one portable profile.
    if (!options.dataDir.empty()) {
        out.user = {options.dataDir, options.dataDir, options.dataDir};
        return CreateFolder(options.dataDir, err);
    }
    const Platform::UserFolderChoice choice =
        Platform::ChooseUserFolders(Platform::ProcessEnvironment());
    for (const std::string& note : choice.notes) out.startLogLines.push_back(note);
    std::string error = choice.error;
    if (error.empty() && Platform::CreateUserFolders(choice.folders, &error)) {
        out.user = choice.folders;
        out.legacy = choice.legacy;
        return true;
    }
    err << "lexora: " << error << "\n";
    return false;
}

// Earlier versions kept every file in one folder: moved into the new folders once, while
// this process holds the new folder and the old one (an earlier version may still run).
bool MoveLegacyFiles(Folders& folders, std::ostream& err) {
    std::error_code ec;
    if (folders.legacy.empty() || !std::filesystem::is_directory(folders.legacy, ec) ||
        std::filesystem::exists(folders.legacy + "/" + Platform::LegacyMove::kNoteFile, ec))
        return true;
    const auto old = Platform::DataDirectoryLock::TryAcquire(folders.legacy);
    if (old.GetStatus() == Platform::DataDirectoryLock::Status::HeldByAnother) {
        err << "lexora: " << old.Explanation() << "\n";
        return false;
    }
    const Platform::LegacyMove move = Platform::MoveLegacyFolder(folders.legacy, folders.user);
    for (const std::string& line : move.moved) folders.startLogLines.push_back(line);
    for (const std::string& kept : move.kept)
        folders.startLogLines.push_back("Left " + kept + " in place: the new folder has its own");
    if (!move.error.empty())
        folders.startLogLines.push_back("Warning: " + move.error + "; tried again next start");
    return true;
}

// Before each save: a game that no longer holds its folder must not overwrite the save of
// the one that does.
void GuardSaves(Platform::Engine& engine, Platform::DataDirectoryLock& lock) {
    engine.Data().SetWriteGuard([&lock](std::string* why) { return lock.StillHeld(why); });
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

int RunHeadless(const AppOptions& options, const Folders& folders,
                Platform::DataDirectoryLock& lock, std::ostream& err) {
    Platform::Headless::HeadlessOptions headless;
    headless.assetsDir = folders.assets;
    headless.dataDir = folders.user.data;
    headless.configDir = folders.user.config;
    headless.stateDir = folders.user.state;
    headless.seed = SeedFor(options);
    headless.notchTop = options.notchTop;
    if (options.windowWidth > 0 && options.windowHeight > 0)
        headless.screenSize = {static_cast<float>(options.windowWidth),
                               static_cast<float>(options.windowHeight)};
    headless.echoLog = true;
    Platform::Headless::HeadlessApp app(headless);
    for (const std::string& line : folders.startLogLines) app.GetEngine().GetLog().Info(line);
    GuardSaves(app.GetEngine(), lock);
    // The wall clock keeps pace with the fixed frames, so what it times (the level-complete
    // popup's count-up) reaches the same point after the same frames on any machine.
    Platform::WallClock& clock = app.GetEngine().Clock();
    const std::int64_t start = options.nowUtcMillis.value_or(clock.NowUtcMillis());
    clock.SetFixed(start);
    RunServices services(app.GetEngine(), options, folders.user.data,
                         Platform::ProcessEnvironment());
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

int RunWindow(const AppOptions& options, const Folders& folders, Platform::DataDirectoryLock& lock,
              std::ostream& err) {
    Platform::EngineConfig config;
    config.assetsDir = folders.assets;
    config.dataDir = folders.user.data;
    config.configDir = folders.user.config;
    config.stateDir = folders.user.state;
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
    GuardSaves(app.GetEngine(), lock);
    // Before the services: the first thing they do is look at the day.
    if (options.nowUtcMillis) app.GetEngine().Clock().StartAt(*options.nowUtcMillis);
    RunServices services(app.GetEngine(), options, folders.user.data,
                         Platform::ProcessEnvironment());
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

int RunConsole(const AppOptions& options, const std::string& assets,
               const Platform::UserFolders& folders, std::ostream& err) {
    Console::SessionOptions session;
    session.assetsDir = assets;
    session.dataDir = folders.data;
    session.configDir = folders.config;
    session.stateDir = folders.state;
    session.seed = options.seed.value_or(1);
    session.nowUtcMillis = options.nowUtcMillis;
    session.language = options.language;
    // No advert covers the screen unless asked for: scripts should not wait for one.
    session.adsOff = options.adsGiven ? options.adsOff : true;
    // Checked by the option parser already.
    if (const auto preset = TrackingConsent::ParsePreset(options.consent))
        session.consent = *preset;
    return Console::RunConsole(session, std::cin, std::cout, err);
}

RunServices::RunServices(Platform::Engine& engine, const AppOptions& options,
                         const std::string& dataDir, const Platform::Environment& env) {
    Platform::Log& log = engine.GetLog();
    language = std::make_shared<LanguageSession>(engine.Assets());
    // A save already there without a stored language is from a version before languages.
    std::error_code ec;
    const bool playedBefore =
        std::filesystem::exists(engine.Data().PathOf(language->TopSaveId() + ".json"), ec);
    StartLanguage(*language, RequestedLanguage(options.language, engine.Prefs(), env, playedBefore),
                  engine.Prefs(), log);
    const ServiceSettingsLoad load =
        ServiceSettingsLoader::Load(engine.Assets(), engine.ConfigFolder());
    ServiceSettingsLoader::Report(load, log);
    // Checked by the option parser already; stored like a real answer.
    if (const auto preset = TrackingConsent::ParsePreset(options.consent))
        TrackingConsent::ApplyPreset(engine.Prefs(), *preset);
    services = std::make_unique<DesktopServices>(engine, load.settings,
                                                 DesktopServices::Options{options.adsOff});
    // This process holds the data folder: it listens for links from later starts.
    // Every hand-over, with a link or without, is a player asking for the game: its window
    // comes to the front (on the main thread, where the window lives), once for however many
    // arrive before the main thread gets to it.
    std::weak_ptr<DesktopDeepLinks> links = services->deepLinks;
    std::weak_ptr<MainThreadQueue> mainThread = services->mainThread;
    Platform::Engine* shown = &engine;
    auto raisePending = std::make_shared<std::atomic<bool>>(false);
    handover = std::make_unique<LinkHandover>(
        LinkHandover::SocketPathFor(dataDir), log,
        [links, mainThread, shown, raisePending](std::string link) {
            if (auto queue = mainThread.lock(); queue && !raisePending->exchange(true))
                queue->Post([shown, raisePending] {
                    raisePending->store(false);
                    shown->RaiseWindow();
                });
            if (auto l = links.lock(); l && !link.empty()) l->Receive(std::move(link));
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
    run.preload =
        std::make_shared<GameScenePreload>(language ? language->Content() : engine.Assets());
    run.preload->SetLanguages(language);
    run.language = language;
    return run;
}

void StartGame(Platform::Engine& engine, const std::string& scene, const GameSceneStart& start,
               GameSceneRun run, bool throughStartup) {
    // Switches hold 0 or 1: a hand-edited 2 would never turn off, and 1 - v overflows.
    for (const char* key : {SoundManager::kPreferenceKey, MusicPlayer::kPreferenceKey})
        engine.Prefs().Restrict(key, 0, 1);
    RegisterShowcaseScene(engine);
    std::shared_ptr<GameScenePreload> preload = run.preload;
    RegisterGameScene(engine, start, std::move(run));
    RegisterStartupScene(engine, [preload] { return preload ? preload->Fraction() : 0.f; });
    engine.LoadScene(throughStartup && scene == kGameScene ? kStartupScene : scene);
}

int RunGame(const AppOptions& options, std::ostream& err) {
    // Before any folder is made or locked: a window that cannot open would otherwise hold
    // the folder while it runs unseen.
    std::string noDisplay;
    if (!options.headless && !options.console &&
        !Platform::Sdl::SdlWindowApp::DisplayAvailable(&noDisplay)) {
        err << "lexora: " << noDisplay << "\n";
        return 1;
    }
    Folders folders;
    if (!ResolveFolders(options, folders, err)) return 1;
    // The console takes the folder's hold itself: a restart lets it go and takes it again.
    if (options.console) return RunConsole(options, folders.assets, folders.user, err);
    // Before anything reads or writes the folder: a second game on it would tear the save.
    auto lock = Platform::DataDirectoryLock::TryAcquire(folders.user.data);
    if (!lock.Held()) {
        // A link meant for the game already running on the folder goes to it; a start
        // without one asks that game to show itself, and stops as before.
        const bool running = lock.GetStatus() == Platform::DataDirectoryLock::Status::HeldByAnother;
        if (!options.link.empty() || running) {
            const LinkHandover::Sent sent =
                LinkHandover::Send(LinkHandover::SocketPathFor(folders.user.data), options.link);
            const bool delivered = sent.result == LinkHandover::SendResult::Delivered;
            if (!options.link.empty()) {
                err << "lexora: " << sent.message << "\n";
                if (delivered) return 0;
            } else if (delivered) {
                err << "lexora: Lexora is already running on the data folder " << folders.user.data
                    << "; " << sent.message << "\n";
                return kDataFolderInUse;
            }
        }
        err << "lexora: " << lock.Explanation() << "\n";
        return kDataFolderInUse;
    }
    if (!MoveLegacyFiles(folders, err)) return kDataFolderInUse;
    if (!options.link.empty()) {
        // Outside input: only a link that passes the check is written out as it is.
        const std::string wrong = GameLink::Validate(options.link);
        folders.startLogLines.push_back(wrong.empty()
                                            ? "Opened with link: " + options.link
                                            : "Opened with a link that is refused: " + wrong);
    }
    return options.headless ? RunHeadless(options, folders, lock, err)
                            : RunWindow(options, folders, lock, err);
}

}  // namespace Lexora
