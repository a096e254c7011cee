// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/LevelItemUI.h"

#include "content/LevelData.h"
#include "game/GameController.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "platform/Utf8.h"
#include "playfield/LevelPreviewText.h"
#include "ui/PackShade.h"
#include "ui/UIAnimation.h"
#include "ui/menus/MenuTint.h"

namespace Lexora {

// Fills a level item from the level's data and progress, then marks it if it is the level to play
// next. Setup can run again on the same item for another level, so states are written both ways
// and the preview layout starts from the captured design values.
void LevelItemUI::Setup(const LevelData& levelData, Platform::Color packColor) {
    LevelPreviewText* preview = levelPreview.Get();
    // Must run before the layout below is applied: a later capture would take the previous level's
    // radius, font size and y as the defaults.
    if (!initialized && preview) {
        defaultRadius = preview->radius;
        defaultFontSize = preview->FontSize();
        defaultYPos = preview->GetElement()->AnchoredPosition().y;
        initialized = true;
    }
    const GameController* game = GameController::Instance();
    const bool locked = game && game->IsLevelLocked(levelData);
    const bool completed = game && game->IsLevelCompleted(levelData);

    if (auto* indicator = lockedIndicator.Get()) indicator->SetActive(locked);
    if (auto* indicator = completedIndicator.Get()) indicator->SetActive(completed);
    if (preview) preview->GetElement()->SetActive(!locked);
    if (auto* button = UIButton()) button->SetInteractable(!locked);
    if (auto* name = displayNameText.Get())
        name->SetText(TrFormat("Level {0}", {std::to_string(levelData.GameLevelNumber)}));

    if (preview) {
        // Reading the letters parses the level file if it has not been read yet. The preview
        // shows the wheel's letters, as the level's rules write them.
        const std::u32string& letters = levelData.WheelLetters();
        preview->SetText(Utf8::Encode(letters));
        // Counted in code points, not encoded bytes: U+00C4 is one letter here but two bytes in
        // UTF-8.
        const int letterCount = static_cast<int>(letters.size());
        float radius = defaultRadius, y = defaultYPos;
        int fontSize = defaultFontSize;
        // The first setting with this exact count wins. With settings for 3 and 5 letters only, a
        // 4-letter level keeps the defaults.
        for (const LevelPreviewSetting& setting : letterPreviewSettings) {
            if (setting.letterCount != letterCount) continue;
            radius = setting.radius;
            fontSize = setting.fontSize;
            y = setting.yPos;
            break;
        }
        preview->SetRadius(radius);
        preview->SetFontSize(fontSize);
        Platform::Element* e = preview->GetElement();
        e->SetAnchoredPosition({e->AnchoredPosition().x, y});
    }
    Tint(coloredGraphics, PackShade::UnderWhite(packColor));

    // With locking disabled for debugging no level is marked as next.
    const bool next = !locked && !completed && !(game && game->DebugDisableLocking());
    if (auto* indicator = nextIndicator.Get()) indicator->SetActive(next);
    if (next) {
        UIAnimation::PlayAllById(RectT(), currentLevelAnimationId);
    } else {
        UIAnimation::StopAllById(RectT(), currentLevelAnimationId);
        // Stopping leaves a property wherever the animation had it, so an item stopped at scale
        // 1.05 would stay enlarged without this reset.
        RectT()->SetLocalScale({1, 1, 1});
    }
}

}  // namespace Lexora
