#pragma once
// Opens the screen the command line asks for (--screen) on the scene's first frame, as a
// player would reach it: "pack" from the main screen, "level" with the category of the next
// level to play, "game" with that level started. A popup asked for (--popup) is logged as
// not available until the popup layer is part of the scene.

#include <string>

#include "platform/Component.h"

namespace Lexora {

class StartScreen : public Platform::Component {
public:
    /// "main" (or empty), "pack", "level" or "game".
    std::string screenId;
    /// A popup id, or empty.
    std::string popupId;

    /// The screen ids --screen takes.
    static bool IsKnownScreen(const std::string& id);

protected:
    void Start() override;
};

}  // namespace Lexora
