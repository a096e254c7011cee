// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up scene: the game's title on its letter tiles over the night sky, and a
// progress bar that follows the game scene "Main_Grid" loading in the background
// (LoadingScene). The engine switches to the game scene once it is built.

#include <functional>

#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
class Engine;
class Image;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class LoadingScene;

inline constexpr const char* kStartupScene = "Startup";

namespace StartupSceneNames {
inline constexpr const char* kTitle = "StartupTitle";
inline constexpr const char* kProgressBar = "ProgressBar";
inline constexpr const char* kProgressFill = "Fill";
inline constexpr const char* kProgressText = "ProgressText";
inline constexpr const char* kLoader = "LoadingScene";
}  // namespace StartupSceneNames

struct StartupSceneParts {
    LoadingScene* loader = nullptr;
    Platform::Image* fill = nullptr;
    Platform::Text* percent = nullptr;
};

/// Builds the scene under the canvas; the loader starts on the first frame.
/// preparedFraction (may be empty) is the game scene's preparation progress.
StartupSceneParts BuildStartupScene(Platform::Element& canvas,
                                    std::function<float()> preparedFraction);
/// Registers the scene "Startup" with the engine.
void RegisterStartupScene(Platform::Engine& engine, std::function<float()> preparedFraction);

}  // namespace Lexora
