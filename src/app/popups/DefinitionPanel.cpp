// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/DefinitionPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ContentSizeFitter.h"
#include "platform/Element.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/LayoutElement.h"
#include "platform/LayoutRebuilder.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "platform/VerticalLayoutGroup.h"
#include "ui/popups/DefinitionPopup.h"

namespace Lexora {

using namespace Build;

using Platform::Element;
using Platform::Text;
using Platform::TextAnchor;
using Platform::Vec2;
using Role = PopupThemeRole::Role;

namespace {

// Builds the definition card as one tall column of text and keeps the card's height in step with
// it. BuildDefinitionPopup lays out the sections through BuildSection, with a divider before the
// second one and the status line at the end, and stores the pieces in the popup for it to fill.
// Nothing here writes a definition: the texts start empty, and the popup's onContentChanged runs
// FitCard to resize the card. That callback must run after the texts change, because FitCard
// measures what is there at that moment.
constexpr const char* kRegularFont = "DejaVuSans";

/// A column that sizes its children's widths to its own and stacks them at their heights.
Platform::VerticalLayoutGroup* Column(Element& e, float spacing) {
    auto* column = e.AddComponent<Platform::VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    column->SetChildControlSize(true, true);
    column->SetChildForceExpand(true, false);
    return column;
}

/// A line of text in the column, as tall as its text at the column's width.
Text* Line(Element& column, const char* name, int size, Platform::Color color, Role role,
           TextAnchor alignment, bool regular) {
    Element* e = column.CreateChild(name);
    Text* text = Tag(Label(*e, "", size, color, alignment), role);
    text->SetWrapLines(true);
    text->SetLineSpacing(1.1f);
    // Lines that don't ask for the regular font, the word itself and the sense numbers, keep the
    // one Label gave them.
    if (regular) text->SetFont(kRegularFont);
    return text;
}

DefinitionPopup::Section BuildSection(Element& body, const char* name, const Theme& theme,
                                      const DefinitionSettings& s) {
    DefinitionPopup::Section section;
    Element* root = body.CreateChild(name);
    Column(*root, s.lineSpacing);
    section.root = root;
    section.word = Line(*root, "Word", s.wordFontSize, theme.pack, Role::PackInk,
                        TextAnchor::MiddleCenter, false);
    section.summary = Line(*root, "Summary", s.summaryFontSize, theme.cardSubtleInk,
                           Role::CardSubtleInk, TextAnchor::MiddleCenter, true);
    // The gap under the summary line: an empty line of its own height.
    Element* gap = root->CreateChild("Gap");
    // The column adds its own spacing before this element, so that much is taken off: for a
    // sensesGap of 30 and a lineSpacing of 8 the element is 22 tall and ends 30 below the summary.
    // The max keeps the height from going negative when the spacing is the larger of the two.
    gap->AddComponent<Platform::LayoutElement>()->SetPreferredSize(
        {-1, std::max(s.sensesGap - s.lineSpacing, 0.f)});
    // A new Section already has its number of sense slots, and each gets a row here, so the popup
    // has a line for every sense it can hold.
    for (std::size_t i = 0; i < section.senses.size(); ++i) {
        const std::string rowName = "Sense" + std::to_string(i + 1);
        Element* row = root->CreateChild(rowName.c_str());
        auto* sideBySide = row->AddComponent<Platform::HorizontalLayoutGroup>();
        sideBySide->SetSpacing(s.senseNumberGap);
        sideBySide->SetChildControlSize(true, true);
        // Without forced expansion the number and the gloss keep the widths asked for below
        // instead of sharing out the spare room.
        sideBySide->SetChildForceExpand(false, false);
        DefinitionPopup::SenseLine& line = section.senses[i];
        line.root = row;
        line.number = Line(*row, "Number", s.senseFontSize, theme.cardSubtleInk,
                           Role::CardSubtleInk, TextAnchor::UpperLeft, false);
        // One fixed width for the numbers makes the glosses of all rows start at the same x.
        line.number->GetElement()->AddComponent<Platform::LayoutElement>()->SetPreferredSize(
            {s.senseNumberWidth, -1});
        line.gloss = Line(*row, "Gloss", s.senseFontSize, theme.cardInk, Role::CardInk,
                          TextAnchor::UpperLeft, true);
        // The gloss gets what is left of the body's width: 800 less a number of 50 and a gap of 10
        // is 740. It is this width that its text wraps to.
        line.gloss->GetElement()->AddComponent<Platform::LayoutElement>()->SetPreferredSize(
            {s.bodyWidth - s.senseNumberWidth - s.senseNumberGap, -1});
    }
    section.note = Line(*root, "Note", s.senseFontSize, theme.cardInk, Role::CardInk,
                        TextAnchor::MiddleCenter, true);
    return section;
}

/// Sizes the card to its body, taking the senses' font down until the card fits its
/// highest height (or the font its smallest size).
void FitCard(Element& card, Element& body, const std::vector<Platform::Ref<Text>>& senses,
             const DefinitionSettings& s) {
    float height = 0;
    // Each fit starts again from the full font size, so a short text after a long one gets its
    // large letters back. Sizes go down by 2 and never below the minimum: from 34 with a minimum
    // of 28 it tries 34, 32, 30 and 28; from 33 it stops at 29.
    for (int size = s.senseFontSize;; size -= 2) {
        for (const auto& sense : senses)
            if (Text* text = sense.Get()) text->SetFontSize(size);
        // The body's height is read on the next line, so the layout has to be redone at once for
        // the new font size; otherwise the old height would be measured.
        Platform::LayoutRebuilder::ForceRebuild(&body);
        height = s.bodyFromTop + body.SizeDelta().y + s.bottomHeight;
        if (height <= s.maxCardHeight || size - 2 < s.minSenseFontSize) break;
    }
    // When even the smallest font is too tall, the card stays at maxCardHeight. std::clamp needs
    // minCardHeight to be no larger than maxCardHeight.
    card.SetSizeDelta({card.SizeDelta().x, std::clamp(height, s.minCardHeight, s.maxCardHeight)});
}

}  // namespace

DefinitionPanel BuildDefinitionPopup(Element& layer, const Theme& theme,
                                     const PopupSettings& settings, const PopupServices& services) {
    const DefinitionSettings& s = settings.definition;
    PopupFrame frame;
    auto* popup = BuildPopupFrame<DefinitionPopup>(
        layer, PopupNames::kDefinition, Tr("Definition"), {s.cardWidth, s.minCardHeight},
        /*closable=*/true, theme, settings, services, frame);
    Element& card = *frame.card;
    popup->titleText = frame.title;

    Element* body =
        FromTop(card, PopupNames::kDefinitionBody, {0, s.bodyFromTop}, {s.bodyWidth, 0});
    // With the pivot on its top edge the body grows downwards and its top stays bodyFromTop below
    // the card's.
    body->SetPivot({0.5f, 1});
    Column(*body, s.sectionSpacing);
    // Sets the body's height from its contents; this is the height FitCard reads, and the 0 given
    // above is only a start.
    body->AddComponent<Platform::ContentSizeFitter>()->SetVerticalFit(
        Platform::ContentSizeFitter::FitMode::PreferredSize);

    // Gathers the numbers and glosses of all sections, so FitCard shrinks them together and the
    // sections keep one size.
    std::vector<Platform::Ref<Text>> senses;
    for (std::size_t i = 0; i < popup->sections.size(); ++i) {
        // The column stacks its children in the order they are made, so creating the divider just
        // before the second section puts it between the two.
        if (i == 1) {
            Element* divider = body->CreateChild("Divider");
            divider->AddComponent<Platform::LayoutElement>()->SetPreferredSize(
                {-1, s.dividerHeight});
            // The colour is set last so that the line starts faint, at 0.3 alpha, whatever the
            // calls before it have set.
            Tag(Picture(*divider, Platform::Sprites::Get("pill"), theme.cardSubtleInk),
                Role::CardSubtleInk)
                ->SetColor(theme.cardSubtleInk.WithAlpha(0.3f));
            popup->divider = divider;
        }
        const std::string name = "Section" + std::to_string(i + 1);
        popup->sections[i] = BuildSection(*body, name.c_str(), theme, s);
        for (const auto& sense : popup->sections[i].senses) {
            senses.push_back(sense.number);
            senses.push_back(sense.gloss);
        }
    }
    popup->statusText =
        Line(*body, PopupNames::kDefinitionStatus, s.statusFontSize, theme.cardSubtleInk,
             Role::CardSubtleInk, TextAnchor::MiddleCenter, true);

    Platform::Ref<Element> cardRef(&card), bodyRef(body);
    // The callback outlives this function, so it holds Refs and its own copy of the settings, and
    // does nothing once the card or the body is gone.
    popup->onContentChanged = [cardRef, bodyRef, senses, s] {
        if (Element* c = cardRef.Get(); c && bodyRef.Get()) FitCard(*c, *bodyRef.Get(), senses, s);
    };

    PopupButton ok =
        BuildPrimaryButton(card, PopupNames::kOkButton, {0, s.buttonFromBottom},
                           settings.frame.primaryButtonSize, Tr("OK"), theme, settings);
    // Held to the bottom edge, the button keeps its distance from it while FitCard changes the
    // card's height.
    ok.root->SetAnchors({0.5f, 0}, {0.5f, 0});
    AnswerWith(*ok.button, *popup, /*cancelled=*/false, services);

    frame.root->SetActive(false);
    return {*popup, card, *body, *ok.button, *frame.close};
}

}  // namespace Lexora
