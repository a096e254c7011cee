// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One letter cell of a word board. A cell only moves forward: Blank (letter invisible) →
// Hint (letter shown) → Found (letter on a filled tile), or Blank → Found. The coin mark
// printed on a cell disappears as soon as the cell leaves Blank.
//
// The cell takes taps itself: a press on anything drawn inside it claims the pointer, and
// the click that follows raises OnCellClicked with the cell's coordinates.

#include <functional>

#include "foundation/SingletonComponent.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
class Image;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class WordBoardCell : public ElementComponent {
public:
    enum class State : int { Blank = 0, Hint = 1, Found = 2 };

    // ---- design-time ----
    Platform::Ref<Platform::Text> letterText;
    /// The filled tile shown once the word is found.
    Platform::Ref<Platform::Image> letterBackground;
    /// The shadow under the tile, shown with it.
    Platform::Ref<Platform::Image> letterShadow;
    /// The coin mark printed on the cell.
    Platform::Ref<Platform::Element> coinObject;
    /// Letter colour while shown by a hint.
    Platform::Color normalTextColor = Platform::Color::White();
    /// Letter colour once found.
    Platform::Color foundTextColor = Platform::Color::White();

    // ---- set by the board ----
    /// The coordinates reported on tap (grid: board row and column; list: word index and
    /// letter index).
    int Row = 0;
    int Col = 0;
    /// The cell carries a coin mark. It stays set after the coin is collected: a cell past
    /// Blank has no coin left to collect.
    bool HasCoin = false;
    State CurrentState = State::Blank;
    /// The one receiver of the cell's taps (the board's OnWordBoardCellClicked).
    std::function<void(int row, int col)> OnCellClicked;

    /// Sets CurrentState and the look of that state.
    void SetState(State state);
    /// Raises OnCellClicked(Row, Col) when it has a receiver.
    void OnClick();

    /// The letter's element (what the reveal animations scale), or null.
    Platform::Element* LetterElement() const;
    /// The background's element, or null.
    Platform::Element* BackgroundElement() const;
    /// Shows or hides the coin mark.
    void SetCoinVisible(bool visible);

    /// Removes every property animation of the letter and of the background.
    void RemoveAnimations();
    /// Puts back what an interrupted animation may have left behind on a pooled cell: the
    /// cell at rest in its slot, the letter at full size, the tile fully opaque. Boards call
    /// it when they take a cell for a new level, so a restored cell looks like any other.
    void ResetPlacement();

    bool OnPointerDown(const Platform::PointerEvent& event) override;
    bool OnPointerClick(const Platform::PointerEvent& event) override;
};

}  // namespace Lexora
