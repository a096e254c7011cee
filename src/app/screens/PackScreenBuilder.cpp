// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screens/PackScreenBuilder.h"

#include <algorithm>

#include "app/ElementHelpers.h"
#include "app/SceneNames.h"
#include "app/ShapeLayout.h"
#include "app/screens/ScreenParts.h"
#include "platform/Button.h"
#include "platform/ContentSizeFitter.h"
#include "platform/Element.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/LayoutElement.h"
#include "platform/RecyclingList.h"
#include "platform/ScrollView.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "platform/VerticalLayoutGroup.h"
#include "ui/menus/CategoryItemUI.h"
#include "ui/menus/PackItemUI.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

using namespace Build;
using Platform::Color;
using Platform::Element;
using Platform::Sprites;
using Platform::TextAnchor;
using Platform::Vec2;
namespace Names = GameSceneNames;

namespace {

/// Kept out of its parent's layout: decoration behind or above the laid-out children.
Element* Unlaid(Element* e) {
    // BuildPackItem gives the card a vertical layout; without this the shadow, the face and the
    // header would be stacked as rows and add to its height.
    e->AddComponent<Platform::LayoutElement>()->SetIgnoreLayout(true);
    return e;
}

Platform::VerticalLayoutGroup* Column(Element& e, float spacing,
                                      Platform::LayoutGroup::Padding padding) {
    auto* group = e.AddComponent<Platform::VerticalLayoutGroup>();
    group->SetSpacing(spacing);
    group->SetPadding(padding);
    group->SetChildAlignment(TextAnchor::UpperCenter);
    // The group controls the children's heights but not their widths, so the width FitPackItem
    // gives the categories is kept while their height follows their rows.
    group->SetChildControlSize(false, true);
    return group;
}

}  // namespace

// Builds the heading and an empty recycling list; the cards come from BuildPackItem. The
// ShapeLayout is returned without any placement, for the caller to fill.
PackScreenParts BuildPackScreen(Element& parent, const Theme& theme, const MenuSettings& settings) {
    PackScreenParts parts;
    parts.screen =
        AddScreen(parent, Names::kPackScreen, ScreenController::PackScreenId, settings.timings);
    Element& screen = *parts.screen->RectT();
    Heading(screen, Tr("Choose a category"), settings.lists, theme);
    const ScrollListParts list = ScrollList(screen, Names::kPackList, settings.lists);
    parts.scroll = list.scroll;
    parts.listContainer = list.content;
    // The recycled list sizes the content and stacks the cards itself, from their heights.
    if (auto* fitter = list.content->GetComponent<Platform::ContentSizeFitter>()) fitter->Destroy();
    // The list component sits on the viewport, while listContainer is the content inside it.
    parts.cards = list.viewport->AddComponent<Platform::RecyclingList>();
    parts.cards->paddingTop = parts.cards->paddingBottom = settings.lists.padding;
    parts.cards->spacing = settings.lists.itemSpacing;
    parts.shape = screen.AddComponent<ShapeLayout>();
    return parts;
}

// Gives a card's height from the number of categories alone, without building the card. Use the
// column count passed to FitPackItem, or the height won't match the rows. A count below 1 is taken
// as 1.
float PackItemHeight(const ListLayout& layout, std::size_t categoryCount, int columns) {
    // Summed as the card's layout sums it, so the two agree to the last bit.
    const std::size_t across = static_cast<std::size_t>(std::max(1, columns));
    // Division rounding up: 5 categories in 2 columns give (5 + 1) / 2 = 3 lines, the last one
    // half full.
    const std::size_t lines = (categoryCount + across - 1) / across;
    float rows = 0;
    for (std::size_t i = 0; i < lines; ++i) rows += layout.categoryHeight + layout.categorySpacing;
    // The loop adds a spacing after every line, but the last has none below it. Without the test
    // an empty pack would come out shorter than its header and bottom padding.
    if (lines > 0) rows -= layout.categorySpacing;
    return layout.packHeaderHeight + layout.packPaddingBottom + rows;
}

// Makes a card for one column of categories, with an empty name and no category rows. FitPackItem
// later finds "categories", "header", "name" and "star" by these names, so rename them in both.
Element* BuildPackItem(Element& parent, const MenuSettings& settings, const Theme& theme) {
    const ListLayout& layout = settings.lists;
    Element* root = parent.CreateChild(Names::kPackItem);
    root->SetSizeDelta({layout.packWidth, layout.packHeaderHeight});
    auto* item = root->AddComponent<PackItemUI>();

    Element* shadow = Unlaid(Stretched(*root, "shadow", 14, {0, -14}));
    Picture(*shadow, Sprites::SoftShadow(56, 34), Color::Black().WithAlpha(0.38f));
    Element* cardElement = Unlaid(Stretched(*root, "card"));
    // A white-to-grey gradient tinted with the pack colour: the card's own shading.
    Platform::Image* card =
        Picture(*cardElement, Sprites::RoundedGradient(48, Color::White(), Color::Hex(0xB4B4B4)),
                Color::White());
    item->coloredGraphics.emplace_back(card);
    // The header is outside the layout; the column's top padding, set below to the same
    // packHeaderHeight, keeps the room for it.
    Element* header = Unlaid(FromTop(*root, "header", {0, layout.packHeaderHeight / 2},
                                     {layout.packWidth - 80, layout.packHeaderHeight}));
    item->displayNameText = Label(*Child(*header, "name", {40, 4}, {layout.packWidth - 160, 90}),
                                  "", 64, Color::White(), TextAnchor::MiddleLeft);
    // The star's centre is 20 in from the header's left edge, so it ends at 46; the name starts at
    // 80 and runs to the header's right edge.
    Picture(*Child(*header, "star", {-(layout.packWidth - 80) / 2 + 20, 4}, {52, 52}),
            Sprites::Get("star"), theme.coinGold);

    Element* categories = root->CreateChild("categories");
    // The height starts at 0 because the column layout controls it.
    categories->SetSizeDelta({layout.categoryWidth, 0});
    auto* grid = categories->AddComponent<Platform::GridLayoutGroup>();
    grid->SetCellSize({layout.categoryWidth, layout.categoryHeight});
    grid->SetSpacing({layout.categoryColumnGap, layout.categorySpacing});
    grid->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, 1);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    item->categoryListContainer = categories;
    auto* column = Column(*root, 0, {0, 0, layout.packHeaderHeight, layout.packPaddingBottom});
    // The categories don't stretch to fill spare height, so the rows stay directly below the
    // header.
    column->SetChildForceExpand(true, false);
    return root;
}

// The result belongs in both PackItemHeight and FitPackItem.
int PackColumnsFor(bool landscape) {
    return landscape ? 2 : 1;
}

// Sets the widths of a card and its parts for a number of columns. They are computed from the
// layout settings and never from the present width, so a reused card can be fitted again and
// again, wider or narrower. Heights and vertical positions are left as they are.
void FitPackItem(Element& card, const ListLayout& layout, int columns) {
    columns = std::max(1, columns);
    // Categories 400 wide with a gap of 20 give 420 extra for two columns, and none for one, which
    // returns the builder's own widths.
    const float extra =
        static_cast<float>(columns - 1) * (layout.categoryWidth + layout.categoryColumnGap);
    const float width = layout.packWidth + extra;
    card.SetSizeDelta({width, card.SizeDelta().y});
    if (Element* categories = card.FindChild("categories")) {
        // In that example 400 + 420 = 820, exactly two cells and the gap between them.
        categories->SetSizeDelta({layout.categoryWidth + extra, categories->SizeDelta().y});
        if (auto* grid = categories->GetComponent<Platform::GridLayoutGroup>())
            grid->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, columns);
    }
    if (Element* header = card.FindChild("header")) {
        // The 80 here and below repeat the margins in BuildPackItem and must change with them.
        const float inner = width - 80;
        header->SetSizeDelta({inner, header->SizeDelta().y});
        if (Element* name = header->FindChild("name")) {
            name->SetAnchoredPosition({40, name->AnchoredPosition().y});
            name->SetSizeDelta({inner - 80, name->SizeDelta().y});
        }
        if (Element* star = header->FindChild("star"))
            star->SetAnchoredPosition({-inner / 2 + 20, star->AnchoredPosition().y});
    }
}

// Builds a category's row: a bead, two lines of text and the status marks. The texts start empty
// and are filled through the CategoryItemUI. The face is on the root itself, not on a child as in
// a level tile.
Element* BuildCategoryItem(Element& parent, const MenuSettings& settings, const Theme& theme) {
    const ListLayout& layout = settings.lists;
    const Vec2 size{layout.categoryWidth, layout.categoryHeight};
    Element* root = parent.CreateChild(Names::kCategoryItem);
    root->SetSizeDelta(size);
    root->AddComponent<Platform::LayoutElement>()->SetPreferredSize(size);
    // A corner radius of half the height makes the ends round.
    Platform::Image* face = Picture(*root, Sprites::RoundedRect(size.y / 2), theme.itemTop, true);
    root->AddComponent<Platform::Button>()->SetTargetGraphic(face);
    KeepOpaqueWhenLocked(*root, theme);
    Outline(*root, size.y / 2, theme);
    auto* item = root->AddComponent<CategoryItemUI>();

    // A bead in the pack colour at the start of the row.
    const float bead = size.y - 44;
    // The bead keeps 22 from the left, upper and lower edges: a row 144 high has a bead of 100,
    // centred 72 from the left.
    Platform::Image* badge =
        Picture(*Child(*root, "badge", {-size.x / 2 + 22 + bead / 2, 0}, {bead, bead}),
                Shapes::GradientDisc(Color::White(), Color::Hex(0xC8C8C8)), Color::White());
    item->coloredGraphics.emplace_back(badge);
    // The star isn't put in coloredGraphics, so it stays white while the bead changes colour.
    Picture(*Stretched(*badge->GetElement(), "star", -bead * 0.26f), Sprites::Get("star"),
            Color::White().WithAlpha(0.9f));

    // The left edge of the text, 22 past the bead.
    const float textX = -size.x / 2 + 44 + bead;
    // The 110 is made up of the 44 before the text, 44 between the text and the status icon, and
    // the icon's own margin of 22.
    const float textWidth = size.x - bead - layout.statusIconSize - 110;
    // Child takes a centre, so half the text's width is added to its left edge.
    item->categoryNameText =
        Label(*Child(*root, "name", {textX + textWidth / 2, 20}, {textWidth, 56}), "", 46,
              theme.itemInk, TextAnchor::MiddleLeft);
    item->numberOfLevelsText =
        Label(*Child(*root, "levels", {textX + textWidth / 2, -30}, {textWidth, 44}), "", 34,
              theme.itemSubtleInk, TextAnchor::MiddleLeft);
    const StatusMarks marks = AddStatusMarks(
        *root, {size.x / 2 - 22 - layout.statusIconSize / 2, 0}, layout.statusIconSize, theme);
    // The item needs all three to switch the row's state. Only the play mark is tinted below; the
    // other two keep the colours AddStatusMarks gave them.
    item->playIcon = marks.play;
    item->lockedIcon = marks.locked;
    item->completedIcon = marks.completed;
    // The play mark takes the pack colour too.
    item->coloredGraphics.emplace_back(marks.play->GetComponent<Platform::Image>());
    return root;
}

}  // namespace Lexora
