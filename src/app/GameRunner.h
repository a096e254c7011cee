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

/// Registers the game's scenes ("Main_Grid", the game, and "Showcase") and loads one.
/// The game scene opens on the start's screen and popup.
void StartGame(Platform::Engine& engine, const std::string& scene = "Main_Grid",
               const GameSceneStart& start = {});

/// Runs the game; returns the process exit code. Problems are explained on err.
int RunGame(const AppOptions& options, std::ostream& err);

}  // namespace Lexora
