// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of the game scene's elements that tests, tools and the console look up.

namespace Lexora::GameSceneNames {

// ---- the scene's layers ----
inline constexpr const char* kBackground = "Background";
inline constexpr const char* kSafeArea = "SafeArea";
inline constexpr const char* kScreens = "Screens";
// The value differs from the constant's name, so a search by text needs "UIController".
inline constexpr const char* kMenus = "UIController";
inline constexpr const char* kController = "GameController";
inline constexpr const char* kCoinFlights = "CoinFlights";
inline constexpr const char* kOverlayParticles = "OverlayParticles";
inline constexpr const char* kMainMenuParticles = "MainMenuParticles";

// ---- the four screens ----
inline constexpr const char* kMainScreen = "MainScreen";
// An element name, not a screen id: GameSceneStart takes ids such as "main" instead.
inline constexpr const char* kPackScreen = "PackScreen";
inline constexpr const char* kLevelScreen = "LevelScreen";
// Names one screen's element; the scene as a whole goes by kGameScene, "Main_Grid".
inline constexpr const char* kGameScreen = "GameScreen";

// ---- main screen ----
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kPlayButton = "PlayButton";
inline constexpr const char* kPacksButton = "PacksButton";
inline constexpr const char* kStatisticsButton = "StatisticsButton";
inline constexpr const char* kGamePoints = "GamePoints";
/// Opens the settings (on the main screen and in the top bar).
inline constexpr const char* kSettingsButton = "SettingsButton";

// ---- pack and level lists ----
inline constexpr const char* kPackList = "PackList";
inline constexpr const char* kLevelList = "LevelList";
// The text does not say which list it belongs to, so search from kPackList or kLevelList rather
// than from the scene's root.
inline constexpr const char* kListContent = "Content";
inline constexpr const char* kPackItem = "PackItem";
inline constexpr const char* kCategoryItem = "CategoryItem";
inline constexpr const char* kLevelItem = "LevelItem";

// ---- top bar ----
inline constexpr const char* kTopBar = "TopBar";
inline constexpr const char* kBackButton = "BackButton";
inline constexpr const char* kHomeButton = "HomeButton";
inline constexpr const char* kTopBarPack = "TopBarPack";
inline constexpr const char* kTopBarCategory = "TopBarCategory";
inline constexpr const char* kTopBarLevel = "TopBarLevel";
// The counter itself; the layer that lifts it over the dimmer has its own name, kCoinCounterLayer.
inline constexpr const char* kCoinCounter = "CoinCounter";
inline constexpr const char* kCoinIcon = "CoinIcon";
inline constexpr const char* kSoundSwitch = "SoundSwitch";
inline constexpr const char* kMusicSwitch = "MusicSwitch";

// ---- game screen ----
inline constexpr const char* kBoard = "Board";
inline constexpr const char* kGridBoard = "WordBoardGrid";
inline constexpr const char* kListBoard = "WordBoardList";
// Has the same text as GameScreen::kFlairState, but this names the element and that one an
// animator state, so changing one does not require changing the other.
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
// GameScreen::kOverlayOpenState begins with the same text but is an animator state, not an
// element.
inline constexpr const char* kHintOverlay = "HintSelectOverlay";
inline constexpr const char* kHintOverlayClose = "CloseButton";

// ---- over the screens ----
/// The coin counter's own layer, above the popups' dimmer (the popups' names: PopupParts.h).
inline constexpr const char* kCoinCounterLayer = "CoinCounterLayer";

}  // namespace Lexora::GameSceneNames
