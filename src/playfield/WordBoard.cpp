// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/WordBoard.h"

#include <cstddef>

#include "content/LevelData.h"
#include "game/GameController.h"
#include "game/LevelSaveData.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "playfield/PlayfieldSettings.h"
#include "ui/CoinController.h"
#include "ui/UIAnimation.h"

namespace Lexora {

using Platform::Element;
using State = WordBoardCell::State;

namespace {
// The shake: neighbouring letters swing this far across the word, this many times.
constexpr float kShakeAmount = 10;
constexpr float kShakeStep = 0.05f;
// The last of these steps brings the letters back to rest, so four of them are visible swings.
constexpr int kShakeSteps = 5;
}  // namespace

// The values are read when an animation is built, so a later call affects only reveals started
// after it.
void WordBoard::Configure(const BoardSettings& settings) {
    animateInCells = settings.animateInCells;
    animationDuration = settings.animationDuration;
    delayBetweenCells = settings.delayBetweenCells;
    animationCurve = settings.animationCurve;
}

// Cells are staggered by their place in the word: with a delay of 0.07 the third letter starts
// after 0.14 seconds. Coins are collected over the whole word and paid in one go, so the counter
// gets a single flight.
void WordBoard::ShowWord(const WordData& word, bool animate, bool awardCoins) {
    const std::vector<WordBoardCell*> cells = GetWordGridCells(word);
    std::vector<Element*> coinMarks;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        WordBoardCell& cell = *cells[i];
        // Has to be tested before SetWordBoardState changes the state. Only a blank cell pays, so
        // a letter already shown by a hint or a crossing word gives nothing here.
        if (awardCoins && cell.HasCoin && cell.CurrentState == State::Blank)
            if (Element* mark = cell.coinObject.Get()) coinMarks.push_back(mark);
        // A crossing cell that is already found keeps its place in the stagger.
        SetWordBoardState(cell, State::Found, animate, delayBetweenCells * static_cast<float>(i));
    }
    if (!coinMarks.empty()) AwardCoins(coinMarks);
}

void WordBoard::ShowLetterForHint(const WordData& word, int index, bool animate, bool awardCoins) {
    const std::vector<WordBoardCell*> cells = GetWordGridCells(word);
    // An index outside the word is ignored, which also covers hint flags that run longer than the
    // word.
    if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) return;
    WordBoardCell& cell = *cells[static_cast<std::size_t>(index)];
    if (awardCoins && cell.HasCoin && cell.CurrentState == State::Blank &&
        CoinController::Instance())
        if (Element* mark = cell.coinObject.Get()) AwardCoins({mark});
    SetWordBoardState(cell, State::Hint, animate, 0);
}

// Rebuilds the board from the saved record without animation or coins, so that restoring progress
// does not pay again. The order of words does not matter: a found word upgrades a hinted crossing
// cell, and a later hint cannot undo a found one.
void WordBoard::ShowFoundWords(const ActiveLevel& level) {
    if (!level.levelData || !level.levelSaveData) return;
    const LevelSaveData& record = *level.levelSaveData;
    for (const WordData& word : level.levelData->Words()) {
        if (record.IsFound(word.Word)) {
            ShowWord(word, false, false);
            continue;
        }
        const std::vector<bool>* flags = record.HintFlags(word.Word);
        if (!flags) continue;
        for (std::size_t i = 0; i < flags->size(); ++i)
            if ((*flags)[i]) ShowLetterForHint(word, static_cast<int>(i), false, false);
    }
}

void WordBoard::RaiseCellClicked(int row, int col) {
    if (onWordBoardCellClicked.HasListeners()) onWordBoardCellClicked.Invoke(row, col);
}

void WordBoard::SetWordBoardState(WordBoardCell& cell, State state, bool animate,
                                  float startDelay) {
    // Found is final; this keeps a hint from downgrading a cell that a crossing word has already
    // revealed.
    if (cell.CurrentState == State::Found) return;
    const State old = cell.CurrentState;
    // Applied before the animation is built, because FadeIn takes its colour from what the graphic
    // shows now. Without animation, this call alone gives the final look.
    cell.SetState(state);
    if (animateInCells && animate) AnimateCell(cell, old, state, startDelay);
}

// Animates only the three transitions that reveal something; repeating a hint on a hinted cell
// matches no branch and plays nothing.
void WordBoard::AnimateCell(WordBoardCell& cell, State from, State to, float startDelay) {
    Platform::Text* letter = cell.letterText.Get();
    Platform::Image* background = cell.letterBackground.Get();
    if (from == State::Blank && to == State::Found) {
        FadeIn(letter, startDelay);
        FadeIn(background, startDelay);
        ScaleIn(cell.LetterElement(), startDelay);
    } else if (from == State::Blank && to == State::Hint) {
        FadeIn(letter, startDelay);
        ScaleIn(cell.LetterElement(), startDelay);
    } else if (from == State::Hint && to == State::Found) {
        // The hinted letter is already visible at full size, so only its background appears and
        // its colour changes.
        FadeIn(background, startDelay);
        if (letter)
            SetupAndPlay(UIAnimation::Color(letter, cell.normalTextColor.WithAlpha(1),
                                            cell.foundTextColor.WithAlpha(1), animationDuration),
                         startDelay);
    }
}

void WordBoard::FadeIn(Platform::Graphic* graphic, float startDelay) {
    if (!graphic) return;
    const Platform::Color colour = graphic->GetColor();
    SetupAndPlay(
        UIAnimation::Color(graphic, colour.WithAlpha(0), colour.WithAlpha(1), animationDuration),
        startDelay);
}

// Both axes share the same curve and delay, so the letter keeps its proportions. With the default
// settings it peaks at 1.08 after 0.6 × 0.4 = 0.24 seconds and settles at 1.
void WordBoard::ScaleIn(Element* letter, float startDelay) {
    if (!letter) return;
    SetupAndPlay(UIAnimation::ScaleX(letter, 0, 1, animationDuration), startDelay);
    SetupAndPlay(UIAnimation::ScaleY(letter, 0, 1, animationDuration), startDelay);
}

void WordBoard::SetupAndPlay(UIAnimation* animation, float startDelay) {
    animation->style = UIAnimation::Style::Custom;
    animation->animationCurve = animationCurve;
    animation->startDelay = startDelay;
    // The cell already has its final look from SetState, so the start value must show at once;
    // otherwise a delayed letter would be seen before its turn.
    animation->startOnFirstFrame = true;
    animation->Play();
}

void WordBoard::AwardCoins(const std::vector<Element*>& coinMarks) {
    GameController* game = GameController::Instance();
    if (!game) return;
    // The counter is given the measured change in the balance rather than the number of marks. The
    // coins are granted whether or not a counter exists to show them.
    const int from = game->Coins();
    game->GiveCoins(static_cast<int>(coinMarks.size()));
    const int to = game->Coins();
    if (CoinController* counter = CoinController::Instance())
        counter->AnimateCoinsBoardCoins(to - from, coinMarks);
}

bool WordBoard::IsLevelCompleted(const ActiveLevel& level) {
    GameController* game = GameController::Instance();
    return game && level.levelData && game->IsLevelCompleted(*level.levelData);
}

// Keeps references instead of raw pointers, because the routine outlives this call and cells may
// be destroyed between its steps. The vector is moved into the routine, which then owns it.
void WordBoard::ShakeWord(const WordData& word) {
    std::vector<Platform::Ref<Element>> cells;
    for (WordBoardCell* cell : GetWordGridCells(word)) cells.emplace_back(cell->RectT());
    StartRoutine(ShakeRoutine(std::move(cells), word.IsVerticalOnBoard));
}

Platform::Routine WordBoard::ShakeRoutine(std::vector<Platform::Ref<Element>> cells,
                                          bool vertical) {
    float direction = 1;
    for (int step = 0; step < kShakeSteps; ++step) {
        for (std::size_t j = 0; j < cells.size(); ++j) {
            Element* cell = cells[j].Get();
            if (!cell) continue;
            const float side = j % 2 == 0 ? 1.f : -1.f;
            // At step 0 even cells go to +10 and odd ones to -10, and each following step swaps
            // the signs. The last step sends all to 0, so a cell's rest position on the swing axis
            // must be 0.
            const float target = step < kShakeSteps - 1 ? direction * kShakeAmount * side : 0.f;
            // Across the word: a vertical word swings sideways, a horizontal one up and down.
            UIAnimation* move = vertical ? UIAnimation::PositionX(cell, target, kShakeStep)
                                         : UIAnimation::PositionY(cell, target, kShakeStep);
            move->style = UIAnimation::Style::Linear;
            move->startDelay = 0;
            move->startOnFirstFrame = false;
            move->Play();
        }
        direction = -direction;
        // Matches the length of one move, so each swing ends before the next begins.
        co_await Platform::WaitSeconds(kShakeStep);
    }
}

}  // namespace Lexora
