// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game scene "Main_Grid": the four screens (main, pack list, level list, game) under the
// top bar, the popups over them, the coin counter (over the popups' dimmer) and its coin
// flights, the menus, sound, music and particles, and the game controller. Elements carry names
// (SceneNames.h) so tests and tools can find them.
//
// Start-up follows the controller's order: the scene is built with the controller's element
// inactive, the controller is configured and handed every neighbour, and activating it
// registers it with the save registry, initialises the boards and the wheel, builds the
// catalogue, restores the save, shows the coins and starts loading the word list. Then the
// screen controller wakes on the main screen, and on the first frame the menus build their
// lists.

#include <memory>
#include <optional>
#include <string>

#include "app/GameScreenSettings.h"
#include "app/MenuSettings.h"
#include "app/SceneNames.h"
#include "app/popups/PopupSettings.h"
#include "content/CatalogueFile.h"

namespace Lexora::Platform {
class Element;
class Engine;
}  // namespace Lexora::Platform

namespace Lexora {

class DesktopServices;
class GameScenePreload;
class GameScreen;
class LanguageSession;

inline constexpr const char* kGameScene = "Main_Grid";

/// What the scene opens on: a screen id ("main" when empty) and a popup id (none when empty).
struct GameSceneStart {
    std::string screen;
    std::string popup;
    /// The level the game screen opens on (0: the first one not yet completed).
    int level = 0;
    /// Forget the saved progress before the scene is made (the player reset it).
    bool freshStart = false;
};

/// What a run of the game hands its scene beyond the layout.
struct GameSceneRun {
    /// The outside services (none: the scene runs without them, as the layout's tests do).
    DesktopServices* services = nullptr;
    /// A developer run (or build): the hidden level button, the daily gift's switch.
    bool developer = false;
    /// The catalogue read in the background while the start-up scene shows (none: the
    /// controller reads it as the scene is built).
    std::shared_ptr<GameScenePreload> preload;
    /// The language played and its content folder (none: English, as the layout's tests
    /// play); the settings screen switches it.
    std::shared_ptr<LanguageSession> language;
};

struct GameSceneOptions {
    /// The catalogue to play; none reads "catalogue.json" from the assets folder.
    std::optional<CatalogueFile> catalogue;
    GameScreenSettings settings;
    MenuSettings menus;
    PopupSettings popups;
    GameSceneStart start;
    GameSceneRun run;
};

/// Builds the scene under the canvas and wakes the controllers; returns the game screen.
GameScreen& BuildGameScene(Platform::Element& canvas, GameSceneOptions options = {});
/// Makes the scene again at the end of this frame, opening on `start`: a change of look (the
/// style, the text size) re-makes every screen and popup in it. Needs the registered scene.
void RestartGameScene(Platform::Engine& engine, GameSceneStart start);
/// The style and the text size the preferences ask for, applied to everything built next.
void ApplyLookPreferences(Platform::Engine& engine);
/// Registers the scene "Main_Grid" (the shipped catalogue) with the engine; with a preload,
/// its background preparation reads the catalogue.
void RegisterGameScene(Platform::Engine& engine, GameSceneStart start = {}, GameSceneRun run = {});

}  // namespace Lexora
