// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ContentSizeFitter.h"
#include "platform/Element.h"
#include "platform/GridLayoutGroup.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/LayoutElement.h"
#include "platform/LayoutRebuilder.h"
#include "platform/Text.h"
#include "platform/VerticalLayoutGroup.h"
#include "platform/graphics/FontTestEngine.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using namespace Lexora::Testing;

namespace {

// A child's rectangle in its parent, measured from the parent's top-left corner with y down:
// {left, top, width, height}, the way layouts reason.
Rect FromTopLeft(const Element& child) {
    // Rects are relative to each element's own pivot, so the child's position is added before
    // edges are compared. The y axis is flipped by measuring down from the parent's top edge. With
    // centred pivots, a 100 x 40 child at (-200, 30) in a 500 x 100 parent gives x = -200 - 50 +
    // 250 = 0 and y = 50 - (30 + 20) = 0.
    const Rect parent = child.Parent()->GetRect();
    const Vec2 at = child.LocalPosition();
    const Rect own = child.GetRect();
    return {at.x + own.xMin() - parent.xMin(), parent.yMax() - (at.y + own.yMax()), own.width,
            own.height};
}

// The size holds as given while no layout controls it. Under a group that controls child sizes it
// is merely a starting value, which is why many tests pass a throwaway {10, 10}.
Element* Child(Element* parent, Vec2 size, const std::string& name = "child") {
    Element* e = parent->CreateChild(name);
    e->SetSizeDelta(size);
    return e;
}

// Adds explicit layout wishes to an element. A component of -1 states no wish on that axis. The
// component is returned so that a test can change the wish later and check that the layout reacts.
LayoutElement* Wants(Element* e, Vec2 min, Vec2 preferred, Vec2 flexible = {-1, -1}) {
    auto* le = e->AddComponent<LayoutElement>();
    le->SetMinSize(min);
    le->SetPreferredSize(preferred);
    le->SetFlexibleSize(flexible);
    return le;
}

// ---- horizontal placement ----

struct PlacementCase {
    const char* name;
    TextAnchor alignment;
    // The order is left, right, top, bottom, as the padded cases below show.
    LayoutGroup::Padding padding;
    float spacing;
    // Expected offsets from the box's top-left corner, in child order; both lists need one entry
    // per child.
    std::vector<float> lefts, tops;
};

class HorizontalPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(HorizontalPlacement, ChildrenKeepTheirSizesAndSitByAlignment) {
    const PlacementCase& c = GetParam();
    TestEngine engine;
    Element* box = Child(&engine->Canvas(), {500, 100}, "box");
    auto* group = box->AddComponent<HorizontalLayoutGroup>();
    group->SetChildAlignment(c.alignment);
    group->SetPadding(c.padding);
    group->SetSpacing(c.spacing);
    // Three different heights make the cross-axis alignment visible child by child, while the
    // widths add up to 230.
    const std::vector<Vec2> sizes{{100, 40}, {50, 60}, {80, 20}};
    for (Vec2 s : sizes) Child(box, s);
    engine.Frames(1);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Rect r = FromTopLeft(*box->GetChild(i));
        EXPECT_FLOAT_EQ(r.x, c.lefts[i]) << c.name << " child " << i;
        EXPECT_FLOAT_EQ(r.y, c.tops[i]) << c.name << " child " << i;
        // Control of child sizes is not switched on for this group, so it may move the children
        // but must leave their sizes alone.
        EXPECT_EQ(r.size(), sizes[i]);
    }
}

// In middle_center the row takes 230 + 2 * 10 = 250 of 500, so it starts at 125 and continues at
// 125 + 100 + 10 = 235 and 235 + 50 + 10 = 295; the 40-high child sits at (100 - 40) / 2 = 30. In
// lower_right_padded the row ends at 500 - 15 = 485 and so starts at 485 - 230 = 255, with the
// bottoms at 100 - 10 = 90.
INSTANTIATE_TEST_SUITE_P(
    Layout, HorizontalPlacement,
    ::testing::Values(
        PlacementCase{"upper_left", TextAnchor::UpperLeft, {}, 10, {0, 110, 170}, {0, 0, 0}},
        PlacementCase{
            "middle_center", TextAnchor::MiddleCenter, {}, 10, {125, 235, 295}, {30, 20, 40}},
        PlacementCase{"lower_right_padded",
                      TextAnchor::LowerRight,
                      {5, 15, 0, 10},
                      0,
                      {255, 355, 405},
                      {50, 30, 70}},
        PlacementCase{
            "upper_left_padded", TextAnchor::UpperLeft, {7, 0, 3, 0}, 5, {7, 112, 167}, {3, 3, 3}}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- sharing space along the main axis ----

struct SharingCase {
    const char* name;
    float width;
    bool forceExpand;
    // Shows in the result when room is left over that no child takes.
    TextAnchor alignment;
    // A component of -1 gives that child no flexible width.
    Vec2 flexible;  // flexible width of the two children
    std::vector<float> lefts, widths;
};

class MainAxisSharing : public ::testing::TestWithParam<SharingCase> {};

TEST_P(MainAxisSharing, ControlledChildrenGrowAndShrink) {
    const SharingCase& c = GetParam();
    TestEngine engine;
    Element* box = Child(&engine->Canvas(), {c.width, 80}, "box");
    auto* group = box->AddComponent<HorizontalLayoutGroup>();
    // The group sets widths alone; the children's heights stay as they were made.
    group->SetChildControlSize(true, false);
    group->SetChildForceExpand(c.forceExpand, false);
    group->SetChildAlignment(c.alignment);
    // Both children ask for at least 50 and preferably 100, so the pair needs 100 and would like
    // 200. The case's box width decides which side of those totals the layout falls on.
    Wants(Child(box, {10, 10}), {50, -1}, {100, -1}, {c.flexible.x, -1});
    Wants(Child(box, {10, 10}), {50, -1}, {100, -1}, {c.flexible.y, -1});
    LayoutRebuilder::ForceRebuild(box);
    for (std::size_t i = 0; i < 2; ++i) {
        const Rect r = FromTopLeft(*box->GetChild(i));
        EXPECT_FLOAT_EQ(r.x, c.lefts[i]) << c.name;
        EXPECT_FLOAT_EQ(r.width, c.widths[i]) << c.name;
    }
}

// At 400 wide, 200 is spare beyond the preferred sizes. Forced expansion adds 100 to each child;
// flexible 3 to 1 adds 150 and 50, giving 250 and 150; with neither, the pair keeps its size and
// centring starts it at 100. At 150 wide, the room is halfway between the minimum 100 and the
// preferred 200, so each child gets 50 + 0.5 * 50 = 75. At 60 wide, both stay at 50 and the second
// runs past the box's edge.
INSTANTIATE_TEST_SUITE_P(
    Layout, MainAxisSharing,
    ::testing::Values(
        SharingCase{"expand_shares_equally",
                    400,
                    true,
                    TextAnchor::UpperLeft,
                    {-1, -1},
                    {0, 200},
                    {200, 200}},
        SharingCase{"flexible_in_proportion",
                    400,
                    false,
                    TextAnchor::UpperLeft,
                    {3, 1},
                    {0, 250},
                    {250, 150}},
        SharingCase{"spare_room_goes_to_alignment",
                    400,
                    false,
                    TextAnchor::UpperCenter,
                    {-1, -1},
                    {100, 200},
                    {100, 100}},
        SharingCase{"too_small_shrinks_towards_minimum",
                    150,
                    false,
                    TextAnchor::UpperLeft,
                    {-1, -1},
                    {0, 75},
                    {75, 75}},
        SharingCase{
            "never_below_minimum", 60, true, TextAnchor::UpperLeft, {-1, -1}, {0, 50}, {50, 50}}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- nested arrangement with fit-to-content: rows of cells in columns in a board ----

TEST(NestedLayout, RowsColumnsAndBoardTakeTheSizesOfTheirContent) {
    TestEngine engine;
    Element* board = Child(&engine->Canvas(), {1000, 1000}, "board");
    auto* boardGroup = board->AddComponent<HorizontalLayoutGroup>();
    boardGroup->SetSpacing(20);
    boardGroup->SetChildControlSize(true, true);
    // The board is fitted to its content, so there is no spare width to hand out. Vertically, the
    // expansion stretches the shorter column to the height of the taller one.
    boardGroup->SetChildForceExpand(true, true);
    board->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                     ContentSizeFitter::FitMode::PreferredSize);
    const Vec2 cell{80, 90};
    const std::vector<std::vector<int>> columns{{3, 5, 4, 6}, {2, 7, 3}};  // letters per word
    for (const auto& words : columns) {
        Element* column = Child(board, {10, 10}, "column");
        auto* v = column->AddComponent<VerticalLayoutGroup>();
        v->SetSpacing(10);
        v->SetChildControlSize(true, true);
        // Expansion is not switched on for the columns, so spare room stays below and to the right
        // of the rows instead of enlarging them.
        v->SetChildAlignment(TextAnchor::UpperLeft);
        for (int letters : words) {
            Element* row = Child(column, {10, 10}, "row");
            // The rows leave the slots at 80 x 90 and report the total as their own preferred
            // size, which the column and then the board add up.
            row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(5);
            for (int k = 0; k < letters; ++k) Child(row, cell, "slot");
        }
    }
    // A single frame has to settle three nested levels: sizes are needed from the slots upwards
    // before positions can be given from the board downwards.
    engine.Frames(1);

    // k cells have k - 1 gaps of 5 between them: 6 letters make 480 + 25 = 505 and 7 make 560 + 30
    // = 590.
    auto rowWidth = [&](int k) {
        return static_cast<float>(k) * cell.x + static_cast<float>(k - 1) * 5;
    };
    // The first column has four rows and three gaps, 360 + 30 = 390. The second needs 3 * 90 + 2 *
    // 10 = 290, so the first sets the board's height. The board's width is 505 + 20 + 590 = 1115.
    const float height0 = 4 * cell.y + 3 * 10;
    const float width0 = rowWidth(6), width1 = rowWidth(7);
    EXPECT_EQ(board->GetRect().size(), (Vec2{width0 + 20 + width1, height0}));
    const Rect c0 = FromTopLeft(*board->GetChild(0)), c1 = FromTopLeft(*board->GetChild(1));
    EXPECT_EQ(c0, (Rect{0, 0, width0, height0}));
    EXPECT_EQ(c1, (Rect{width0 + 20, 0, width1, height0}));  // as tall as the tallest column
    // Rows keep to the left edge of their column, at their own width.
    Element* shortRow = board->GetChild(1)->GetChild(0);
    EXPECT_EQ(FromTopLeft(*shortRow), (Rect{0, 0, rowWidth(2), cell.y}));
    EXPECT_EQ(FromTopLeft(*board->GetChild(1)->GetChild(1)),
              (Rect{0, cell.y + 10, rowWidth(7), cell.y}));
    EXPECT_EQ(FromTopLeft(*shortRow->GetChild(1)), (Rect{cell.x + 5, 0, cell.x, cell.y}));
}

// ---- grid ----

struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    // The child's place in sibling order, counted from 0.
    int index;
    // Counted from the top-left corner whichever corner the filling starts from.
    int column, row;  // where that child lands
};

class GridPlacement : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridPlacement, CellsFillFromTheStartCorner) {
    const GridCase& c = GetParam();
    TestEngine engine;
    Element* container = Child(&engine->Canvas(), {10, 10}, "grid");
    auto* grid = container->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({142.5f, 142.5f});
    grid->SetSpacing({10, 10});
    // 20 cells in 4 columns make 5 rows. The constraint also frees the column count from the
    // container's width, which is a mere 10 before the fitter has run.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 4);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    container->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                         ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 20; ++i) Child(container, {1, 1}, "cell_" + std::to_string(i));
    LayoutRebuilder::ForceRebuild(container);
    // 4 cells and 3 gaps across give 600; 5 cells and 4 gaps down give 752.5.
    EXPECT_EQ(container->GetRect().size(), (Vec2{4 * 142.5f + 30, 5 * 142.5f + 40}));
    const Rect r = FromTopLeft(*container->GetChild(static_cast<std::size_t>(c.index)));
    // The step from one cell to the next is the cell plus its gap, 142.5 + 10 = 152.5.
    EXPECT_FLOAT_EQ(r.x, 152.5f * static_cast<float>(c.column)) << c.name;
    EXPECT_FLOAT_EQ(r.y, 152.5f * static_cast<float>(c.row)) << c.name;
    EXPECT_EQ(r.size(), (Vec2{142.5f, 142.5f}));
}

using Corner = GridLayoutGroup::Corner;
using GridAxis = GridLayoutGroup::Axis;
// With a horizontal axis and 4 columns, child 6 is at column 6 % 4 = 2, row 6 / 4 = 1. A
// right-hand or lower start corner mirrors that axis: child 5 from the lower right is column 3 - 1
// = 2, row 4 - 1 = 3. With a vertical axis each column takes 5 cells, so child 6 is at row 6 % 5 =
// 1, column 6 / 5 = 1.
INSTANTIATE_TEST_SUITE_P(
    Layout, GridPlacement,
    ::testing::Values(
        GridCase{"row_by_row", Corner::UpperLeft, GridAxis::Horizontal, 6, 2, 1},
        GridCase{"last_cell", Corner::UpperLeft, GridAxis::Horizontal, 19, 3, 4},
        GridCase{"from_upper_right", Corner::UpperRight, GridAxis::Horizontal, 0, 3, 0},
        GridCase{"from_lower_left", Corner::LowerLeft, GridAxis::Horizontal, 1, 1, 4},
        GridCase{"from_lower_right", Corner::LowerRight, GridAxis::Horizontal, 5, 2, 3},
        GridCase{"column_by_column", Corner::UpperLeft, GridAxis::Vertical, 6, 1, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(GridLayout, WithoutAConstraintAsManyColumnsAsFitTheWidth) {
    TestEngine engine;
    // Three cells and two gaps take 320 of the 350; a fourth column would need 430.
    Element* container = Child(&engine->Canvas(), {350, 10}, "grid");
    auto* grid = container->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    // The height alone is fitted. The width must stay as given, since it determines the number of
    // columns.
    container->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 7; ++i) Child(container, {1, 1});
    engine.Frames(1);
    EXPECT_FLOAT_EQ(container->Height(), 3 * 50 + 2 * 5);  // 3 per row: 7 cells in 3 rows
    // Child 3 is the first of the second row: back at the left edge, and 50 + 5 = 55 down.
    EXPECT_FLOAT_EQ(FromTopLeft(*container->GetChild(3)).x, 0);
    EXPECT_FLOAT_EQ(FromTopLeft(*container->GetChild(3)).y, 55);
}

TEST(GridLayout, FixedRowCountSpreadsIntoColumns) {
    TestEngine engine;
    Element* container = Child(&engine->Canvas(), {10, 10}, "grid");
    auto* grid = container->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({40, 40});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount, 2);
    container->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                         ContentSizeFitter::FitMode::PreferredSize);
    // Five cells in two rows need 5 / 2 rounded up, 3 columns. No spacing is set, so the grid is 3
    // * 40 by 2 * 40.
    for (int i = 0; i < 5; ++i) Child(container, {1, 1});
    engine.Frames(1);
    EXPECT_EQ(container->GetRect().size(), (Vec2{120, 80}));
}

// ---- which children take part, and when ----

TEST(LayoutChildren, InactiveAndIgnoredChildrenAreLeftOut) {
    TestEngine engine;
    Element* box = Child(&engine->Canvas(), {500, 100}, "box");
    box->AddComponent<VerticalLayoutGroup>()->SetSpacing(10);
    box->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    Element* a = Child(box, {50, 20});
    Element* hidden = Child(box, {50, 300});
    Element* floating = Child(box, {50, 300});
    Element* b = Child(box, {50, 30});
    hidden->SetActive(false);
    floating->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // A position no layout would choose, so the check below can tell that the pass left the
    // element where it was put.
    floating->SetAnchoredPosition({7, 9});
    engine.Frames(1);
    // A child that is left out gives up its gap too: the two remaining children have one gap
    // between them, not three.
    EXPECT_FLOAT_EQ(box->Height(), 20 + 10 + 30);
    EXPECT_FLOAT_EQ(FromTopLeft(*a).y, 0);
    EXPECT_FLOAT_EQ(FromTopLeft(*b).y, 30);
    EXPECT_EQ(floating->AnchoredPosition(), (Vec2{7, 9}));

    hidden->SetActive(true);
    engine.Frames(1);
    EXPECT_FLOAT_EQ(box->Height(), 20 + 10 + 300 + 10 + 30);
    // The child returns at its old place among its siblings, pushing the last one down to 20 + 10
    // + 300 + 10 = 340.
    EXPECT_FLOAT_EQ(FromTopLeft(*b).y, 340);
}

TEST(LayoutPass, RunsEachFrameAndForceRebuildRunsAtOnce) {
    TestEngine engine;
    Element* box = Child(&engine->Canvas(), {400, 100}, "box");
    box->AddComponent<HorizontalLayoutGroup>();
    Element* first = Child(box, {100, 100});
    Element* second = Child(box, {100, 100});
    EXPECT_EQ(second->AnchoredPosition(), (Vec2{0, 0}));  // nothing happens before a pass
    LayoutRebuilder::ForceRebuild(box);
    EXPECT_FLOAT_EQ(FromTopLeft(*second).x, 100);
    // Resizing a child does not move its neighbour at once. The second child stays at 100 until
    // the next pass puts it at 150.
    first->SetSizeDelta({150, 100});
    EXPECT_FLOAT_EQ(FromTopLeft(*second).x, 100);
    engine.Frames(1);
    EXPECT_FLOAT_EQ(FromTopLeft(*second).x, 150);
    Element* third = Child(box, {10, 10});
    engine.Frames(1);
    // The new child is picked up without any explicit request and follows the others at 150 + 100
    // = 250.
    EXPECT_FLOAT_EQ(FromTopLeft(*third).x, 250);
}

TEST(LayoutPass, ASettledLayoutLeavesItsChildrenAloneUntilSomethingChanges) {
    TestEngine engine;
    Element* box = Child(&engine->Canvas(), {400, 100}, "box");
    box->AddComponent<HorizontalLayoutGroup>();
    Element* first = Child(box, {100, 100});
    Element* second = Child(box, {100, 100});
    Element* third = Child(box, {100, 100});
    engine.Frames(1);
    // Something else (an animation) moves a child: a still layout does not fight it.
    const Vec2 moved = second->AnchoredPosition() + Vec2{0, 30};
    // The offset is on y, the cross axis, so any placement by the group would visibly undo it.
    second->SetAnchoredPosition(moved);
    engine.Frames(3);
    EXPECT_EQ(second->AnchoredPosition(), moved);
    // Reordering, resizing, hiding and removing are seen.
    third->SetSiblingIndex(0);
    engine.Frames(1);
    EXPECT_FLOAT_EQ(FromTopLeft(*third).x, 0);
    // The reorder makes the group place its children again, which also wipes out the 30 units that
    // the second child was moved by.
    EXPECT_FLOAT_EQ(FromTopLeft(*second).y, 0);
    third->SetActive(false);
    engine.Frames(1);
    // With the third child hidden, the first one leads the row again.
    EXPECT_FLOAT_EQ(FromTopLeft(*first).x, 0);
    first->Destroy();
    engine.Frames(2);  // removed at the end of the first frame, laid out in the next
    EXPECT_FLOAT_EQ(FromTopLeft(*second).x, 0);
}

TEST(LayoutPass, ContentThatChangesItsWishesRelaysTheWholeTree) {
    FontTestEngine engine;
    Element* column = Child(&engine->Canvas(), {10, 10}, "column");
    // Column and row both control their children's sizes, so the label's preferred size has to
    // travel up through the row and the column to reach the fitter.
    column->AddComponent<VerticalLayoutGroup>()->SetChildControlSize(true, true);
    column->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                      ContentSizeFitter::FitMode::PreferredSize);
    Element* row = Child(column, {10, 10}, "row");
    row->AddComponent<HorizontalLayoutGroup>()->SetChildControlSize(true, true);
    Element* label = Child(row, {10, 10}, "label");
    Text* text = label->AddComponent<Text>();
    text->SetText("short");
    Element* spacer = Child(column, {10, 10}, "spacer");
    LayoutElement* wish = Wants(spacer, {-1, -1}, {50, 40});
    engine.Frames(1);
    // Kept as the baseline for the growth check after the text changes.
    const float shortWidth = column->Width();
    text->SetText("a good deal longer");
    engine.Frames(1);
    EXPECT_GT(column->Width(), shortWidth + 100);
    // The column is as wide as its widest child, now the label, since the spacer asks for just 50.
    EXPECT_FLOAT_EQ(column->Width(), text->PreferredWidth());
    wish->SetPreferredSize({50, 90});
    engine.Frames(1);
    // The heights add up with no gap, as the column sets no spacing. The new 90 replaces the
    // earlier 40.
    EXPECT_FLOAT_EQ(column->Height(), text->PreferredHeight() + 90);
}

TEST(LayoutPass, DeeperLayoutsSeeTheSizesGivenAbove) {
    TestEngine engine;
    Element* outer = Child(&engine->Canvas(), {600, 400}, "outer");
    auto* v = outer->AddComponent<VerticalLayoutGroup>();
    // The outer group controls and expands widths only, so the holder goes from 100 to 600 wide
    // and keeps its height.
    v->SetChildControlSize(true, false);
    v->SetChildForceExpand(true, false);
    Element* holder =
        Child(outer, {100, 100}, "holder");  // no group: what lies inside is its own root
    Element* inner = holder->CreateChild("inner");
    // Stretching ties this element's width to the holder's, so its group gets the right answer
    // only if it runs after the outer one.
    inner->StretchToParent();
    inner->AddComponent<HorizontalLayoutGroup>()->SetChildAlignment(TextAnchor::MiddleCenter);
    Element* item = Child(inner, {40, 40});
    engine.Frames(1);
    EXPECT_FLOAT_EQ(holder->Width(), 600);
    // (600 - 40) / 2 = 280. Laid out against the holder's first width of 100, the item would be at
    // 30.
    EXPECT_FLOAT_EQ(FromTopLeft(*item).x, 280);
}

TEST(LayoutPass, GroupsStopWorkingWhenDisabled) {
    TestEngine engine;
    Element* box = Child(&engine->Canvas(), {400, 100}, "box");
    auto* group = box->AddComponent<HorizontalLayoutGroup>();
    Child(box, {100, 100});
    Element* second = Child(box, {100, 100});
    // Disabled before the first pass, the group has not placed anything yet, so the children must
    // still be where they were created.
    group->SetEnabled(false);
    engine.Frames(1);
    EXPECT_EQ(second->AnchoredPosition(), (Vec2{0, 0}));
    // Enabling must by itself be enough to bring the layout about in the next frame.
    group->SetEnabled(true);
    engine.Frames(1);
    EXPECT_FLOAT_EQ(FromTopLeft(*second).x, 100);
}

// ---- text content ----

TEST(TextLayout, FitterSizesATextToItsPreferredSize) {
    FontTestEngine engine;
    Element* label = Child(&engine->Canvas(), {10, 10}, "label");
    Text* text = label->AddComponent<Text>();
    text->SetText("Fit me");
    // There is no layout group here: the fitter takes the preferred size straight from the Text on
    // the same element.
    label->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                     ContentSizeFitter::FitMode::PreferredSize);
    engine.Frames(1);
    // Shows that the label really grew from its initial 10, so the equalities below compare a
    // measured text.
    EXPECT_GT(label->Width(), 50);
    EXPECT_FLOAT_EQ(label->Width(), text->PreferredWidth());
    EXPECT_FLOAT_EQ(label->Height(), text->PreferredHeight());
}

TEST(TextLayout, WrappedTextHeightFollowsTheWidthItIsGiven) {
    FontTestEngine engine;
    Element* column = Child(&engine->Canvas(), {300, 1000}, "column");
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->SetChildControlSize(true, true);
    // Expansion across gives the label the column's full 300. Without it downwards, the spare part
    // of the 1000 units of height stays empty instead of stretching the children.
    v->SetChildForceExpand(true, false);
    Element* label = Child(column, {10, 10}, "label");
    Text* text = label->AddComponent<Text>();
    // With wrapping, the preferred height depends on the width, so the pass has to settle widths
    // before it asks for heights.
    text->SetWrapLines(true);
    text->SetText("a few words that cannot fit on one line of this column");
    Element* below = Child(column, {10, 10}, "below");
    Wants(below, {-1, 25}, {-1, 25});
    engine.Frames(1);
    EXPECT_FLOAT_EQ(label->Width(), 300);
    // More than two lines prove that the text wrapped at the column's width.
    EXPECT_GT(text->LineCount(), 2);
    EXPECT_FLOAT_EQ(label->Height(), text->PreferredHeight());
    // The next child starts right under the wrapped text, so the column used the wrapped height
    // and not that of a single line.
    EXPECT_FLOAT_EQ(FromTopLeft(*below).y, label->Height());
}

}  // namespace
