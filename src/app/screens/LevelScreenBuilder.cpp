// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screens/LevelScreenBuilder.h"

#include "app/ElementHelpers.h"
#include "app/SceneNames.h"
#include "app/ShapeLayout.h"
#include "app/screens/ScreenParts.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/ScrollView.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "playfield/LevelPreviewText.h"
#include "ui/UIAnimation.h"
#include "ui/menus/LevelItemUI.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

using namespace Build;
using Platform::Color;
using Platform::Element;
using Platform::Sprites;
using Platform::Vec2;
namespace Names = GameSceneNames;

// Sets up the frame of the level list: the heading, the scrolling list, and a grid layout with a
// column rule on the list's content. No tile is made here. The caller gets the content back as
// listContainer, and BuildLevelItem makes a tile under whatever parent it is given.
LevelScreenParts BuildLevelScreen(Element& parent, const Theme& theme,
                                  const MenuSettings& settings) {
    const ListLayout& layout = settings.lists;
    LevelScreenParts parts;
    parts.screen =
        AddScreen(parent, Names::kLevelScreen, ScreenController::LevelScreenId, settings.timings);
    Element& screen = *parts.screen->RectT();
    Heading(screen, Tr("Choose a level"), layout, theme);
    const ScrollListParts list = ScrollList(screen, Names::kLevelList, layout);
    parts.scroll = list.scroll;
    parts.listContainer = list.content;
    auto* grid = list.content->AddComponent<Platform::GridLayoutGroup>();
    // BuildLevelItem works out the name's width and the corner marks' places from the same
    // levelTileSize, so a cell of another size would no longer match them.
    grid->SetCellSize(layout.levelTileSize);
    grid->SetSpacing(layout.levelTileSpacing);
    grid->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount,
                        layout.levelColumns);
    grid->SetChildAlignment(Platform::TextAnchor::UpperCenter);
    // The order is left, right, top, bottom: a list padding of 40 leaves 50 above the first row
    // and below the last.
    grid->SetPadding({0, 0, layout.padding + 10, layout.padding + 10});
    auto* columns = list.content->AddComponent<ColumnsToWidth>();
    // The fixed column count given to the grid above is this lower bound, so the grid starts at a
    // count the rule allows.
    columns->leastColumns = layout.levelColumns;
    columns->mostColumns = layout.mostLevelColumns;
    return parts;
}

// Builds one tile with the marks of every state in it at once. Nothing is hidden or filled in
// here: the LevelItemUI gets pointers to the name, the letters and the three indicators. The
// children are made from back to front, the shadow first and the corner marks last, so their order
// matters.
Element* BuildLevelItem(Element& parent, const MenuSettings& settings, const Theme& theme) {
    const ListLayout& layout = settings.lists;
    const Vec2 size = layout.levelTileSize;
    Element* root = parent.CreateChild(Names::kLevelItem);
    root->SetSizeDelta(size);
    Picture(*Stretched(*root, "shadow", 10, {0, -12}), Sprites::SoftShadow(40, 26),
            Color::Black().WithAlpha(0.35f));
    // The only picture of the tile made with the last argument true, and the one the button uses
    // as its target graphic.
    Platform::Image* face = Picture(*Stretched(*root, "face"),
                                    Sprites::RoundedGradient(40, theme.itemTop, theme.itemBottom),
                                    Color::White(), true);
    root->AddComponent<Platform::Button>()->SetTargetGraphic(face);
    KeepOpaqueWhenLocked(*root, theme);
    Outline(*root, 40, theme);
    auto* item = root->AddComponent<LevelItemUI>();

    item->displayNameText =
        Label(*Child(*root, "name", {0, layout.levelNameY}, {size.x, 50}), "", 36, theme.itemInk);
    Element* disc = Child(*root, "disc", {0, layout.previewDiscY},
                          {layout.previewDiscSize, layout.previewDiscSize});
    // The sprite runs from white to grey, so a colour laid on the image tints both ends and keeps
    // the shading. This disc is the tile's only entry in coloredGraphics; the other pictures keep
    // the colours given here.
    Platform::Image* discFace =
        Picture(*disc, Shapes::GradientDisc(Color::White(), Color::Hex(0xBDBDBD)), Color::White());
    item->coloredGraphics.emplace_back(discFace);
    Picture(*Stretched(*disc, "rim", -8), Sprites::Ring(4), Color::White().WithAlpha(0.45f));

    // A child of the tile and not of the disc, so previewY can move the letters without moving the
    // disc.
    Element* previewElement = Child(*root, "preview", {0, layout.previewY},
                                    {layout.previewDiscSize, layout.previewDiscSize});
    auto* preview = previewElement->AddComponent<LevelPreviewText>();
    preview->SetRadius(layout.previewRadius);
    preview->SetFontSize(layout.previewFontSize);
    preview->SetColor(Color::White());
    // The letters lie over the face, so they must let a tap through to the button.
    preview->SetRaycastTarget(false);
    item->levelPreview = preview;
    item->letterPreviewSettings = layout.previewSettings;

    // Same place and size as the disc and made after it, so the lock's plate covers the disc while
    // it is shown.
    Element* locked = Child(*root, "locked", {0, layout.previewDiscY},
                            {layout.previewDiscSize, layout.previewDiscSize});
    Picture(*locked, Sprites::Get("disc"), theme.lockedFace);
    Picture(*Stretched(*locked, "lock", -layout.previewDiscSize * 0.3f), Sprites::Get("lock"),
            theme.itemInk);
    item->lockedIndicator = locked;

    // The marks sit in the lower corner, clear of the level's name.
    Element* check = Child(*root, "completed", {size.x / 2 - 38, -size.y / 2 + 38}, {64, 64});
    // The mark is 64 wide and centred 38 in from the right and lower edges, so it ends 6 short of
    // them (38 - 32).
    Picture(*check, Sprites::Get("disc"), theme.success);
    Picture(*Stretched(*check, "check", -14), Sprites::Get("check"), Color::White());
    item->completedIndicator = check;

    // The next level says so with a mark of its own besides its breathing.
    Element* next = Child(*root, "next", {size.x / 2 - 38, -size.y / 2 + 38}, {64, 64});
    // This mark has the very place and size of the check, so if both were shown it would cover the
    // check.
    Picture(*next, Sprites::Get("disc"), theme.accent);
    Picture(*Stretched(*next, "play", -18, {3, 0}), Shapes::PlayTriangle(), Color::White());
    // With a fully transparent edge colour the ring isn't made at all, so code must not count on
    // finding an "edge" child.
    if (theme.edge.a > 0) Picture(*Stretched(*next, "edge"), Sprites::Ring(4), theme.edge);
    item->nextIndicator = next;

    // The next level breathes: both axes grow and shrink back, over and over.
    item->currentLevelAnimationId = kCurrentLevelAnimation;
    // One animation drives one axis, so the tile needs two. They share the id and the timing; if
    // they differed, the tile would stretch out of shape.
    for (const auto type : {UIAnimation::Type::ScaleX, UIAnimation::Type::ScaleY}) {
        auto* pulse = root->AddComponent<UIAnimation>();
        pulse->id = kCurrentLevelAnimation;
        pulse->type = type;
        pulse->loopType = UIAnimation::LoopType::Reverse;
        pulse->style = UIAnimation::Style::EaseOut;
        pulse->duration = settings.timings.nextLevelPulse;
        // Starting from 1 makes the tile's normal size one end of the swing: a scale of 1.05 takes
        // it to 5% larger and back.
        pulse->SetValues(1, settings.timings.nextLevelPulseScale);
        pulse->restsWhenIdle = true;
    }
    return root;
}

}  // namespace Lexora
