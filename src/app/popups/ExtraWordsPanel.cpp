// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/ExtraWordsPanel.h"

#include "app/popups/CardFitter.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "ui/popups/ExtraWordsPopup.h"

namespace Lexora {

using namespace Build;

using Platform::Color;
using Platform::Element;
using Platform::Sprites;
using Platform::Vec2;
using Role = PopupThemeRole::Role;

namespace {

/// A child held to the card's top edge, its own top `fromTop` below it.
Element* FromTop(Element& card, const char* name, float fromTop, Vec2 size) {
    // The y axis points up, so a distance down from the top edge is negative: a fromTop of 40 is
    // placed at -40.
    Element* e = Child(card, name, {0, -fromTop}, size);
    e->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Puts the offset on the element's top edge; with the pivot left in the centre, half of the
    // element would stand above the wanted line.
    e->SetPivot({0.5f, 1});
    return e;
}

/// A child held to the card's bottom edge, its centre `fromBottom` above it.
Element* FromBottom(Element& card, const char* name, float fromBottom, Vec2 size) {
    Element* e = Child(card, name, {0, fromBottom}, size);
    e->SetAnchors({0.5f, 0}, {0.5f, 0});
    return e;
}

}  // namespace

ExtraWordsPanel BuildExtraWordsPopup(Element& layer, const Theme& theme,
                                     const PopupSettings& settings, const PopupServices& services) {
    const ExtraWordsSettings& s = settings.extraWords;
    PopupFrame frame;
    auto* popup = BuildPopupFrame<ExtraWordsPopup>(
        layer, PopupNames::kExtraWords, Tr("Extra Words"), {s.cardWidth, s.minCardHeight},
        /*closable=*/true, theme, settings, services, frame);
    Element& card = *frame.card;
    const float inner = s.cardWidth - 120;
    // FromTop places the top edge, so taking off half of the 60 height centres the line on
    // countFromTop: for 200 it runs from 170 to 230.
    popup->countText = Tag(Label(*FromTop(card, "Count", s.countFromTop - 30, {inner, 60}), "",
                                 s.countFontSize, theme.cardSubtleInk),
                           Role::CardSubtleInk);

    // Rounds up to whole rows for the fullest list: 20 words in 3 columns give (20 + 2) / 3 = 7
    // rows. The column count must not be zero.
    const float rows = static_cast<float>((s.maxShownWords + s.columns - 1) / s.columns);
    Element* list = FromTop(card, PopupNames::kWordList, s.listFromTop,
                            {s.listWidth, rows * (s.wordSize.y + s.wordSpacing.y)});
    auto* grid = list->AddComponent<Platform::GridLayoutGroup>();
    grid->SetCellSize(s.wordSize);
    grid->SetSpacing(s.wordSpacing);
    // The CardFitter below counts rows with the same number of columns; if the two differed, the
    // card's height would not match the rows shown.
    grid->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, s.columns);
    grid->SetChildAlignment(Platform::TextAnchor::UpperCenter);
    popup->wordsContainer = list;
    // Copied into locals so that the template below carries its own values and doesn't depend on
    // the theme or the settings staying alive.
    const Color pill = s.wordPill;
    const Color ink = theme.cardInk;
    const int fontSize = s.wordFontSize;
    // Makes one pill with an empty label inside the given parent and returns it; the word's text
    // and what a tap does are not set here.
    popup->wordItemTemplate = [pill, ink, fontSize](Element& parent) {
        Element* item = parent.CreateChild("Word");
        // A tap on a word opens its definition over the list.
        Platform::Image* face = Picture(*item, Sprites::Get("pill"), pill, /*takesPresses=*/true);
        item->AddComponent<Platform::Button>()->SetTargetGraphic(face);
        Tag(Label(*item, "", fontSize, ink), Role::CardInk);
        return item;
    };
    popup->maxShownWords = s.maxShownWords;
    Element* moreLine = FromBottom(card, "More", s.moreFromBottom, {inner, s.moreHeight});
    popup->moreText = Tag(Label(*moreLine, "", 36, theme.cardSubtleInk), Role::CardSubtleInk);

    // With no word yet: a faded coin and how to find extra words.
    Element* empty = FromTop(card, "Empty", s.listFromTop - 40, {inner, s.emptyHeight});
    // Children are placed by their centres, so half the icon's size plus 20 leaves 20 above it.
    // For an icon of 160 the coin runs from 20 to 180 below the note's top, and the text area from
    // 210 to 410.
    Element* icon =
        Child(*empty, "icon", {0, -s.emptyIconSize / 2 - 20}, {s.emptyIconSize, s.emptyIconSize});
    icon->SetAnchors({0.5f, 1}, {0.5f, 1});
    Picture(*icon, Sprites::Get("coin"), theme.coinGold.WithAlpha(0.55f));
    Element* hintArea = Child(*empty, "text", {0, -s.emptyIconSize - 150}, {inner, 200});
    hintArea->SetAnchors({0.5f, 1}, {0.5f, 1});
    Platform::Text* hint =
        Tag(Label(*hintArea,
                  Tr("No extra words yet. Spell words that are not on the board to earn coins!"),
                  settings.frame.bodyFontSize, theme.cardInk),
            Role::CardInk);
    hint->SetWrapLines(true);
    hint->SetLineSpacing(1.15f);
    // A translation can be longer than the English hint, so the font may go down from the body
    // size to kMinFontSize to stay in its area.
    ShrinkToFit(*hint, kMinFontSize, settings.frame.bodyFontSize);
    popup->emptyNote = empty;

    PopupButton ok =
        BuildPrimaryButton(card, PopupNames::kOkButton, {0, s.buttonFromBottom},
                           settings.frame.primaryButtonSize, Tr("OK"), theme, settings);
    // Held to the bottom edge, so the button moves along when the fitter changes the card's
    // height.
    ok.root->SetAnchors({0.5f, 0}, {0.5f, 0});
    AnswerWith(*ok.button, *popup, /*cancelled=*/false, services);

    // The fitter gets the same cell height, spacing and columns as the grid, so its sum matches
    // the rows the grid lays out. The space above the list and the space kept below it make up the
    // fixed part.
    auto* fitter = card.AddComponent<CardFitter>();
    fitter->list = list;
    fitter->columns = s.columns;
    fitter->rowHeight = s.wordSize.y;
    fitter->rowSpacing = s.wordSpacing.y;
    fitter->fixedHeight = s.listFromTop + s.bottomHeight;
    fitter->emptyHeight = s.emptyHeight - 40;
    fitter->minHeight = s.minCardHeight;
    // The very element that holds the "more" text: showing or hiding that element is what adds or
    // removes its height.
    fitter->extraLine = moreLine;
    fitter->extraLineHeight = s.moreHeight;

    frame.root->SetActive(false);
    return {*popup, card, *list, *ok.button, *frame.close};
}

}  // namespace Lexora
