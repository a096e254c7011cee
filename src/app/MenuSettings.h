// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menus' and screens' scene values, beside the game screen's (GameScreenSettings.h): the
// swipe, the fades, the sizes of the list items and the letter-preview layout per number of
// letters. Units are canvas units of the 1080 × 1920 portrait reference.

#include <vector>

#include "ui/UIAnimation.h"
#include "ui/menus/LevelPreviewSetting.h"

namespace Lexora {

struct ScreenTimings {
    /// One screen swipes out while the next swipes in.
    float swipeDuration = 0.35f;
    UIAnimation::Style swipeStyle = UIAnimation::Style::EaseOut;
    float backgroundFade = 0.35f;
    float topBarFade = 0.35f;
    /// The next level's tile breathes in and out over this time.
    float nextLevelPulse = 0.6f;
    float nextLevelPulseScale = 1.06f;
};

struct MainScreenLayout {
    float titleY = 470;
    float titleTile = 150;
    float titleTileGap = 14;
    int titleFontSize = 104;
    float taglineY = 640;
    float wheelY = 1020;
    float wheelSize = 420;
    float playButtonY = 1420;
    Platform::Vec2 playButtonSize{700, 170};
    int playFontSize = 66;
    float packsButtonY = 1610;
    Platform::Vec2 packsButtonSize{520, 120};
    float pointsY = 1760;

    // ---- a wide window: the title and its wheel on the left, the ways on into the game on
    // the right; x from the screen's centre, y down from its top ----
    float landscapeLeftX = -560;
    float landscapeRightX = 560;
    float landscapeTitleY = 330;
    float landscapeTaglineY = 480;
    float landscapeWheelY = 820;
    float landscapeDailyY = 300;
    float landscapePlayY = 620;
    float landscapePacksY = 830;
    float landscapePointsY = 990;
};

struct ListLayout {
    /// Room left above the lists for the top bar and the heading.
    float listTop = 290;
    float headingY = 220;
    float sideMargin = 50;
    float listBottom = 40;
    float itemSpacing = 40;
    float padding = 20;

    // ---- pack cards ----
    float packWidth = 960;
    float packHeaderHeight = 150;
    float packPaddingBottom = 30;
    float categoryWidth = 900;
    float categoryHeight = 136;
    float categorySpacing = 18;
    /// A wide window lays a card's categories in two columns this far apart.
    float categoryColumnGap = 40;
    float statusIconSize = 84;

    // ---- level tiles ----
    int levelColumns = 3;
    /// A wider list takes more columns, as many as fit, up to this.
    int mostLevelColumns = 8;
    Platform::Vec2 levelTileSize{300, 340};
    Platform::Vec2 levelTileSpacing{30, 34};
    float previewDiscSize = 214;
    float previewDiscY = -24;
    float levelNameY = 138;
    /// The preview as designed; levels with a letter count below use their own layout.
    float previewRadius = 70;
    int previewFontSize = 40;
    float previewY = -24;
    std::vector<LevelPreviewSetting> previewSettings = {{3, 52, 52, -24}, {4, 62, 48, -24},
                                                        {5, 70, 44, -24}, {6, 74, 40, -24},
                                                        {7, 78, 36, -24}, {8, 82, 36, -24}};
};

/// The top bar's navigation; its height, margins, coins and switches are the game screen's
/// (GameScreenLayout), as the bar sits over the board there.
struct TopBarLayout {
    float navButtonSize = 92;
    float navGap = 18;
    float textX = 244;
    /// Between the switches and the settings button.
    float switchGap = 12;
    /// Between the texts' right end and the settings button.
    float textGap = 10;
    /// The sound and music switches stay in the bar only while the titles keep this much
    /// room beside them (a wide window); otherwise they are on the settings screen alone.
    float leastTitleWidth = 480;
    int packFontSize = 46;
    int categoryFontSize = 34;
    int levelFontSize = 58;
};

struct MenuSettings {
    ScreenTimings timings;
    MainScreenLayout main;
    ListLayout lists;
    TopBarLayout topBar;
};

}  // namespace Lexora
