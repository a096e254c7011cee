// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/WordBoardCell.h"

#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/UIAnimation.h"

namespace Lexora {

using Platform::Color;

// Gives a cell the look of its state and passes its taps to one callback. SetState switches the
// look at once and does not check that the cell moves forward; WordBoard guards that. An unset
// design-time reference is skipped, so a cell without a shadow or coin still works.
// RemoveAnimations and ResetPlacement ready a pooled cell for its next level.
void WordBoardCell::SetState(State state) {
    CurrentState = state;
    const bool found = state == State::Found;
    if (auto* background = letterBackground.Get()) background->SetEnabled(found);
    if (auto* shadow = letterShadow.Get()) shadow->SetEnabled(found);
    if (auto* text = letterText.Get()) {
        const Color base = found ? foundTextColor : normalTextColor;
        // A Blank letter keeps its text and enabled state and is hidden by alpha alone, so a
        // reveal only has to bring back opacity.
        text->SetColor(base.WithAlpha(state == State::Blank ? 0.f : 1.f));
    }
    if (state != State::Blank && HasCoin) SetCoinVisible(false);
}

void WordBoardCell::OnClick() {
    if (OnCellClicked) OnCellClicked(Row, Col);
}

Platform::Element* WordBoardCell::LetterElement() const {
    auto* text = letterText.Get();
    return text ? text->GetElement() : nullptr;
}

Platform::Element* WordBoardCell::BackgroundElement() const {
    auto* background = letterBackground.Get();
    return background ? background->GetElement() : nullptr;
}

void WordBoardCell::SetCoinVisible(bool visible) {
    if (auto* coin = coinObject.Get()) coin->SetActive(visible);
}

void WordBoardCell::RemoveAnimations() {
    if (Platform::Element* letter = LetterElement()) UIAnimation::DestroyAllAnimations(letter);
    if (Platform::Element* background = BackgroundElement())
        UIAnimation::DestroyAllAnimations(background);
}

void WordBoardCell::ResetPlacement() {
    RectT()->SetAnchoredPosition({0, 0});
    if (auto* letter = LetterElement()) letter->SetLocalScale({1, 1, 1});
    // Only alpha is written, so a tint the board gave the tile survives.
    if (auto* background = letterBackground.Get())
        background->SetColor(background->GetColor().WithAlpha(1));
}

bool WordBoardCell::OnPointerDown(const Platform::PointerEvent&) {
    return true;
}

bool WordBoardCell::OnPointerClick(const Platform::PointerEvent&) {
    OnClick();
    return true;
}

}  // namespace Lexora
