// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/CategoryItemUI.h"

#include <string>

#include "content/Catalogue.h"
#include "game/GameController.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Graphic.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "ui/PackShade.h"
#include "ui/menus/MenuTint.h"

namespace Lexora {

// Fills one category entry from its catalogue data and the player's progress. Entries are reused
// for other categories, so Setup writes each icon and the button's state both on and off, leaving
// nothing from the previous use. Unassigned design references are skipped.
void CategoryItemUI::Setup(const PackInfo& packInfo, const CategoryInfo& categoryInfo) {
    if (auto* name = categoryNameText.Get()) name->SetText(categoryInfo.displayName);
    if (auto* range = numberOfLevelsText.Get()) {
        const auto& levels = categoryInfo.LevelDatas;
        // An empty category shows the notice; one whose levels run from 11 to 20 reads "Levels 11
        // - 20".
        range->SetText(levels.empty() ? std::string(Tr(kNoLevelsText))
                                      : TrFormat("Levels {0} - {1}",
                                                 {std::to_string(levels.FirstGameLevelNumber()),
                                                  std::to_string(levels.LastGameLevelNumber())}));
    }
    const GameController* game = GameController::Instance();
    // Without a game controller both flags are false, so the entry shows the play icon and stays
    // clickable.
    const bool locked = game && game->IsCategoryLocked(categoryInfo);
    const bool completed = game && game->IsCategoryCompleted(categoryInfo);
    if (auto* icon = playIcon.Get()) icon->SetActive(!locked && !completed);
    if (auto* icon = lockedIcon.Get()) icon->SetActive(locked);
    if (auto* icon = completedIcon.Get()) icon->SetActive(completed);
    if (auto* button = UIButton()) button->SetInteractable(!locked);
    Tint(coloredGraphics, PackShade::UnderWhite(packInfo.color));
}

}  // namespace Lexora
