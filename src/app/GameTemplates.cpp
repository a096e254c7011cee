// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameTemplates.h"

#include <cmath>

#include "app/ElementHelpers.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "playfield/LetterUI.h"
#include "playfield/WordBoardCell.h"

namespace Lexora {

using Build::Picture;
using Platform::Color;
using Platform::Element;
using Platform::Image;
using Platform::Sprites;
using Platform::Text;
using Platform::TextAnchor;
using Platform::Vec2;

namespace {

// Builds the wheel letter, the board cell and the flying coin as small element trees, each under a
// new root that is returned. Layer makes a child that fills its parent, enlarged by grow and moved
// by offset. Half of grow goes to each side, so {14, 14} with {0, -7} gives offsets of (-7, -14)
// and (7, 0): 14 larger both ways, with the top edge still level with the parent's. The letter and
// cell builders also put a component on the root and give it the parts it works with.
Element* Layer(Element& parent, const char* name, Vec2 grow = {}, Vec2 offset = {}) {
    Element* e = parent.CreateChild(name);
    e->StretchToParent();
    e->SetOffsetMin(offset - grow / 2);
    e->SetOffsetMax(offset + grow / 2);
    return e;
}

}  // namespace

Element* BuildLetterTile(Element& parent, const GameScreenLayout& layout, const Theme& theme) {
    Element* root = parent.CreateChild(TemplateNames::kLetter);
    root->SetSizeDelta({layout.letterSize, layout.letterSize});
    auto* letter = root->AddComponent<LetterUI>();
    letter->selectedIndicator =
        Picture(*Layer(*root, "indicator"), Sprites::Get("disc"), theme.accent);
    // A letter just built is not selected, so its disc starts hidden.
    letter->selectedIndicator->SetEnabled(false);
    auto* label = Layer(*root, "label")->AddComponent<Text>();
    label->SetFontSize(layout.letterFontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(theme.wheelInk);
    label->SetRaycastTarget(false);
    letter->letterText = label;
    return root;
}

Element* BuildBoardCell(Element& parent, float size, const GameScreenLayout& layout,
                        const Theme& theme) {
    // The cell's measures are written for an edge of 100 and scaled by this: an edge of 150 gives
    // 1.5, so a letter size of 99 and a coin mark 57 wide.
    const float unit = size / 100;
    const float radius = layout.cellCornerRadius * unit;
    Element* root = parent.CreateChild(TemplateNames::kCell);
    root->SetSizeDelta({size, size});

    // The layer grows by 4 units a side and the shadow's radius by the same 4, which keeps its
    // corners concentric with the slot's.
    Picture(*Layer(*root, "slot_shadow", Vec2{8, 8} * unit, Vec2{0, -4} * unit),
            Sprites::SoftShadow(radius + 4 * unit, 8 * unit), theme.slotShadow);
    Picture(*Layer(*root, TemplateNames::kSlot), Sprites::RoundedRect(radius), theme.slot, true);

    auto* cell = root->AddComponent<WordBoardCell>();
    cell->letterShadow =
        Picture(*Layer(*root, "tile_shadow", Vec2{14, 14} * unit, Vec2{0, -7} * unit),
                Sprites::SoftShadow(radius + 7 * unit, 14 * unit), theme.tileShadow);
    // White to a soft grey: tinted with the pack colour it reads as a lit tile.
    cell->letterBackground = Picture(
        *Layer(*root, "tile"),
        Sprites::RoundedGradient(radius, Color::White(), Color::Hex(0xD6D6D6)), theme.accent);

    auto* letter = Layer(*root, "letter")->AddComponent<Text>();
    // Rounded rather than cut: an edge of 86 gives 56.76, so 57 and not 56.
    letter->SetFontSize(static_cast<int>(std::lround(66 * unit)));
    letter->SetAlignment(TextAnchor::MiddleCenter);
    // The letter covers the whole cell, so as a raycast target it would catch the taps meant for
    // the slot.
    letter->SetRaycastTarget(false);
    cell->letterText = letter;
    cell->normalTextColor = theme.hintInk;
    cell->foundTextColor = theme.foundInk;

    Element* coin = root->CreateChild(TemplateNames::kCoinMark);
    coin->SetSizeDelta(Vec2{38, 38} * unit);
    // The centre at 31 plus half of 38 makes 50, half the cell's edge, so the mark sits flush in
    // the corner.
    coin->SetAnchoredPosition(Vec2{31, 31} * unit);
    Picture(*coin, Sprites::Get("coin"), theme.coinGold);
    cell->coinObject = coin;

    // Set last, so that the first state meets a cell whose parts and colours are all assigned.
    cell->SetState(WordBoardCell::State::Blank);
    return root;
}

Element* BuildFlyingCoin(Element& parent, const Theme& theme) {
    Element* coin = parent.CreateChild(TemplateNames::kFlyingCoin);
    coin->SetSizeDelta({60, 60});
    Picture(*coin, Sprites::Get("coin"), theme.coinGold);
    return coin;
}

}  // namespace Lexora
