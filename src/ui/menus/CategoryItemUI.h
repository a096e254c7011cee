// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One category entry inside a pack item: its name, its level range, and a play, locked or
// completed icon. A locked category cannot be clicked.

#include <vector>

#include "platform/Object.h"
#include "platform/Translation.h"
#include "ui/menus/ClickableListItem.h"

namespace Lexora::Platform {
class Element;
class Graphic;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

struct CategoryInfo;
struct PackInfo;

class CategoryItemUI : public ClickableListItem {
public:
    static constexpr const char* kNoLevelsText = TrNoop("THERE ARE NO LEVELS IN THIS CATEGORY!");

    // ---- design-time ----
    Platform::Ref<Platform::Text> categoryNameText;
    Platform::Ref<Platform::Text> numberOfLevelsText;
    Platform::Ref<Platform::Element> playIcon;
    Platform::Ref<Platform::Element> lockedIcon;
    Platform::Ref<Platform::Element> completedIcon;
    /// Tinted with the pack colour.
    std::vector<Platform::Ref<Platform::Graphic>> coloredGraphics;

    void Setup(const PackInfo& packInfo, const CategoryInfo& categoryInfo);
};

}  // namespace Lexora
