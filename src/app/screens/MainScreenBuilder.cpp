// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screens/MainScreenBuilder.h"

#include <string>

#include "app/ElementHelpers.h"
#include "app/SceneNames.h"
#include "app/ShapeLayout.h"
#include "app/screens/MenuShapes.h"
#include "app/screens/ScreenParts.h"
#include "app/screens/SettingsScreenBuilder.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "playfield/LevelPreviewText.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenButton.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

using namespace Build;
using Platform::Color;
using Platform::Element;
using Platform::Sprites;
using Platform::Vec2;
namespace Names = GameSceneNames;

namespace {

// Serves both the tiles and the wheel. AddTitle cuts it byte by byte, so it must stay plain ASCII:
// a letter of several bytes would be split over several tiles. A longer title widens the row, as
// the tiles don't shrink.
constexpr const char* kTitleText = "LEXORA";

/// The title, one letter a tile, the tiles tilted a little in turn.
void AddTitle(Element& screen, const MainScreenLayout& layout, const Theme& theme) {
    const std::string title = kTitleText;
    const float step = layout.titleTile + layout.titleTileGap;
    // There is one gap fewer than there are tiles. Six letters on tiles of 100 with gaps of 10
    // give a step of 110 and a width of 650; the first tile's centre is then at -275 and the last
    // at 275, so the row is centred.
    const float width = step * static_cast<float>(title.size()) - layout.titleTileGap;
    Element* row = FromTop(screen, Names::kTitle, {0, layout.titleY}, {width, layout.titleTile});
    for (std::size_t i = 0; i < title.size(); ++i) {
        const float x = -width / 2 + layout.titleTile / 2 + step * static_cast<float>(i);
        // Even tiles sit 8 higher and turn by 4 degrees, odd ones sit 8 lower and turn the other
        // way. Shadow, face and letter are children of the tile, so they tilt with it.
        Element* tile =
            Child(*row, "tile", {x, i % 2 ? -8.f : 8.f}, {layout.titleTile, layout.titleTile});
        tile->SetLocalEulerAngles({0, 0, i % 2 ? -4.f : 4.f});
        Picture(*Stretched(*tile, "shadow", 8, {0, -12}), Sprites::SoftShadow(30, 20),
                Color::Black().WithAlpha(0.35f));
        Picture(*Stretched(*tile, "face"),
                Sprites::RoundedGradient(30, theme.cardTop, theme.cardBottom), Color::White());
        Outline(*tile, 30, theme);
        Label(*Stretched(*tile, "letter", 0, {0, -4}), std::string(1, title[i]),
              layout.titleFontSize, theme.cardInk);
    }
    // A translation too long for the 900 by 60 box gets a smaller font, from 40 down to
    // kMinFontSize.
    ShrinkToFit(*Label(*FromTop(screen, "Tagline", {0, layout.taglineY}, {900, 60}),
                       Tr("Find every word in the wheel"), 40, theme.subtitle),
                kMinFontSize, 40);
}

/// A wheel like the game's, its letters spelling the title round the rim.
void AddWheel(Element& screen, const MainScreenLayout& layout, const Theme& theme) {
    // AddLandscapeLayout finds this element by the same literal name, as it does "Tagline", so a
    // new name must be changed in both places.
    Element* wheel =
        FromTop(screen, "TitleWheel", {0, layout.wheelY}, {layout.wheelSize, layout.wheelSize});
    // The gradient fades to zero alpha, so the glow has no visible border; the pack colour comes
    // from the image's tint.
    Picture(*Stretched(*wheel, "glow", 140),
            Sprites::RadialGradient(Color::White().WithAlpha(0.35f), Color::White().WithAlpha(0)),
            theme.pack);
    // The corner radius is far larger than half the wheel, which asks for a round shadow to match
    // the disc.
    Picture(*Stretched(*wheel, "shadow", 16, {0, -16}), Sprites::SoftShadow(1e4f, 40),
            Color::Black().WithAlpha(0.4f));
    Picture(*Stretched(*wheel, "disc"), Sprites::Get("disc"), theme.wheelDisc);
    Picture(*Stretched(*wheel, "rim"), Sprites::Ring(10), theme.wheelRim);
    auto* letters = Stretched(*wheel, "letters")->AddComponent<LevelPreviewText>();
    letters->SetText(kTitleText);
    letters->SetFontSize(76);
    // The radius follows the wheel's size (a wheel of 500 puts the letters 160 from its centre),
    // but the font size above is fixed, so a much smaller wheel would crowd them.
    letters->SetRadius(layout.wheelSize * 0.32f);
    letters->SetColor(theme.wheelInk);
    letters->SetRaycastTarget(false);
    Picture(*Child(*wheel, "star", {0, 0}, {90, 90}), Sprites::Get("star"), theme.coinGold);
}

/// In a wide window the title and its wheel stand on the left, the daily puzzle, the play
/// button, the packs and statistics and the points on the right.
void AddLandscapeLayout(Element& screen, const MainScreenLayout& layout, Vec2 sideSize) {
    using Placement = ShapeLayout::Placement;
    // The helper below looks up each element by name and takes the size it has at this moment, so
    // this must run after the children are made and sized. A name that isn't found is skipped
    // silently and gets no landscape place.
    auto* shape = screen.AddComponent<ShapeLayout>();
    const auto fromTop = [&](const char* name, float x, float y) {
        if (Element* e = screen.FindChild(name))
            shape->Add(*e, Placement::At({0.5f, 1}, {x, -y}, e->SizeDelta()));
    };
    // Across, places count from the middle of the screen; down, they count from its top edge,
    // which is why the helper negates y.
    const float left = layout.landscapeLeftX, right = layout.landscapeRightX;
    fromTop(Names::kTitle, left, layout.landscapeTitleY);
    fromTop("Tagline", left, layout.landscapeTaglineY);
    fromTop("TitleWheel", left, layout.landscapeWheelY);
    fromTop(DailyPuzzleCard::kName, right, layout.landscapeDailyY);
    fromTop(Names::kPlayButton, right, layout.landscapePlayY);
    // The same sum as sideX in BuildMainScreen. Change them together, or the gap between the two
    // buttons will differ between the layouts.
    const float sideX = sideSize.x / 2 + 20;
    fromTop(Names::kPacksButton, right - sideX, layout.landscapePacksY);
    fromTop(Names::kStatisticsButton, right + sideX, layout.landscapePacksY);
    fromTop(Names::kGamePoints, right, layout.landscapePointsY);
}

/// The way to the settings, in the top right corner, left of the free games' button (the
/// other screens' back button has the top left corner).
void AddSettingsButton(Element& screen, const Theme& theme) {
    constexpr float kSize = 100;
    Element* root = screen.CreateChild(Names::kSettingsButton);
    root->SetAnchors({1, 1}, {1, 1});
    // The centre lies 414 left of the right edge (340 + 24 + 50) and 90 below the top, so the disc
    // spans 364 to 464 from the right and 40 to 140 from the top.
    root->SetAnchoredPosition({-(340 + 24 + kSize / 2), -90});
    root->SetSizeDelta({kSize, kSize});
    Platform::Image* face = Picture(*root, Sprites::Get("disc"), theme.control, true);
    if (theme.edge.a > 0) Picture(*Stretched(*root, "edge"), Sprites::Ring(5), theme.edge);
    Picture(*Stretched(*root, "icon", -kSize * 0.2f), Shapes::Gear(), theme.controlIcon);
    auto* button = root->AddComponent<Platform::Button>();
    button->SetTargetGraphic(face);
    // The target screen's id sits on the button itself, so the caller has nothing to connect and
    // MainScreenParts has no field for it.
    root->AddComponent<ScreenButton>()->screenIdToShow = kSettingsScreenId;
}

}  // namespace

// Makes the children in their upright places, collects the ones the caller will fill or listen to,
// and adds the landscape places at the end. The play label starts empty and the points at "0"; the
// caller sets both through the returned parts.
MainScreenParts BuildMainScreen(Element& parent, const Theme& theme, const MenuSettings& settings) {
    const MainScreenLayout& layout = settings.main;
    MainScreenParts parts;
    parts.screen =
        AddScreen(parent, Names::kMainScreen, ScreenController::MainScreenId, settings.timings);
    Element& screen = *parts.screen->RectT();
    AddTitle(screen, layout, theme);
    AddWheel(screen, layout, theme);

    const PillButtonParts play =
        PillButton(screen, Names::kPlayButton, {0, 0}, layout.playButtonSize, "",
                   layout.playFontSize, Palette::Lighter(theme.coinGold, 0.25f),
                   Palette::Darker(theme.coinGold, 0.12f), Color::Hex(0x4A2A00));
    play.root->SetAnchors({0.5f, 1}, {0.5f, 1});
    // PillButton was given {0, 0}; the real position is set once the anchors are at the top
    // centre, as it is measured from them. The settings count downwards, hence the minus.
    play.root->SetAnchoredPosition({0, -layout.playButtonY});
    parts.playButton = play.root;
    parts.playButtonText = play.label;
    parts.play = play.button;

    // The packs and the statistics side by side, each as wide as the packs button was alone.
    const Vec2 sideSize{layout.packsButtonSize.x * 0.8f, layout.packsButtonSize.y};
    // With a packsButtonSize.x of 500 each button is 400 wide and its centre 220 from the middle,
    // so the inner edges lie at -20 and 20 and the gap is 40.
    const float sideX = sideSize.x / 2 + 20;
    const PillButtonParts packs = PillButton(screen, Names::kPacksButton, {0, 0}, sideSize,
                                             Tr("Packs"), 50, Color::White().WithAlpha(0.24f),
                                             Color::White().WithAlpha(0.12f), Color::White());
    packs.root->SetAnchors({0.5f, 1}, {0.5f, 1});
    packs.root->SetAnchoredPosition({-sideX, -layout.packsButtonY});
    // The ScreenButton goes on the element that holds the Button, reached through the button and
    // not through the pill's root.
    packs.button->GetElement()->AddComponent<ScreenButton>()->screenIdToShow =
        ScreenController::PackScreenId;
    const PillButtonParts statistics = PillButton(
        screen, Names::kStatisticsButton, {0, 0}, sideSize, Tr("Stats"), 50,
        Color::White().WithAlpha(0.24f), Color::White().WithAlpha(0.12f), Color::White());
    statistics.root->SetAnchors({0.5f, 1}, {0.5f, 1});
    statistics.root->SetAnchoredPosition({sideX, -layout.packsButtonY});
    // The label keeps to the right of the icon, so a longer word (or larger text) shrinks
    // rather than running under it.
    constexpr float kIconSide = 64;
    const float iconX = -sideSize.x * 0.2f;
    // The offset counts from the button's left edge, iconX from its middle. For a width of 400,
    // iconX is -80 and the icon ends at -48; the label starts at 200 - 80 + 32 + 8 = 160 from the
    // left, which is -40 from the middle, 8 clear of the icon.
    statistics.label->GetElement()->SetOffsetMin({sideSize.x / 2 + iconX + kIconSide / 2 + 8, 0});
    Picture(*Child(*statistics.button->GetElement(), "icon", {iconX, 4}, {kIconSide, kIconSide}),
            MenuShapes::Bars(), theme.coinGold);
    // Unlike the packs button this one gets no ScreenButton, so it does nothing until the caller
    // attaches a handler.
    parts.statistics = statistics.button;

    AddSettingsButton(screen, theme);
    // The card's layout is the default one and not part of the menu settings.
    parts.dailyPuzzle = BuildDailyPuzzleCard(screen, theme, DailyPuzzleCardLayout{}).card;

    Element* points = FromTop(screen, Names::kGamePoints, {0, layout.pointsY}, {600, 70});
    Picture(*Child(*points, "star", {-150, 0}, {60, 60}), Sprites::Get("star"), theme.coinGold);
    // The amount is right-aligned and ends at x = 60, while the caption starts at 75. A longer
    // number therefore grows to the left, towards the star, and the gap of 15 stays.
    parts.gamePointsText = Label(*Child(*points, "amount", {-30, 0}, {180, 70}), "0", 48,
                                 theme.title, Platform::TextAnchor::MiddleRight);
    ShrinkToFit(*Label(*Child(*points, "caption", {205, 0}, {260, 70}), Tr("points"), 40,
                       theme.subtitle, Platform::TextAnchor::MiddleLeft),
                kMinFontSize, 40);
    // Has to stay last: it looks up the title, the card, the buttons and the points made above.
    AddLandscapeLayout(screen, layout, sideSize);
    return parts;
}

}  // namespace Lexora
