// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game scene's small controls, laid onto the screens the builders made: the rewarded
// advert's button and the dark style's switch on the game screen (beside the extra-words counter
// and above the hint buttons), the extra-words counter made a button that opens the
// "extra_words" popup, the free-games button on the main screen (only with an http(s)
// address), and in a developer run the hidden spot on the main screen's title that reveals
// a button moving the progress on by one level.

#include <functional>
#include <optional>
#include <string>

#include "app/Theme.h"
#include "game/GameNeighbours.h"

namespace Lexora::Platform {
class Button;
class Element;
}  // namespace Lexora::Platform

namespace Lexora {

class CheatButton;
class ExtraWordButton;
class FreeGamesButton;
class RewardedAdButton;

namespace SceneControlNames {
inline constexpr const char* kRewardedAdButton = "RewardedAdButton";
/// Switches between the light and the dark style, on the game screen above the hints.
inline constexpr const char* kDarkSwitch = "DarkSwitch";
inline constexpr const char* kFreeGamesButton = "FreeGamesButton";
inline constexpr const char* kCheatSpot = "CheatSpot";
inline constexpr const char* kCheatLevelButton = "CheatLevelButton";
}  // namespace SceneControlNames

struct SceneControlsInput {
    /// The game screen's play area (where the side columns are) and its element.
    Platform::Element* gameScreen = nullptr;
    Platform::Element* extraWordsCounter = nullptr;
    /// The counter's badge, which opens the extra words.
    Platform::Button* extraWordsButton = nullptr;
    std::function<std::optional<PopupData>()> extraWordsData;
    NeighbourRef<ISoundManager> sound;
    Platform::Element* topHintButton = nullptr;
    Platform::Element* mainScreen = nullptr;
    Platform::Element* mainTitle = nullptr;
    NeighbourRef<IPopupController> popups;
    Theme menuTheme;
    /// Whether the run has adverts (the rewarded advert's button is made only then).
    bool adverts = false;
    int rewardCoins = 20;
    std::string freeGamesUrl;
    bool developer = false;
    std::function<void()> goToNewLevelCheat;
    /// The level being played (0: none), which the game screen opens on again in the
    /// other style.
    std::function<int()> currentLevel;
};

struct SceneControls {
    RewardedAdButton* rewarded = nullptr;
    Platform::Button* darkSwitch = nullptr;
    ExtraWordButton* extraWords = nullptr;
    FreeGamesButton* freeGames = nullptr;  // null without an http(s) address
    CheatButton* cheat = nullptr;          // null unless a developer run
};

SceneControls BuildSceneControls(const SceneControlsInput& in);

}  // namespace Lexora
