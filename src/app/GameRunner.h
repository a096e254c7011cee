#pragma once
// Starts the game the way the command line asks: in a window, or headless for a fixed
// number of frames, optionally writing the last frame as a PNG.

#include <iosfwd>
#include <string>

#include "app/AppOptions.h"
#include "app/GameScene.h"

namespace Lexora::Platform {
class Engine;
}

namespace Lexora {

/// The window icon's file in the assets folder (rendered at build time).
inline constexpr const char* kWindowIconFile = "icon.png";

/// Registers the game's scenes ("Main_Grid", the game, and "Showcase") and loads one.
/// The game scene opens on the start's screen and popup.
void StartGame(Platform::Engine& engine, const std::string& scene = "Main_Grid",
               const GameSceneStart& start = {});

/// The exit code when the data folder is held by another game process (or cannot be locked).
inline constexpr int kDataFolderInUse = 3;

/// Runs the game; returns the process exit code. Problems are explained on err. The data
/// folder is held (platform/DataDirectoryLock.h) for the whole run; a folder held by another
/// process stops the run before anything in it is touched.
int RunGame(const AppOptions& options, std::ostream& err);

/// The console on standard input and output (docs/console-protocol.md), on resolved folders.
int RunConsole(const AppOptions& options, const std::string& assets, const std::string& data,
               std::ostream& err);

}  // namespace Lexora
