#include "app/popups/ExtraWordsPanel.h"

#include "platform/Element.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "ui/popups/ExtraWordsPopup.h"

namespace Lexora {

using Platform::Color;
using Platform::Element;
using Platform::Sprites;
using Platform::Vec2;
using Role = PopupThemeRole::Role;

ExtraWordsPanel BuildExtraWordsPopup(Element& layer, const Theme& theme,
                                     const PopupSettings& settings, const PopupServices& services) {
    const ExtraWordsSettings& s = settings.extraWords;
    PopupFrame frame;
    auto* popup =
        BuildPopupFrame<ExtraWordsPopup>(layer, PopupNames::kExtraWords, "Extra Words", s.cardSize,
                                         /*closable=*/true, theme, settings, services, frame);
    Element& card = *frame.card;
    popup->countText =
        Tag(PopupLabel(*PopupChild(card, "Count", {0, s.countY}, {s.cardSize.x - 120, 60}), "",
                       s.countFontSize, theme.cardSubtleInk),
            Role::CardSubtleInk);

    Element* list = PopupChild(card, PopupNames::kWordList, {0, s.listY}, s.listSize);
    auto* grid = list->AddComponent<Platform::GridLayoutGroup>();
    grid->SetCellSize(s.wordSize);
    grid->SetSpacing(s.wordSpacing);
    grid->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, s.columns);
    grid->SetChildAlignment(Platform::TextAnchor::UpperCenter);
    popup->wordsContainer = list;
    const Color pill = s.wordPill;
    const Color ink = theme.cardInk;
    const int fontSize = s.wordFontSize;
    popup->wordItemTemplate = [pill, ink, fontSize](Element& parent) {
        Element* item = parent.CreateChild("Word");
        PopupPicture(*item, Sprites::Get("pill"), pill);
        Tag(PopupLabel(*item, "", fontSize, ink), Role::CardInk);
        return item;
    };
    popup->maxShownWords = s.maxShownWords;
    popup->moreText = Tag(
        PopupLabel(*PopupChild(card, "More", {0, s.moreY}, {600, 56}), "", 36, theme.cardSubtleInk),
        Role::CardSubtleInk);

    // With no word yet: a large faded coin and how to find bonus words.
    Element* empty = PopupChild(card, "Empty", {0, s.listY + 60}, {s.listSize.x, 500});
    PopupPicture(*PopupChild(*empty, "icon", {0, 110}, {s.emptyIconSize, s.emptyIconSize}),
                 Sprites::Get("coin"), theme.coinGold.WithAlpha(0.5f));
    Platform::Text* hint =
        Tag(PopupLabel(*PopupChild(*empty, "text", {0, -110}, {s.listSize.x - 40, 200}),
                       "No extra words yet. Spell words that are not on the board to earn coins!",
                       settings.frame.bodyFontSize, theme.cardInk),
            Role::CardInk);
    hint->SetWrapLines(true);
    hint->SetLineSpacing(1.15f);
    popup->emptyNote = empty;

    PopupButton ok = BuildPrimaryButton(card, PopupNames::kOkButton, {0, s.buttonY},
                                        settings.frame.primaryButtonSize, "OK", theme, settings);
    AnswerWith(*ok.button, *popup, /*cancelled=*/false, services);
    frame.root->SetActive(false);
    return {*popup, card, *list, *ok.button, *frame.close};
}

}  // namespace Lexora
