// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup layer: every popup the game opens, each built by its own file, and the popup
// controller that knows them by id. The layer stretches over its parent and sits above
// whatever was built under that parent before it; every popup dims the whole screen.
//
//   PopupLayer popups = BuildPopupLayer(safeArea, theme, settings, coinController, sounds);
//   game->Neighbours().popupController = &popups.controller;
//   screens->popupCloser = &popups.controller;  // Escape closes the top popup first
//   ...a new pack: popups.ApplyTheme(Theme::ForPack(pack.color));

#include "app/Theme.h"
#include "app/popups/DailyGiftPanel.h"
#include "app/popups/DefinitionPanel.h"
#include "app/popups/ExtraWordsPanel.h"
#include "app/popups/LevelCompletePanel.h"
#include "app/popups/MessagePanel.h"
#include "app/popups/PopupParts.h"
#include "app/popups/PopupSettings.h"
#include "app/popups/StatisticsPanel.h"
#include "game/GameNeighbours.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora {

class CoinController;
class PopupController;

struct PopupLayer {
    PopupController& controller;
    /// The layer's own element, named PopupNames::kLayer.
    Platform::Element& root;
    LevelCompletePanel levelComplete;
    MessagePanel notEnoughCoins;
    MessagePanel rewardSuccess;
    MessagePanel rewardFail;
    DailyGiftPanel dailyGift;
    ExtraWordsPanel extraWords;
    DefinitionPanel definition;
    StatisticsPanel statistics;
    MessagePanel languageNotice;

    /// Re-colours every popup for a new theme (a new pack).
    void ApplyTheme(const Theme& theme) const;
};

/// Builds the layer as the last child of `parent`. `coins` is the counter the level-complete
/// popup shows its prizes arriving at; `sound` plays the buttons' cue. Either may be null
/// (the prizes then arrive unseen, the buttons are silent).
PopupLayer BuildPopupLayer(Platform::Element& parent, const Theme& theme,
                           const PopupSettings& settings, CoinController* coins,
                           NeighbourRef<ISoundManager> sound);

}  // namespace Lexora
