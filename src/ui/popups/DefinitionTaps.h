// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens the "definition" popup for the words a player taps: a found word's cell on a list
// board, a revealed cell of a found word on a grid (both words where two found words cross
// it), or a word of the "extra_words" popup, whose definition opens over that popup.
//
// A tap never opens a definition while the player is choosing a cell for the target hint
// (the tap is the hint's), nor once the level is complete: from the last word until the
// "level_complete" popup has gone, that sequence has the screen to itself.
//
// The component listens to the boards from its own activation. Activate it before the game
// controller wakes: the controller subscribes to the same events, and a tap must be judged
// on the hint choice as it was when the cell was tapped, before the controller's hint ends
// it (a hinted letter can complete a word under the finger).
//
// The popup is told the game's language at every opening, so a word is looked up only in
// a file of its own language.

#include <string>
#include <vector>

#include "content/ActiveLevel.h"
#include "game/GameNeighbours.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace Lexora {

class ExtraWordsPopup;
class GameController;
class PopupController;

class DefinitionTaps : public Platform::Component {
public:
    // ---- design-time ----
    NeighbourRef<IWordBoard> gridBoard;
    NeighbourRef<IWordBoard> listBoard;
    Platform::Ref<GameController> game;
    Platform::Ref<PopupController> popups;
    Platform::Ref<ExtraWordsPopup> extraWords;
    /// Plays "button-low" as a definition opens (may be empty).
    NeighbourRef<ISoundManager> sound;

    /// The found words a board tap names, as the board reports the cell (grid: row and
    /// column; list: word index and letter index): the across word first. Empty for a hidden
    /// cell, a cell of no found word, or a position off the board.
    static std::vector<std::string> FoundWordsAt(const ActiveLevel& level, int row, int col);
    /// Whether a definition may open now: a level is being played, no target-hint cell is
    /// being chosen, and the level is not complete (nor its popup showing).
    bool CanOpen() const;
    /// Opens the popup for the words when CanOpen; false when nothing opened.
    bool Open(const std::vector<std::string>& words);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCellClicked(int row, int col);

    std::vector<Platform::Connection> connections;
};

}  // namespace Lexora
