// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pack list: a heading, then every pack as a card in its colour holding a row per
// category, in a scrolling list. The cards and rows are built by the two item builders,
// which the menus' pools call; only the cards near the viewport are built at any time (the
// list is a RecyclingList), so a card's height must be known from its pack alone.

#include <cstddef>

#include "app/MenuSettings.h"
#include "app/Theme.h"
#include "app/screens/ScreenParts.h"

namespace Lexora::Platform {
class RecyclingList;
}

namespace Lexora {

class ShapeLayout;

struct PackScreenParts : ListScreenParts {
    /// Keeps the cards near the viewport built; the menus bind the packs to it.
    Platform::RecyclingList* cards = nullptr;
    /// Tells the list's shape; a new shape lays the cards out again.
    ShapeLayout* shape = nullptr;
};

PackScreenParts BuildPackScreen(Platform::Element& parent, const Theme& theme,
                                const MenuSettings& settings);

/// A pack card (a PackItemUI): a gradient card tinted with the pack colour, its name, and
/// the container its category rows are laid out in.
Platform::Element* BuildPackItem(Platform::Element& parent, const MenuSettings& settings,
                                 const Theme& theme);
/// The height the pack list gives a card of a pack with this many categories: the header,
/// the rows with their spacing, the bottom padding (what the card's own layout asks for).
float PackItemHeight(const ListLayout& layout, std::size_t categoryCount, int columns = 1);
/// Lays a pack card's categories out in that many columns (the card as wide as they need).
void FitPackItem(Platform::Element& card, const ListLayout& layout, int columns);
/// The columns of categories a pack card takes in a list of that shape.
int PackColumnsFor(bool landscape);
/// A category row (a CategoryItemUI): a light pill with the name, the level range and the
/// play, locked or completed mark.
Platform::Element* BuildCategoryItem(Platform::Element& parent, const MenuSettings& settings,
                                     const Theme& theme);

}  // namespace Lexora
