// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/PopupLayer.h"

#include <string_view>

#include "app/popups/LanguageNoticePanel.h"
#include "app/popups/NotEnoughCoinsPanel.h"
#include "app/popups/PopupIds.h"
#include "app/popups/RewardFailPanel.h"
#include "app/popups/RewardSuccessPanel.h"
#include "platform/Element.h"
#include "ui/CoinController.h"
#include "ui/popups/DefinitionPopup.h"
#include "ui/popups/ExtraWordsPopup.h"
#include "ui/popups/LevelCompletePopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupController.h"

namespace Lexora {

// Creates the layer with its controller, builds the popups under it, and registers each one under
// the id that opens it. A theme change goes from ApplyTheme through the whole layer, hidden popups
// included. The assertion keeps the two spellings of the definition popup's id equal at compile
// time; string_view makes it compare the characters and not the pointers.
static_assert(std::string_view(PopupIds::kDefinition) == DefinitionPopup::kPopupId);

void PopupLayer::ApplyTheme(const Theme& theme) const {
    ApplyPopupTheme(root, theme);
}

PopupLayer BuildPopupLayer(Platform::Element& parent, const Theme& theme,
                           const PopupSettings& settings, CoinController* coins,
                           NeighbourRef<ISoundManager> sound) {
    Platform::Element* layer = parent.CreateChild(PopupNames::kLayer);
    layer->StretchToParent();
    auto* controller = layer->AddComponent<PopupController>();
    PopupServices services{sound, coins};

    // The braces run the builders from left to right, so later popups are drawn above earlier
    // ones. The order must match PopupLayer's fields: several of them are MessagePanel, and
    // swapping two of those would still compile.
    PopupLayer built{*controller,
                     *layer,
                     BuildLevelCompletePopup(*layer, theme, settings, services),
                     BuildNotEnoughCoinsPopup(*layer, theme, settings, services),
                     BuildRewardSuccessPopup(*layer, theme, settings, services),
                     BuildRewardFailPopup(*layer, theme, settings, services),
                     BuildDailyGiftPopup(*layer, theme, settings, services),
                     BuildExtraWordsPopup(*layer, theme, settings, services),
                     BuildDefinitionPopup(*layer, theme, settings, services),
                     BuildStatisticsPopup(*layer, theme, settings, services),
                     BuildLanguageNoticePopup(*layer, theme, settings, services)};
    // These addresses are those of the popup components in the tree, not of `built`, so they stay
    // valid when the struct is returned by value.
    controller->popupInfos = {
        {PopupIds::kLevelComplete, &built.levelComplete.popup},
        {PopupIds::kNotEnoughCoins, &built.notEnoughCoins.popup},
        {PopupIds::kRewardSuccess, &built.rewardSuccess.popup},
        {PopupIds::kRewardFail, &built.rewardFail.popup},
        {PopupIds::kDailyGift, &built.dailyGift.popup},
        {PopupIds::kExtraWords, &built.extraWords.popup},
        {PopupIds::kDefinition, &built.definition.popup},
        {PopupIds::kStatistics, &built.statistics.popup},
        {PopupIds::kLanguageNotice, &built.languageNotice.popup},
    };
    return built;
}

}  // namespace Lexora
