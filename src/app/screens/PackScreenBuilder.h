#pragma once
// The pack list: a heading, then every pack as a card in its colour holding a row per
// category, in a scrolling list. The cards and rows are built by the two item builders,
// which the menus' pools call.

#include "app/MenuSettings.h"
#include "app/Theme.h"
#include "app/screens/ScreenParts.h"

namespace Lexora {

using PackScreenParts = ListScreenParts;

PackScreenParts BuildPackScreen(Platform::Element& parent, const Theme& theme,
                                const MenuSettings& settings);

/// A pack card (a PackItemUI): a gradient card tinted with the pack colour, its name, and
/// the container its category rows are laid out in.
Platform::Element* BuildPackItem(Platform::Element& parent, const MenuSettings& settings,
                                 const Theme& theme);
/// A category row (a CategoryItemUI): a light pill with the name, the level range and the
/// play, locked or completed mark.
Platform::Element* BuildCategoryItem(Platform::Element& parent, const MenuSettings& settings,
                                     const Theme& theme);

}  // namespace Lexora
