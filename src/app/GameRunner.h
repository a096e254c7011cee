// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts the game the way the command line asks: in a window, or headless for a fixed
// number of frames, optionally writing the last frame as a PNG.

#include <iosfwd>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/GameScene.h"
#include "platform/UserFolders.h"

namespace Lexora::Platform {
class Engine;
struct UserFolders;
}  // namespace Lexora::Platform

namespace Lexora {

class DesktopServices;
class LanguageSession;
class LinkHandover;

/// The window icon's file in the assets folder (rendered at build time).
inline constexpr const char* kWindowIconFile = "icon.png";

/// Registers the game's scenes ("Startup", "Main_Grid", the game, and "Showcase") and loads
/// one. The game scene opens on the start's screen and popup; `run` hands it the services.
/// With throughStartup, "Main_Grid" is reached through the start-up scene, which loads it
/// in the background (the catalogue read off the main thread); otherwise it loads at once.
void StartGame(Platform::Engine& engine, const std::string& scene = "Main_Grid",
               const GameSceneStart& start = {}, GameSceneRun run = {},
               bool throughStartup = false);

/// The outside services of one run, made once the engine exists and let go before it: the
/// service settings (read and reported), the consent preset, the desktop services (adverts
/// off with --ads none), the link handover listening for later starts, and the command
/// line's link handed in. Also the run's language: --language, else the one chosen before,
/// else the locale's (from `env`; none: no locale).
class RunServices {
public:
    RunServices(Platform::Engine& engine, const AppOptions& options, const std::string& dataDir,
                const Platform::Environment& env = {});
    ~RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    /// What the game scene gets: the services, the developer switch, the language, a fresh
    /// preload of the language's catalogue.
    GameSceneRun SceneRun(const AppOptions& options, Platform::Engine& engine) const;
    DesktopServices& Services() { return *services; }
    LanguageSession& Language() { return *language; }

#ifdef NDEBUG
    static constexpr bool kDeveloperBuild = false;
#else
    static constexpr bool kDeveloperBuild = true;
#endif

private:
    std::unique_ptr<DesktopServices> services;
    std::unique_ptr<LinkHandover> handover;
    std::shared_ptr<LanguageSession> language;
};

/// The most real time a headless run waits for the game scene to load behind the start-up
/// scene before it gives up.
inline constexpr double kHeadlessLoadSeconds = 30;

/// The exit code when the data folder is held by another game process (or cannot be locked).
inline constexpr int kDataFolderInUse = 3;

/// Runs the game; returns the process exit code. Problems are explained on err. The data
/// folder is held (platform/DataDirectoryLock.h) for the whole run; a folder held by another
/// process stops the run before anything in it is touched, except that a link given on the
/// command line is handed to that game (exit 0 when it took it).
///
/// Order: the engine, the service settings (read and reported), the consent preset, the
/// services (let go before the engine), the link handover and the command line's link, then
/// the scenes.
int RunGame(const AppOptions& options, std::ostream& err);

/// The console on standard input and output (docs/console-protocol.md), on resolved folders.
int RunConsole(const AppOptions& options, const std::string& assets,
               const Platform::UserFolders& folders, std::ostream& err);

}  // namespace Lexora
