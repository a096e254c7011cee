#pragma once
// The play field's scene values in one place: everything the components leave to the scene
// (hit radius, line look, size table, ...) with the values this game plays with. The scene
// composition hands each section to its component's Configure; tests build their own.
// Units are canvas units of the 1080 × 1920 reference screen.

#include <vector>

namespace Lexora {

/// One entry of the letter wheel's size table.
struct ScaleInfo {
    int letterCount = 0;      // the number of letters this entry is for
    float letterScale = 1;    // uniform scale of every letter element
    float elementSize = 0;    // width and height of the wheel element (the letters' circle)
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
    bool lineFollowsFinger = true;
    // Few letters sit larger on a smaller circle; a full wheel shrinks them to keep room
    // between neighbours. Counts beyond the table use its last entry.
    std::vector<ScaleInfo> scaleInfos = {
        {2, 1.15f, 360}, {3, 1.15f, 380}, {4, 1.1f, 400}, {5, 1.0f, 420},
        {6, 0.95f, 430}, {7, 0.9f, 440},  {8, 0.85f, 450},
    };
};

struct PlayfieldSettings {
    LineSettings line;
    WheelSettings wheel;
    // Further sections (boards, accessories) are appended below this line by their owners.
};

}  // namespace Lexora
