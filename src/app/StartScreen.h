// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens the screen and the popup the command line asks for (--screen, --popup) on the
// scene's first frame, as a player would reach them: "pack" from the main screen, "level"
// with the category of the next level to play, "game" with that level (or the one asked
// for) started, "settings" from the main screen. The popups
// the game screen opens ("level_complete", "not_enough_coins", "extra_words") come over the
// game screen unless another screen is asked for. "level_complete" shows the completion of
// the level being played as the game would hand it over (its points, its category prize when
// it ends the category, and its extra words, or two when none were found yet), counting up
// as it does after a real completion; "extra_words" lists the level's extra words.

#include <string>

#include "platform/Component.h"

namespace Lexora {

class GameController;
class PopupController;

class StartScreen : public Platform::Component {
public:
    /// "main" (or empty), "pack", "level", "game" or "settings".
    std::string screenId;
    /// The level "game" opens on (0: the first one not yet completed).
    int levelNumber = 0;
    /// A popup id, or empty.
    std::string popupId;

    /// The screen ids --screen takes.
    static bool IsKnownScreen(const std::string& id);

protected:
    void Start() override;

private:
    void OpenScreen(const std::string& id, GameController& game);
    void OpenPopup(PopupController& popups, GameController& game);
};

}  // namespace Lexora
