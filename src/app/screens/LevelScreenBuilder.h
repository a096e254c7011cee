// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level list of the chosen category: a grid of level tiles in a scrolling list, each
// tile with its number and its letters round a disc, a padlock while locked, a check once
// solved, and the next level to play breathing in and out.

#include "app/MenuSettings.h"
#include "app/Theme.h"
#include "app/screens/ScreenParts.h"

namespace Lexora {

using LevelScreenParts = ListScreenParts;

LevelScreenParts BuildLevelScreen(Platform::Element& parent, const Theme& theme,
                                  const MenuSettings& settings);

/// A level tile (a LevelItemUI). The id of its next-level animations is kCurrentLevelAnimation.
Platform::Element* BuildLevelItem(Platform::Element& parent, const MenuSettings& settings,
                                  const Theme& theme);

inline constexpr const char* kCurrentLevelAnimation = "current_level";

}  // namespace Lexora
