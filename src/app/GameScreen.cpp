// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameScreen.h"

#include <algorithm>
#include <string>

#include "app/GameTemplates.h"
#include "app/popups/PopupParts.h"
#include "content/Catalogue.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "playfield/LetterUI.h"
#include "playfield/LetterWheel.h"
#include "playfield/WordBoardCell.h"
#include "playfield/WordBoardGrid.h"
#include "playfield/WordBoardList.h"
#include "ui/popups/LevelCompletePopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupController.h"

namespace Lexora {

using Platform::Element;
using Platform::Image;

namespace {

// Looks the child up by name and does nothing when it or its Image is missing, so a cell template
// may leave out a part such as the slot shadow.
void Recolour(Element* root, const char* child, Platform::Color color) {
    if (Element* e = root->FindChild(child))
        if (auto* image = e->GetComponent<Image>()) image->SetColor(color);
}

}  // namespace

int GameScreen::FirstUnlockedLevel(GameController& controller) {
    int total = 0;
    for (const PackInfo& pack : controller.PackInfos())
        for (const CategoryInfo& category : pack.categoryInfos)
            total += static_cast<int>(category.LevelDatas.size());
    if (total == 0) return 0;
    // With 40 levels in all, a last completed level of 12 opens 13; a last completed level of 40
    // gives min(41, 40), so the last level opens again.
    return std::min(controller.LastCompletedLevelNumber() + 1, total);
}

void GameScreen::OnNewLevelStarted() {
    const GameController* controller = game.Get();
    if (!controller || !controller->CurrentActiveLevel()) return;
    const ActiveLevel& level = *controller->CurrentActiveLevel();
    // Re-arms the flair, which OnWordResolved plays at most once until this is cleared again.
    flairPlayed = false;
    // A level without pack info takes the white palette, the same one the theme member starts
    // with.
    ApplyTheme(Theme::ForPack(level.packInfo ? level.packInfo->color : Platform::Color::White()));
}

void GameScreen::UpdatePlayerSelectingHint() {
    Element* overlay = hintOverlay.Get();
    const GameController* controller = game.Get();
    if (!overlay || !controller) return;
    // The overlay must already be active when this is called; otherwise the opening is skipped, as
    // nothing here tries again later.
    if (!controller->PlayerSelectingHint() || !overlay->ActiveInHierarchy()) return;
    if (auto* animator = overlay->GetComponent<Platform::Animator>())
        animator->Play(kOverlayOpenState);
}

void GameScreen::OnWordResolved() {
    const GameController* controller = game.Get();
    if (flairPlayed || !controller || !controller->CurrentActiveLevel() ||
        !controller->IsBoardComplete(*controller->CurrentActiveLevel()))
        return;
    // Set before the animator and the word list are checked, so a level that can't show the flair
    // still counts as done.
    flairPlayed = true;
    IFlairTextAnimator* animator = flair.Get();
    const std::vector<std::string>& words = settings.flairWords;
    if (!animator || words.empty()) return;
    // The index relies on Range leaving out its upper bound: four words allow 0 to 3, and 4 would
    // read past the end.
    const std::string& word =
        words[static_cast<std::size_t>(GetEngine()->Rng().Range(0, int(words.size())))];
    // Both texts get the word before the animation starts, so the shadow matches and the last
    // level's word isn't shown.
    for (const auto& text : {flairText, flairShadow})
        if (Platform::Text* t = text.Get()) t->SetText(word);
    animator->Play(kFlairState);
}

// Returns true only when a button was pressed. The digit is turned into an index by its distance
// from '1': '2' gives 1, the second hint button.
bool GameScreen::OnKey(const Platform::KeyEvent& event) {
    if (event.key != Platform::Key::Character) return false;
    const char32_t c = event.character;
    Platform::Button* button = nullptr;
    if (c == U' ')
        button = shuffleButton.Get();
    else if (c >= U'1' && c <= U'3')
        button = hintButtons[c - U'1'].Get();
    // OnClick is invoked directly below, so a key must pass both the button's own check and the
    // engine's check on its element first.
    if (!button || !button->IsInteractable() ||
        !Platform::Engine::IsInteractable(button->GetElement()))
        return false;
    button->OnClick().Invoke();
    return true;
}

// Returns true for every key while a popup is on top, including those it does nothing with, and
// false when there is none.
bool GameScreen::OnPopupKey(const Platform::KeyEvent& event) {
    PopupController* controller = popups.Get();
    const auto top = controller ? controller->TopPopupId() : std::nullopt;
    if (!top) return false;
    if (event.key == Platform::Key::Escape) {
        controller->CloseTopPopup();
    } else if (event.key == Platform::Key::Enter) {
        // A null popup fails the cast and the test after it, so Enter then does nothing but still
        // counts as handled.
        Popup* popup = controller->GetPopup(*top);
        if (auto* complete = dynamic_cast<LevelCompletePopup*>(popup))
            complete->OnPlayNextClicked();
        else if (popup)
            popup->Hide(false);
    }
    return true;
}

void GameScreen::ApplyTheme(const Theme& newTheme) {
    // Stored first because TintCells reads the member, not the argument.
    theme = newTheme;
    if (auto* image = backgroundGlow.Get()) image->SetColor(theme.backgroundGlow);
    if (auto* image = wheelDisc.Get()) image->SetColor(theme.wheelDisc);
    for (const auto& face : packFaces)
        if (auto* image = face.Get())
            image->SetSprite(Shapes::GradientDisc(theme.buttonTop, theme.buttonBottom));
    for (const auto& pill : pills)
        if (auto* image = pill.Get()) image->SetColor(theme.pill);
    if (LetterWheel* w = wheel.Get()) {
        w->normalTextColor = theme.wheelInk;
        const auto selected = w->SelectedLetterUIs();
        // Letters in the current selection are left out so they keep their present colour;
        // normalTextColor already holds the new ink for them.
        for (LetterUI* letter : w->LetterUIs())
            if (std::find(selected.begin(), selected.end(), letter) == selected.end())
                letter->SetTextColor(theme.wheelInk);
    }
    TintCells();
    if (WordBoardList* l = list.Get()) l->SetRowBandColor(theme.listBand);
    if (Element* layer = popupLayer.Get()) ApplyPopupTheme(*layer, theme);
}

// Works through the copies held by both boards' pools, whichever board is in use; a missing board
// or pool is skipped.
void GameScreen::TintCells() {
    std::vector<ObjectPool*> pools;
    if (WordBoardGrid* g = grid.Get()) pools.push_back(g->wordBoardCellPool.get());
    if (WordBoardList* l = list.Get()) pools.push_back(l->wordBoardCellPool.get());
    for (ObjectPool* pool : pools) {
        if (!pool) continue;
        for (const auto& copy : pool->InstantiatedObjects()) {
            Element* root = copy.Get();
            WordBoardCell* cell = root ? root->GetComponent<WordBoardCell>() : nullptr;
            if (!cell) continue;
            cell->normalTextColor = theme.hintInk;
            cell->foundTextColor = theme.foundInk;
            // Only the hue changes: the tile keeps its current alpha, so one at alpha 0 stays
            // invisible.
            if (auto* tile = cell->letterBackground.Get())
                tile->SetColor(theme.accent.WithAlpha(tile->GetColor().a));
            if (auto* shadow = cell->letterShadow.Get()) shadow->SetColor(theme.tileShadow);
            Recolour(root, TemplateNames::kSlot, theme.slot);
            Recolour(root, "slot_shadow", theme.slotShadow);
            // The state doesn't change; it is set again after the new colours are in place so the
            // cell can show them at once.
            cell->SetState(cell->CurrentState);
        }
    }
}

}  // namespace Lexora
