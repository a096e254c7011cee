// SPDX-License-Identifier: GPL-3.0-or-later
// The screens in windows of every shape: a wide window puts the board beside the wheel and
// switches back and forth live as the window changes shape, and no text is drawn smaller
// than 12 pixels, down to the smallest window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/SceneNames.h"
#include "app/look/LookScenes.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Text.h"
#include "playfield/WordBoardList.h"

namespace Lexora {
namespace {

using Platform::Element;
using Platform::Rect;
using Platform::Vec2;
namespace Names = GameSceneNames;

/// The element's box on the screen, in pixels.
Rect OnScreen(const Element& e) {
    const Rect r = e.GetRect();
    const Vec2 a = e.LocalToWorld({r.xMin(), r.yMin()}), b = e.LocalToWorld({r.xMax(), r.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Element& Find(Platform::Headless::HeadlessApp& app, const char* name) {
    Element* e = app.GetEngine().Canvas().FindInSubtree(name);
    if (!e) throw std::runtime_error(std::string("no element ") + name);
    return *e;
}

/// The board's tiles and the wheel's disc, where they are drawn.
struct PlayField {
    Rect board, wheel;
};
PlayField Measure(Platform::Headless::HeadlessApp& app) {
    return {OnScreen(Find(app, Names::kBoard)), OnScreen(Find(app, Names::kWheelDisc))};
}

TEST(WindowShapesTest, AWideWindowPutsTheBoardBesideTheWheelAndATallOneAboveIt) {
    struct Case {
        Vec2 size;
        bool wide;
    };
    for (const Case c : {Case{{1920, 1080}, true}, Case{{1280, 720}, true},
                         Case{{1080, 1920}, false}, Case{{360, 640}, false}}) {
        SCOPED_TRACE(std::to_string(int(c.size.x)) + "x" + std::to_string(int(c.size.y)));
        auto app = Testing::OpenLook(0, {"game", "", 193}, c.size);
        const PlayField field = Measure(*app);
        if (c.wide) {
            EXPECT_LE(field.board.xMax(), field.wheel.xMin());
            // The board has the window's height, not the strip above the wheel.
            EXPECT_GT(field.board.height, 0.7f * c.size.y);
            EXPECT_GT(field.board.width, 0.4f * c.size.x);
        } else {
            EXPECT_LE(field.wheel.yMax(), field.board.yMin() + 1);
            EXPECT_GT(field.board.width, 0.85f * c.size.x);
        }
    }
}

TEST(WindowShapesTest, TheLayoutFollowsTheWindowAsItChangesShape) {
    auto app = Testing::OpenLook(0, {"game", "", 193}, {1080, 1920});
    const PlayField tall = Measure(*app);
    app->Resize({1920, 1080});
    app->Step(3);
    const PlayField wide = Measure(*app);
    EXPECT_LE(wide.board.xMax(), wide.wheel.xMin());
    // Larger on screen than the tall window's parts scaled into the same height.
    EXPECT_GT(wide.wheel.height, tall.wheel.height * 1080 / 1920 * 1.3f);
    app->Resize({1080, 1920});
    app->Step(3);
    const PlayField back = Measure(*app);
    EXPECT_NEAR(back.board.yMin(), tall.board.yMin(), 1);
    EXPECT_NEAR(back.wheel.xMin(), tall.wheel.xMin(), 1);
}

// The pack cards lay their categories in two columns in a wide window, one in a tall one,
// and follow a resize; the recycled list's heights follow with them.
TEST(WindowShapesTest, PackCardsTakeTwoColumnsOfCategoriesInAWideWindow) {
    auto app = Testing::OpenLook(0, {"pack", "", 25}, {1080, 1920});
    const auto rowsTop = [&] {
        Element& card = Find(*app, Names::kPackItem);
        Element* categories = card.FindChild("categories");
        std::vector<float> tops;
        for (std::size_t i = 0; i < categories->ChildCount(); ++i)
            if (Element* row = categories->GetChild(i); row->ActiveSelf())
                tops.push_back(OnScreen(*row).yMax());
        return tops;
    };
    std::vector<float> tall = rowsTop();
    ASSERT_EQ(tall.size(), 4u);
    EXPECT_GT(tall[0], tall[1] + 1);  // one above the other
    app->Resize({1920, 1080});
    app->Step(3);
    std::vector<float> wide = rowsTop();
    ASSERT_EQ(wide.size(), 4u);
    EXPECT_NEAR(wide[0], wide[1], 1);  // side by side
    EXPECT_GT(wide[1], wide[2] + 1);
    app->Resize({1080, 1920});
    app->Step(3);
    tall = rowsTop();
    EXPECT_GT(tall[0], tall[1] + 1);
}

TEST(WindowShapesTest, AListLevelTakesTheColumnsThatMakeItsTilesLargest) {
    // A long list in a tall room stacks in one column; in a wide one it spreads.
    const std::vector<int> thirteen{6, 6, 6, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9};
    struct Case {
        std::vector<int> lengths;
        Vec2 room;
        int columns;
    };
    for (const Case& c : {Case{thirteen, {1240, 1130}, 1}, Case{thirteen, {3000, 600}, 3},
                          Case{{3, 3, 4}, {1000, 800}, 1}, Case{{}, {1000, 800}, 1},
                          Case{{5, 5, 5, 5, 5, 5}, {2000, 300}, 3}}) {
        EXPECT_EQ(WordBoardList::BestColumnCount(c.lengths, c.room, 96, 6, 14, 48, 3), c.columns)
            << c.lengths.size() << " words in " << c.room.x << "x" << c.room.y;
    }
}

/// Every text shown, with the height of its letters on the screen.
std::vector<std::pair<std::string, float>> ShownTexts(Platform::Headless::HeadlessApp& app) {
    std::vector<std::pair<std::string, float>> texts;
    app.GetEngine().ForEachGraphicInDrawOrder([&](Platform::Graphic& g) {
        auto* t = dynamic_cast<Platform::Text*>(&g);
        if (!t || t->GetText().empty() || t->GetColor().a <= 0.01f) return;
        if (Platform::Engine::GroupAlpha(t->GetElement()) <= 0.01f) return;
        const Element* e = t->GetElement();
        const float scale = (e->LocalToWorld({0, 1}) - e->LocalToWorld({0, 0})).Length();
        texts.emplace_back(t->GetText(), static_cast<float>(t->ResolvedFontSize()) * scale);
    });
    return texts;
}

TEST(WindowShapesTest, NoTextIsSmallerThanTwelvePixelsInAnyWindow) {
    const Testing::LookShot shots[] = {{"main", "", 25},
                                       {"pack", "", 25},
                                       {"level", "", 25},
                                       {"game", "", 193},
                                       {"game", "", 2040},
                                       {"settings", "", 25},
                                       {"game", "level_complete", 25},
                                       {"main", "statistics", 25},
                                       {"game", "extra_words", 2040},
                                       {"game", "not_enough_coins", 25}};
    for (const Vec2 size : {Vec2{360, 640}, Vec2{1280, 720}}) {
        for (const Testing::LookShot& shot : shots) {
            SCOPED_TRACE(Testing::Describe(shot) + " at " + std::to_string(int(size.x)) + "x" +
                         std::to_string(int(size.y)));
            auto app = Testing::OpenLook(0, shot, size);
            const auto texts = ShownTexts(*app);
            EXPECT_FALSE(texts.empty());
            for (const auto& [text, pixels] : texts)
                EXPECT_GE(pixels, 11.9f) << "\"" << text << "\"";
        }
    }
}

}  // namespace
}  // namespace Lexora
