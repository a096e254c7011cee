// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play field's scene values in one place: everything the components leave to the scene
// (hit radius, line look, size table, ...) with the values this game plays with. The scene
// composition hands each section to its component's Configure; tests build their own.
// Units are canvas units of the 1080 × 1920 reference screen.

#include <vector>

#include "ui/AnimationCurve.h"

namespace Lexora {

/// One entry of the letter wheel's size table.
struct ScaleInfo {
    int letterCount = 0;    // the number of letters this entry is for
    float letterScale = 1;  // uniform scale of every letter element
    float elementSize = 0;  // width and height of the wheel element (the letters' circle)
};

/// The selection line (UILine).
struct LineSettings {
    float thickness = 15;        // half-width; a full stroke of 30 reads well under a finger
    int lineRoundness = 8;       // smooth caps without a visible polygon at this size
    bool cubicSpline = true;     // curves through the letters instead of sharp corners
    int cubicSplinePoints = 48;  // samples along the whole selection
};

/// The letter wheel (LetterWheel).
struct WheelSettings {
    // A letter is picked within this distance of its centre: a bit larger than the drawn
    // letter disc, and still less than half the gap between neighbours of the fullest wheel.
    float selectThreshold = 72;
    // Once a letter is held, the drag picks only letters it passes this close to: on the
    // fullest wheel a straight line between next-but-one letters runs about 53 from the
    // letter between, which must stay out.
    float passThroughRadius = 44;
    bool lineFollowsFinger = true;
    // Few letters sit larger on a smaller circle; a full wheel shrinks them to keep room
    // between neighbours. Counts beyond the table use its last entry.
    std::vector<ScaleInfo> scaleInfos = {
        {2, 1.15f, 360}, {3, 1.15f, 380}, {4, 1.1f, 400},  {5, 1.0f, 420},
        {6, 0.95f, 430}, {7, 0.9f, 440},  {8, 0.85f, 450},
    };
};

struct PlayfieldSettings {
    LineSettings line;
    WheelSettings wheel;
    // Further sections (boards, accessories) are appended below this line by their owners.
};

// ============================================================================================
// Boards, accessories and coin flights: the word boards (WordBoard, WordBoardGrid,
// WordBoardList) and the coin counter (CoinController). The scene composition hands these to
// the boards' Configure (before Initialize) and copies the coin timings onto the counter.
// ============================================================================================

/// Reveal animations of both boards.
struct BoardSettings {
    bool animateInCells = true;
    // Long enough to read as a pop, short enough that the next word can follow at once.
    float animationDuration = 0.4f;
    // A visible letter-by-letter run: a 7-letter word is lit in under half a second.
    float delayBetweenCells = 0.07f;
    // Rises past full size and settles back: letters pop in rather than fade in.
    AnimationCurve animationCurve =
        AnimationCurve({{0, 0, 0, 3.2f}, {0.6f, 1.08f, 0, 0}, {1, 1, 0, 0}});
};

/// The crossword grid.
struct GridBoardSettings {
    // A small grid gets large tiles, but not so large that a 3-letter level looks empty.
    float maxCellSize = 150;
    float cellSpacing = 12;
};

/// The word list.
struct ListBoardSettings {
    // The columns are chosen for the largest tiles the room allows, up to this many.
    int maxNumberOfColumns = 3;
    int spaceBetweenLetters = 6;
    int spaceBetweenRows = 14;
    // Columns must read as separate words at a glance.
    int spaceBetweenColumns = 48;
    // The list grows into the board's free room, to tiles a little larger than the grid's
    // largest: a short list has few words to show.
    float maxScale = 1.8f;
};

/// The coin counter's three reward sequences (seconds).
struct CoinFlightSettings {
    // The category prize steps the counter without coins flying.
    float animationDuration = 0.5f;
    float delayBetweenCoins = 0.08f;
    // Bonus-word coins cross most of the screen from the popup.
    float animationDurationExtraCoins = 0.8f;
    float delayBetweenCoinsExtraCoins = 0.12f;
    // Board coins fly from the cells to the counter above the board.
    float animationDurationBoardCoins = 0.7f;
    float delayBetweenCoinsBoardCoins = 0.1f;
};

struct BoardSceneSettings {
    BoardSettings board;
    GridBoardSettings grid;
    ListBoardSettings list;
    CoinFlightSettings coins;
};

}  // namespace Lexora
