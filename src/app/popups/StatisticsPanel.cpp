// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/StatisticsPanel.h"

#include "game/GameController.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"

namespace Lexora {

using namespace Build;

using Platform::Color;
using Platform::Element;
using Platform::Sprites;
using Platform::TextAnchor;
using Platform::Vec2;
using Role = PopupThemeRole::Role;

namespace {

// The raw number picks the plural form, while the text put in its place is the grouped one.
std::string Days(int days) {
    return TrN("{0} day", "{0} days", days, StatisticsPopup::FormatCount(days));
}

}  // namespace

// A negative count shows as 0.
std::string StatisticsPopup::FormatCount(int value) {
    const std::string digits = std::to_string(value < 0 ? 0 : value);
    // TRANSLATORS: what separates the thousands of a count (1,234).
    const std::string separator = Tr(",");
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when the digits left, itself included, are a multiple of
        // three: in 1234 that happens at the 2, giving 1,234. The test for i > 0 keeps 123456 from
        // starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

// Each unit is cut down, not rounded: 59 gives "59 s", 3599 gives "59 min", and 3900 is 65
// minutes, so "1 h 05 min". Negative times show as "0 s".
std::string StatisticsPopup::FormatPlayTime(int seconds) {
    if (seconds < 60) return std::to_string(seconds < 0 ? 0 : seconds) + " s";
    const int minutes = seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " min";
    const int rest = minutes % 60;
    return FormatCount(minutes / 60) + " h " + (rest < 10 ? "0" : "") + std::to_string(rest) +
           " min";
}

// The order here is the order on the card. BuildStatisticsPopup lays out the rows from this list
// and OnShowing fills them by index, so both must go through this method. The labels stay in
// English, only marked for translation; the builder translates them as it makes the label texts.
std::vector<StatisticsRow> StatisticsPopup::Rows(const StatisticsFigures& f, int streak,
                                                 int bestStreak) {
    return {
        {TrNoop("Levels completed"), FormatCount(f.levelsCompleted)},
        {TrNoop("Daily puzzles solved"), FormatCount(f.dailyPuzzlesSolved)},
        {TrNoop("Words found"), FormatCount(f.wordsFound)},
        {TrNoop("Extra words found"), FormatCount(f.extraWordsFound)},
        {TrNoop("Letter hints"), FormatCount(f.singleHints)},
        {TrNoop("Target hints"), FormatCount(f.targetHints)},
        {TrNoop("Multi-hints"), FormatCount(f.multiHints)},
        {TrNoop("Coins earned"), FormatCount(f.coinsEarned)},
        {TrNoop("Coins spent"), FormatCount(f.coinsSpent)},
        {TrNoop("Daily streak"), Days(streak)},
        {TrNoop("Best streak"), Days(bestStreak)},
        {TrNoop("Time played"), FormatPlayTime(f.secondsPlayed)},
    };
}

void StatisticsPopup::OnShowing(const std::optional<PopupData>&) {
    const GameController* controller = game.Get();
    // The controller set on the popup comes first, then the global one. With neither, the values
    // stay as they were: the builder's zeros, or those of the last showing.
    if (!controller && GameController::Exists()) controller = GameController::Instance();
    if (!controller) return;
    const long today = controller->Today();
    const DailyPuzzle& daily = controller->GetDailyPuzzle();
    const auto rows =
        Rows(controller->GetStatistics().Figures(), daily.CurrentStreak(today), daily.BestStreak());
    // Bounded by both lists, and a text that no longer exists is skipped without shifting the
    // others.
    for (std::size_t i = 0; i < rows.size() && i < valueTexts.size(); ++i)
        if (Platform::Text* text = valueTexts[i].Get()) text->SetText(rows[i].value);
}

StatisticsPanel BuildStatisticsPopup(Element& layer, const Theme& theme,
                                     const PopupSettings& settings, const PopupServices& services,
                                     const StatisticsSettings& s) {
    // Zero figures are enough here: the build needs the labels and the number of rows, and
    // OnShowing puts in the real values.
    const auto rows = StatisticsPopup::Rows({}, 0, 0);
    const float listHeight = s.rowHeight * static_cast<float>(rows.size());
    // The card grows with the list, so a row added in Rows needs no new height.
    const Vec2 cardSize{s.cardWidth, s.rowsFromTop + listHeight + s.bottomHeight};
    PopupFrame frame;
    auto* popup =
        BuildPopupFrame<StatisticsPopup>(layer, PopupNames::kStatistics, Tr("Statistics"), cardSize,
                                         /*closable=*/true, theme, settings, services, frame);
    Element& card = *frame.card;
    Element* list = Child(card, "Rows", {0, -s.rowsFromTop}, {s.rowWidth, listHeight});
    // Anchor and pivot both sit at the top centre, so -rowsFromTop measures down from the card's
    // top edge to the list's own top.
    list->SetAnchors({0.5f, 1}, {0.5f, 1});
    list->SetPivot({0.5f, 1});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The centre of row i below the list's top: with rows 60 high, -30, -90, -150 and so on.
        const float y = -s.rowHeight * (static_cast<float>(i) + 0.5f);
        Element* row = Child(*list, "Row", {0, y}, {s.rowWidth, s.rowHeight});
        row->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->SetName(rows[i].label);
        // Every other row on a faint band, so the eye keeps to its line.
        if (i % 2 == 0)
            Tag(Picture(*Stretched(*row, "band"), Sprites::RoundedRect(s.rowHeight / 2),
                        theme.pack.WithAlpha(0.1f)),
                Role::PackInk);
        const float half = s.rowWidth / 2;
        const float inset = s.rowInset;
        // The row is named by its English label; the label shows the translation. It may
        // run on over the value's box, short of the room the longest value takes.
        const float labelLeft = -half + inset;
        // With a row of 800, an inset of 30 and a value room of 200, the label is 540 wide, from
        // -370 to 170, which leaves 200 up to the right inset at 370.
        const float labelWidth = 2 * half - 2 * inset - s.valueRoom;
        Platform::Text* label = Tag(
            Label(*Child(*row, "label", {labelLeft + labelWidth / 2, 0}, {labelWidth, s.rowHeight}),
                  Tr(rows[i].label.c_str()), s.labelFontSize, theme.cardInk,
                  TextAnchor::MiddleLeft),
            Role::CardInk);
        // Multiplying before the integer division matters, as 2 / 3 alone would be 0. A size of 40
        // may shrink to 26.
        ShrinkToFit(*label, s.labelFontSize * 2 / 3, s.labelFontSize);
        // The two 20s cancel out at the right: the box ends exactly at half - inset, mirroring the
        // label's left edge. Its left part may lie under a long label, which does no harm to
        // right-aligned text short enough for valueRoom.
        Platform::Text* value =
            Tag(Label(*Child(*row, "value", {half / 2 - inset + 20, 0}, {half - 40, s.rowHeight}),
                      rows[i].value, s.valueFontSize, theme.pack, TextAnchor::MiddleRight),
                Role::PackInk);
        // Added in row order, which is what lets OnShowing match values by index.
        popup->valueTexts.emplace_back(value);
    }

    PopupButton ok =
        BuildPrimaryButton(card, PopupNames::kOkButton, {0, s.buttonFromBottom},
                           settings.frame.primaryButtonSize, Tr("OK"), theme, settings);
    // Anchored to the card's bottom edge, so buttonFromBottom measures up from it however tall the
    // list makes the card.
    ok.root->SetAnchors({0.5f, 0}, {0.5f, 0});
    // OK hides with cancelled false, whereas the frame's close button hides with true.
    AnswerWith(*ok.button, *popup, /*cancelled=*/false, services);
    frame.root->SetActive(false);
    // The close button can be dereferenced only because the frame was built closable; otherwise it
    // would be null.
    return {*popup, card, *ok.button, *frame.close};
}

}  // namespace Lexora
