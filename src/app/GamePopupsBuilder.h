#pragma once
// The stand-in panels (GamePopups): the level-complete panel over a dimmed screen and the
// short message, until the popup layer takes their place.

#include "app/GameScreenSettings.h"
#include "app/Theme.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora {

class GamePopups;
struct GameScreenParts;

/// Builds the panels under the parent; their pack-coloured parts join the game screen's
/// re-colouring, and the flair over the board plays as the level completes.
GamePopups* BuildStandInPopups(Platform::Element& parent, const Theme& theme,
                               const GameScreenSettings& settings, const GameScreenParts& game);

}  // namespace Lexora
