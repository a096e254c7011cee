#pragma once
// The game scene "Main_Grid": the whole game screen composed from the play field, the coin
// counter, the sound, music and particle pieces and the game controller, in the look of the
// pack being played. Elements carry names so tests and tools can find them.
//
// Start-up follows the controller's order: the scene is built with the controller's element
// inactive, the controller is configured and handed every neighbour, and activating it
// registers it with the save registry, initialises the boards and the wheel, builds the
// catalogue, restores the save, shows the coins and starts loading the word list. On the
// first frame the screen starts the first unlocked level.

#include <optional>

#include "app/GameScreenSettings.h"
#include "content/CatalogueFile.h"

namespace Lexora::Platform {
class Element;
class Engine;
}  // namespace Lexora::Platform

namespace Lexora {

class GameScreen;

inline constexpr const char* kGameScene = "Main_Grid";

/// Names of the scene's main elements.
namespace GameSceneNames {
inline constexpr const char* kBackground = "Background";
inline constexpr const char* kSafeArea = "SafeArea";
inline constexpr const char* kBoard = "Board";
inline constexpr const char* kGridBoard = "WordBoardGrid";
inline constexpr const char* kListBoard = "WordBoardList";
inline constexpr const char* kFlair = "FlairText";
inline constexpr const char* kPlayArea = "PlayArea";
inline constexpr const char* kWheel = "LetterWheel";
inline constexpr const char* kWheelDisc = "circle";
inline constexpr const char* kBanner = "SelectedLetters";
inline constexpr const char* kExtraWords = "ExtraWords";
inline constexpr const char* kShuffleButton = "ShuffleButton";
inline constexpr const char* kHintButton = "HintButton";
inline constexpr const char* kTargetHintButton = "TargetHintButton";
inline constexpr const char* kMultiHintButton = "MultiHintButton";
inline constexpr const char* kPrice = "Price";
inline constexpr const char* kHintOverlay = "HintSelectOverlay";
inline constexpr const char* kHintOverlayClose = "CloseButton";
inline constexpr const char* kPopups = "Popups";
inline constexpr const char* kLevelCompletePanel = "LevelCompletePanel";
inline constexpr const char* kNextButton = "NextButton";
inline constexpr const char* kToast = "Toast";
inline constexpr const char* kTopBar = "TopBar";
inline constexpr const char* kLevelTitle = "LevelTitle";
inline constexpr const char* kCoinCounter = "CoinCounter";
inline constexpr const char* kCoinIcon = "CoinIcon";
inline constexpr const char* kSoundSwitch = "SoundSwitch";
inline constexpr const char* kMusicSwitch = "MusicSwitch";
inline constexpr const char* kCoinFlights = "CoinFlights";
inline constexpr const char* kOverlayParticles = "OverlayParticles";
inline constexpr const char* kController = "GameController";
}  // namespace GameSceneNames

struct GameSceneOptions {
    /// The catalogue to play; none reads "catalogue.json" from the assets folder.
    std::optional<CatalogueFile> catalogue;
    GameScreenSettings settings;
};

/// Builds the game screen under the scene canvas and wakes the game controller.
GameScreen& BuildGameScene(Platform::Element& canvas, GameSceneOptions options = {});
/// Registers the scene "Main_Grid" (the shipped catalogue) with the engine.
void RegisterGameScene(Platform::Engine& engine);

}  // namespace Lexora
