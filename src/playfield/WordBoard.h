// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the crossword grid and the word list have in common, everything that does not
// depend on layout: revealing a found word cell by cell with a staggered animation,
// revealing single letters for hints, collecting the coins printed on cells, shaking a word
// found again, restoring a level's progress, and passing cell taps on for the target hint.
//
// Coins go through the game controller (the player's total) and the coin counter (the
// flight to the counter); each cell pays its coin at most once, when it leaves Blank
// through a reveal or a hint that awards coins. Restoring progress pays nothing.

#include <vector>

#include "content/ActiveLevel.h"
#include "content/WordData.h"
#include "foundation/SingletonComponent.h"
#include "game/GameNeighbours.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "playfield/WordBoardCell.h"
#include "ui/AnimationCurve.h"

namespace Lexora::Platform {
class Element;
class Graphic;
}  // namespace Lexora::Platform

namespace Lexora {

struct BoardSettings;
class UIAnimation;

class WordBoard : public ElementComponent, public IWordBoard {
public:
    /// Whether reveals are animated at all.
    bool animateInCells = true;
    /// Seconds of each cell animation.
    float animationDuration = 0.5f;
    /// Extra start delay per letter position when a word is revealed.
    float delayBetweenCells = 0.01f;
    /// Easing of every cell animation. The scene sets its own; the default runs straight
    /// from start to end so an unconfigured board still reveals its letters.
    AnimationCurve animationCurve = AnimationCurve::Linear(0, 0, 1, 1);

    /// Takes the scene's choice of the settings above.
    void Configure(const BoardSettings& settings);

    // ---- IWordBoard ----
    void Initialize() override = 0;
    void Setup(const ActiveLevel& level) override = 0;
    void Clear() override = 0;
    /// ShowWord(word, animate = true, awardCoins = true).
    void ShowWord(const WordData& word) override { ShowWord(word, true, true); }
    /// ShowLetterForHint(word, index, animate = true, awardCoins = true).
    void ShowLetterForHint(const WordData& word, int index) override {
        ShowLetterForHint(word, index, true, true);
    }
    /// Shakes the word's cells across the word's direction, neighbours in opposite
    /// directions, ending back at rest.
    void ShakeWord(const WordData& word) override;
    /// Raised with the tapped cell's (Row, Col).
    Platform::Event<int, int>& OnWordBoardCellClicked() override { return onWordBoardCellClicked; }

    /// The word's cells in letter order (empty when the board does not hold the word).
    virtual std::vector<WordBoardCell*> GetWordGridCells(const WordData& word) = 0;

    /// Every cell of the word becomes Found, the i-th one starting its animation
    /// delayBetweenCells × i late; with awardCoins the coins of cells that were Blank are
    /// paid in one flight sequence.
    void ShowWord(const WordData& word, bool animate, bool awardCoins);
    /// The index-th cell of the word becomes Hint (a Found cell stays as it is); with
    /// awardCoins a coin on a Blank cell is paid when the coin counter exists.
    void ShowLetterForHint(const WordData& word, int index, bool animate, bool awardCoins);
    /// Restores the level's progress at once: found words shown, hinted letters shown,
    /// without animation and without paying any coin.
    void ShowFoundWords(const ActiveLevel& level);

    /// Raises OnWordBoardCellClicked; the cells' receiver.
    void RaiseCellClicked(int row, int col);

protected:
    /// A Found cell never changes; otherwise the new look, animated when both
    /// animateInCells and animate are set.
    void SetWordBoardState(WordBoardCell& cell, WordBoardCell::State state, bool animate,
                           float startDelay);
    void AnimateCell(WordBoardCell& cell, WordBoardCell::State from, WordBoardCell::State to,
                     float startDelay);
    /// Custom style with the board's curve, the start delay, start values shown at once.
    void SetupAndPlay(UIAnimation* animation, float startDelay);
    /// One coin per mark to the player, then a coin flight from each mark to the counter.
    void AwardCoins(const std::vector<Platform::Element*>& coinMarks);
    /// Whether the player has completed the level (no coins are printed then).
    static bool IsLevelCompleted(const ActiveLevel& level);

private:
    void FadeIn(Platform::Graphic* graphic, float startDelay);
    void ScaleIn(Platform::Element* letter, float startDelay);
    Platform::Routine ShakeRoutine(std::vector<Platform::Ref<Platform::Element>> cells,
                                   bool vertical);

    Platform::Event<int, int> onWordBoardCellClicked;
};

}  // namespace Lexora
