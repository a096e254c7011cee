// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game screen's own scene values, next to the play field's (PlayfieldSettings.h): where
// each part of the screen sits, how large it is, and the timings of the screen's own parts.
// Units are canvas units of the 1080 × 1920 portrait reference; the screen is laid out in
// the safe area, the top bar against its top edge and the play area against its bottom.

#include <string>
#include <vector>

#include "platform/Translation.h"
#include "playfield/PlayfieldSettings.h"

namespace Lexora {

struct GameScreenLayout {
    // ---- top bar: level title on the left, sound switches and coins on the right ----
    float topBarHeight = 170;
    float sideMargin = 36;
    float coinPillWidth = 224;
    float coinPillHeight = 96;
    float coinIconSize = 72;
    float switchSize = 84;

    // ---- the board: everything between the top bar and the play area ----
    float boardMarginX = 40;
    float boardGapTop = 10;
    float boardGapBottom = 20;

    // ---- the play area: banner, wheel and the buttons either side of it ----
    float playAreaHeight = 930;
    /// Height of the wheel's centre above the bottom of the safe area.
    float wheelCentreY = 440;
    /// How far the wheel's disc reaches past the circle the letters' centres sit on.
    float wheelDiscPadding = 110;
    /// Edge of one letter tile of the wheel (at letter scale 1).
    float letterSize = 132;
    int letterFontSize = 84;
    float bannerY = 850;
    float bannerHeight = 104;
    int bannerFontSize = 66;
    /// The buttons' columns, each side of the wheel's centre.
    float sideColumnX = 440;
    float sideButtonSize = 150;
    /// The hint buttons stand one above the other this far apart.
    float hintButtonStep = 200;
    /// The target hint's "tap a tile" bar, in the strip under the wheel: the player may drag
    /// a word while choosing a tile, so it must cover neither the banner nor the board.
    float hintBarY = 50;
    float hintBarHeight = 90;

    // ---- a wide window: the board on the left, the play area on the right ----
    /// The play area's width beside the board (its buttons reach 515 either side).
    float landscapePlayAreaWidth = 1080;
    /// The board keeps this much free above the screen's bottom edge.
    float landscapeBoardBottom = 50;

    // ---- board cells ----
    /// Edge of the cell template: grid cells are scaled from it to the grid's cell size.
    float gridCellTemplateSize = 100;
    /// List cells keep their template size; the list is scaled to the board's room (down to
    /// fit, up to the list settings' maxScale).
    float listCellSize = 96;
    float cellCornerRadius = 16;
};

/// How long the screen's own parts take (seconds).
struct GameScreenTimings {
    float hintOverlayFade = 0.25f;
};

/// The words of praise the flair text picks from when a level is finished.
inline std::vector<std::string> DefaultFlairWords() {
    return {Tr("Brilliant!"), Tr("Superb!"), Tr("Splendid!"), Tr("Well done!")};
}

/// Everything the game screen is built with.
struct GameScreenSettings {
    GameScreenLayout layout;
    GameScreenTimings timings;
    std::vector<std::string> flairWords = DefaultFlairWords();
    PlayfieldSettings playfield;
    BoardSceneSettings boards;
};

}  // namespace Lexora
