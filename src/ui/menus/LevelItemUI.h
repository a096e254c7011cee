// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One level of the chosen category: "Level {0}", a locked indicator, and a preview of the
// level's letters around a circle laid out by letter count. The level to play next runs the
// item's design-time animations carrying currentLevelAnimationId.

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/menus/ClickableListItem.h"
#include "ui/menus/LevelPreviewSetting.h"

namespace Lexora::Platform {
class Element;
class Graphic;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class LevelData;
class LevelPreviewText;

class LevelItemUI : public ClickableListItem {
public:
    // ---- design-time ----
    Platform::Ref<Platform::Text> displayNameText;
    Platform::Ref<Platform::Element> lockedIndicator;
    /// Shown once the level is completed (optional).
    Platform::Ref<Platform::Element> completedIndicator;
    /// Shown on the level to play next (optional): the state is never told by motion or
    /// colour alone.
    Platform::Ref<Platform::Element> nextIndicator;
    Platform::Ref<LevelPreviewText> levelPreview;
    /// Id of the animations that mark the level to play next.
    std::string currentLevelAnimationId;
    /// Preview layout by number of letters.
    std::vector<LevelPreviewSetting> letterPreviewSettings;
    /// Tinted with the pack colour.
    std::vector<Platform::Ref<Platform::Graphic>> coloredGraphics;

    void Setup(const LevelData& levelData, Platform::Color packColor);

    /// The preview layout captured from the design on the first Setup.
    bool Initialized() const { return initialized; }
    float DefaultRadius() const { return defaultRadius; }
    int DefaultFontSize() const { return defaultFontSize; }
    float DefaultYPos() const { return defaultYPos; }

private:
    bool initialized = false;
    float defaultRadius = 0;
    int defaultFontSize = 0;
    float defaultYPos = 0;
};

}  // namespace Lexora
