// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screens/DailyPuzzleCard.h"

#include "app/ElementHelpers.h"
#include "app/screens/MenuShapes.h"
#include "audio_fx/MainMenuParticles.h"
#include "audio_fx/SoundManager.h"
#include "game/DailyPuzzleDate.h"
#include "game/GameController.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

using namespace Build;
using Platform::Color;
using Platform::Element;
using Platform::Sprites;
using Platform::TextAnchor;
using Platform::Vec2;

namespace {

// TRANSLATORS: months as the calendar leaf shows them, three or four capitals.
constexpr const char* kMonths[] = {TrNoop("JAN"), TrNoop("FEB"), TrNoop("MAR"), TrNoop("APR"),
                                   TrNoop("MAY"), TrNoop("JUN"), TrNoop("JUL"), TrNoop("AUG"),
                                   TrNoop("SEP"), TrNoop("OCT"), TrNoop("NOV"), TrNoop("DEC")};

// Skips a reference that resolves to nothing, so a card with only some of its labels set can still
// refresh the rest.
void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (Platform::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// Solved is tested first, so a solved day shows no prize whatever the setting says. A prize of
// zero or less falls through to the waiting line instead of offering 0 coins; a prize of 50
// reaches the counted text.
std::string DailyPuzzleCard::StatusLine(bool solved, int prize) {
    if (solved) return Tr("Solved today");
    if (prize <= 0) return Tr("Today's puzzle is waiting");
    return TrN("Today's prize: {0} coin", "Today's prize: {0} coins", prize);
}

// The controller set on the card wins; otherwise the live instance is used, and Exists is asked
// before Instance. The result can be null, so callers check it before use.
GameController* DailyPuzzleCard::Game() const {
    if (GameController* live = game.Get()) return live;
    return GameController::Exists() ? GameController::Instance() : nullptr;
}

// Takes the snapshot that Refresh draws and Update compares. The day is read once and passed to
// both queries, so the solved mark and the streak belong to the same day as the date. Without a
// controller the result is empty.
std::optional<DailyPuzzleCard::Shown> DailyPuzzleCard::Current() const {
    const GameController* controller = Game();
    if (!controller) return std::nullopt;
    const long today = controller->Today();
    const DailyPuzzle& daily = controller->GetDailyPuzzle();
    return Shown{today, daily.IsSolved(today), daily.CurrentStreak(today)};
}

void DailyPuzzleCard::Refresh() {
    // Stored before anything is drawn, even when empty: Update compares against it, and two empty
    // snapshots are equal, so a card without a controller does not refresh again on each frame.
    // The labels then keep their last text.
    shown = Current();
    if (!shown) return;
    const CivilDate date = CivilDateOf(shown->day);
    // The month counts from 1 and the table from 0, so January (1) reads entry 0. The table holds
    // untranslated marks; the translation happens here, on each refresh.
    SetText(leafMonthText, Tr(kMonths[date.month - 1]));
    SetText(leafDayText, std::to_string(date.day));
    SetText(dateText, DisplayDate(shown->day));
    // Game() needs no null check here, because Current() gave a snapshot only after finding a
    // controller through the same lookup.
    SetText(statusText, StatusLine(shown->solved, Game()->Settings().dailyPuzzleCoins));
    if (Platform::Text* status = statusText.Get())
        status->SetColor(shown->solved ? solvedColor : statusColor);
    if (Element* mark = solvedMark.Get()) mark->SetActive(shown->solved);
    SetText(streakText, std::to_string(shown->streak));
    SetText(streakCaptionText, Tr("day streak"));
}

void DailyPuzzleCard::OnEnable() {
    Refresh();
}

void DailyPuzzleCard::Update() {
    // Compares day, solved state and streak by value each frame, and rewrites the labels only when
    // one differs or a controller has appeared or gone.
    if (Current() != shown) Refresh();
}

void DailyPuzzleCard::OnClicked() {
    GameController* controller = Game();
    // The puzzle must start before anything else happens: on failure the return comes ahead of the
    // screen change, the particle stop and the sound, so the menu stays untouched.
    if (!controller || !controller->StartDailyPuzzle()) return;
    if (ScreenController* screens = ScreenController::Instance())
        screens->Show(ScreenController::GameScreenId);
    MainMenuParticles::StopParticlesMainMenu();
    SoundManager::PlaySound("button-low");
}

DailyPuzzleCardParts BuildDailyPuzzleCard(Element& screen, const Theme& theme,
                                          const DailyPuzzleCardLayout& layout) {
    const Vec2 size = layout.size;
    Element* root = FromTop(screen, DailyPuzzleCard::kName, {0, layout.y}, size);
    Picture(*Stretched(*root, "shadow", 10, {0, -12}), Sprites::SoftShadow(layout.cornerRadius, 30),
            Color::Black().WithAlpha(0.3f));
    // The edge reaches 3 units past the face on each side, so its corner radius grows by the same
    // 3 (44 becomes 47) and the border keeps an even width round the corners. A theme edge with
    // zero alpha counts as unset and gives way to the layout's colour.
    Picture(*Stretched(*root, "edge", 3), Sprites::RoundedRect(layout.cornerRadius + 3),
            theme.edge.a > 0 ? theme.edge : layout.edge);
    // The backdrop's own dark pill: a light face took the white text below 4.5:1.
    Platform::Image* face =
        Picture(*Stretched(*root, "face"), Sprites::RoundedRect(layout.cornerRadius), theme.pill,
                /*takesPresses=*/true);
    auto* button = root->AddComponent<Platform::Button>();
    button->SetTargetGraphic(face);
    auto* card = root->AddComponent<DailyPuzzleCard>();

    // The calendar leaf: a red band with the month over a white page with the day.
    const float leaf = layout.leafSize;
    Element* page = Child(*root, "Leaf", {layout.leafX, 0}, {leaf, leaf});
    Picture(*Stretched(*page, "page"),
            Sprites::RoundedGradient(24, theme.cardTop, theme.cardBottom), Color::White());
    // Offsets run from the leaf's centre. With a leaf of 136 the band is about 38 high and centred
    // about 49 up, so its top meets the leaf's top edge at 68.
    Element* band = Child(*page, "band", {0, leaf * 0.36f}, {leaf, leaf * 0.28f});
    Picture(*band, Sprites::RoundedRect(20), layout.month);
    card->leafMonthText = Label(*band, "", 30, Color::White());
    card->leafDayText =
        Label(*Child(*page, "day", {0, -leaf * 0.14f}, {leaf, leaf * 0.6f}), "", 64, theme.cardInk);

    // Boxes are placed by their centre, so this is the middle of the text column: -240 + 480 / 2 =
    // 0. The left-aligned text then starts at textX.
    const float textLeft = layout.textX + layout.textWidth / 2;
    const auto line = [&](const char* name, float y, float height, const std::string& text,
                          int font, Color color) {
        return Label(*Child(*root, name, {textLeft, y}, {layout.textWidth, height}), text, font,
                     color, TextAnchor::MiddleLeft);
    };
    Platform::Text* caption = line("Caption", layout.captionY, 56, Tr("Daily Puzzle"),
                                   layout.captionFontSize, theme.title);
    ShrinkToFit(*caption, kMinFontSize, layout.captionFontSize);
    Platform::Text* date = line("Date", layout.dateY, 46, "", layout.dateFontSize, theme.subtitle);
    Platform::Text* status =
        line("Status", layout.statusY, 44, "", layout.statusFontSize, theme.title);
    // Larger text keeps to the card's lines: each shrinks back as far as it must.
    ShrinkToFit(*date, kMinFontSize, layout.dateFontSize);
    ShrinkToFit(*status, kMinFontSize, layout.statusFontSize);
    card->dateText = date;
    card->statusText = status;
    // Refresh switches the status line between these two colours as the puzzle goes from waiting
    // to solved.
    card->statusColor = Palette::Lighter(theme.coinGold, 0.2f);
    card->solvedColor = layout.solved;
    // Sits over the leaf's lower right corner: with a leaf of 136 it is about 54 units right of
    // and below the leaf's centre. Refresh shows or hides it.
    Element* mark =
        Child(*root, "SolvedMark", {layout.leafX + leaf * 0.4f, -leaf * 0.4f}, {56, 56});
    Picture(*Stretched(*mark, "disc"), Sprites::Get("disc"), layout.solved);
    Picture(*Stretched(*mark, "check", -10), Sprites::Get("check"), Color::White());
    card->solvedMark = mark;

    Element* streak = Child(*root, "Streak", {layout.streakX, 0}, {200, size.y});
    Picture(*Child(*streak, "glow", {0, 30}, {layout.flameSize * 1.8f, layout.flameSize * 1.8f}),
            Sprites::RadialGradient(layout.flame.WithAlpha(0.45f), layout.flame.WithAlpha(0)),
            Color::White());
    Picture(*Child(*streak, "flame", {0, 30}, {layout.flameSize, layout.flameSize}),
            MenuShapes::Flame(), layout.flame);
    card->streakText = Label(*Child(*streak, "count", {0, 21}, {120, 60}), "0",
                             layout.streakFontSize, layout.streakInk);
    // Room for a second line, which a longer translation wraps onto.
    card->streakCaptionText = Label(*Child(*streak, "caption", {0, -52}, {220, 88}),
                                    Tr("day streak"), 30, theme.subtitle);
    card->streakCaptionText->SetWrapLines(true);
    card->streakCaptionText->SetLineSpacing(0.85f);

    // The handler holds a reference rather than the raw pointer, so a click that arrives after the
    // card is gone does nothing.
    Platform::Ref<DailyPuzzleCard> ref(card);
    button->OnClick().Add([ref] {
        if (DailyPuzzleCard* c = ref.Get()) c->OnClicked();
    });
    return {card, button};
}

}  // namespace Lexora
