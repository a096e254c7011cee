// SPDX-License-Identifier: GPL-3.0-or-later
// The pack list of the real scene over generated catalogues of up to 2,000 packs: the scene
// holds as many elements for 2,000 packs as for 20, scrolling through keeps the cards to what
// the viewport shows, the last pack's rows at the very end are right and open their levels,
// a refresh after a finished level marks the cards on screen in place, and every card is as
// tall as its own layout asks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/SceneNames.h"
#include "content/CatalogueFile.h"
#include "game/GameController.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/LayoutSource.h"
#include "platform/RecyclingList.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessApp.h"
#include "ui/menus/CategoryItemUI.h"
#include "ui/menus/LevelItemUI.h"
#include "ui/menus/PackItemUI.h"
#include "ui/menus/UIController.h"
#include "ui/screens/ScreenController.h"

namespace {

using Lexora::CategoryItemUI;
using Lexora::LevelItemUI;
using Lexora::PackItemUI;
using Lexora::ScreenController;
using Lexora::UIController;
using Lexora::Platform::Element;
using Lexora::Platform::RecyclingList;
using Lexora::Platform::ScrollView;
using Lexora::Platform::Vec2;
using Lexora::Platform::Headless::HeadlessApp;
using Lexora::Platform::Headless::HeadlessOptions;
namespace Names = Lexora::GameSceneNames;

std::string LevelText(int n) {
    return R"({"id":"pack-list-)" + std::to_string(n) +
           R"(","type":1,"letters":"CAT","words":[{"word":"CAT"},{"word":"ACT"}]})";
}

/// Packs named "Pack 1" ... with the given numbers of categories in turn, one level each;
/// the last pack ends with a category without levels.
Lexora::CatalogueFile Catalogue(int packs, const std::vector<int>& categoryCounts) {
    Lexora::CatalogueFile file;
    file.settings.wordFile = "words/extra_words.txt";
    int level = 0;
    for (int p = 0; p < packs; ++p) {
        Lexora::PackInfo pack{
            "Pack " + std::to_string(p + 1), Lexora::Platform::Color{0.3f, 0.6f, 0.4f, 1}, "", {}};
        const int categories = categoryCounts[static_cast<std::size_t>(p) % categoryCounts.size()];
        for (int c = 0; c < categories; ++c) {
            Lexora::CategoryInfo category;
            category.displayName =
                "Category " + std::to_string(p + 1) + "." + std::to_string(c + 1);
            category.coinsAwarded = 10;
            category.levelFiles.push_back(
                {"levels/" + std::to_string(level) + ".json", LevelText(level)});
            ++level;
            pack.categoryInfos.push_back(std::move(category));
        }
        if (p == packs - 1) {
            Lexora::CategoryInfo empty;
            empty.displayName = "Empty";
            pack.categoryInfos.push_back(std::move(empty));
        }
        file.packInfos.push_back(std::move(pack));
    }
    return file;
}

int CountElements(const Element& e) {
    int n = 1;
    for (const auto& child : e.Children()) n += CountElements(*child);
    return n;
}

struct PackListScene {
    std::unique_ptr<HeadlessApp> app;
    UIController* ui = nullptr;
    Element* viewport = nullptr;
    ScrollView* scroll = nullptr;
    RecyclingList* list = nullptr;
    int levels = 0;

    explicit PackListScene(int packs, std::vector<int> categoryCounts = {2, 1, 3},
                           int lastCompleted = 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        HeadlessOptions options;
        options.assetsDir = LEXORA_ASSETS_DIR;
        app = std::make_unique<HeadlessApp>(options);
        std::ofstream(app->DataDir() + "/save.json")
            << R"({"save":{"version":2,"levels":[],"coins":500,"game_points":0,)"
            << R"("num_levels_till_ad_shown":3,"last_completed_level_number":)" << lastCompleted
            << "}}";
        Lexora::GameSceneOptions scene;
        scene.catalogue = Catalogue(packs, categoryCounts);
        for (const auto& pack : scene.catalogue->packInfos)
            for (const auto& category : pack.categoryInfos)
                levels += static_cast<int>(category.levelFiles.size());
        Lexora::BuildGameScene(app->GetEngine().Canvas(), std::move(scene));
        app->Step(2);
        ui = UIController::Instance();
        viewport = app->GetEngine().Canvas().FindInSubtree(Names::kPackList);
        scroll = viewport->GetComponent<ScrollView>();
        list = viewport->GetComponent<RecyclingList>();
        ScreenController::Instance()->Show(ScreenController::PackScreenId);
        app->Step(40);
    }

    Element& Content() const { return *scroll->content.Get(); }
    /// The cards in use, top to bottom.
    std::vector<PackItemUI*> Cards() const {
        std::vector<PackItemUI*> out;
        for (const auto& child : Content().Children())
            if (child->ActiveSelf())
                if (auto* card = child->GetComponent<PackItemUI>()) out.push_back(card);
        return out;
    }
    PackItemUI* Card(const std::string& name) const {
        for (PackItemUI* card : Cards())
            if (card->displayNameText.Get()->GetText() == name) return card;
        return nullptr;
    }
    static std::vector<CategoryItemUI*> Rows(const PackItemUI& card) {
        std::vector<CategoryItemUI*> out;
        for (const auto& child : card.categoryListContainer.Get()->Children())
            if (child->ActiveSelf()) out.push_back(child->GetComponent<CategoryItemUI>());
        return out;
    }
    /// A row as the player reads it: name, level range, mark, clickable or not.
    static std::string Describe(CategoryItemUI* row) {
        const auto on = [](const auto& ref) { return ref.Get() && ref.Get()->ActiveSelf(); };
        const char* mark = on(row->playIcon)        ? "play"
                           : on(row->lockedIcon)    ? "locked"
                           : on(row->completedIcon) ? "completed"
                                                    : "none";
        return row->categoryNameText.Get()->GetText() + " | " +
               row->numberOfLevelsText.Get()->GetText() + " | " + mark +
               (row->UIButton()->Interactable() ? "" : " | not clickable");
    }
    std::vector<std::string> DescribeCard(const std::string& name) const {
        std::vector<std::string> out;
        if (PackItemUI* card = Card(name))
            for (CategoryItemUI* row : Rows(*card)) out.push_back(Describe(row));
        return out;
    }
    /// Whether the element's middle lies inside the viewport on screen.
    bool OnScreen(const Element& e) const {
        const Vec2 at = e.Position().XY();
        const Vec2 local = viewport->WorldToLocal(at);
        const auto r = viewport->GetRect();
        return local.x > r.xMin() && local.x < r.xMax() && local.y > r.yMin() && local.y < r.yMax();
    }
    void Tap(const Element& e) {
        const Vec2 at = e.Position().XY();
        app->GetEngine().PointerDown(0, at);
        app->GetEngine().PointerUp(0, at);
        app->Step(40);
    }
};

TEST(PackListTest, TwoThousandPacksTakeNoMoreElementsThanTwentyAndScrollingKeepsItSo) {
    PackListScene small(20);
    PackListScene large(2000);
    ASSERT_EQ(large.list->ItemCount(), 2000);
    // The scroll range is the whole list's from the start.
    const float view = large.viewport->GetRect().height;
    EXPECT_FLOAT_EQ(large.scroll->MaxScrollOffset().y, large.list->ContentHeight() - view);
    EXPECT_EQ(CountElements(large.Content()), CountElements(small.Content()));
    // Nothing else in the scene grows with the catalogue either.
    EXPECT_EQ(CountElements(large.app->GetEngine().Canvas()),
              CountElements(small.app->GetEngine().Canvas()));

    // Down the whole list a viewport at a time: the pools never hold more cards than fit
    // into the viewport and its margins (the shortest card holds one row).
    const float shortest = large.list->ItemHeight(1) + large.list->spacing;
    const auto most = static_cast<std::size_t>((view + 2 * large.list->margin) / shortest) + 2;
    for (float offset = 0; offset < large.scroll->MaxScrollOffset().y + view; offset += view) {
        large.scroll->SetScrollOffset({0, offset});
        large.app->Step(1);
        ASSERT_LE(large.Cards().size(), most) << offset;
    }
    EXPECT_LE(large.ui->packItemUIPool->InstantiatedObjects().size(), most);
    EXPECT_LE(large.ui->categoryItemUIPool->InstantiatedObjects().size(), 3 * most + 1);
}

TEST(PackListTest, AtTheEndTheLastPacksRowsShowTheirProgressAndOpenTheirLevels) {
    // Packs of one and two categories in turn; everything done but the very last level.
    PackListScene scene(2000, {1, 2}, /*lastCompleted=*/2999);
    ASSERT_EQ(scene.levels, 3000);
    scene.scroll->SetScrollOffset({0, 1e9f});
    // A real wheel step at the end stays there.
    scene.app->GetEngine().Scroll(scene.viewport->Position().XY(), {0, -2});
    scene.app->Step(2);
    EXPECT_FLOAT_EQ(scene.scroll->ScrollOffset().y, scene.scroll->MaxScrollOffset().y);

    EXPECT_EQ(scene.DescribeCard("Pack 2000"),
              (std::vector<std::string>{"Category 2000.1 | Levels 2999 - 2999 | completed",
                                        "Category 2000.2 | Levels 3000 - 3000 | play",
                                        "Empty | THERE ARE NO LEVELS IN THIS CATEGORY! | play"}));
    EXPECT_EQ(scene.DescribeCard("Pack 1999"),
              (std::vector<std::string>{"Category 1999.1 | Levels 2998 - 2998 | completed"}));
    // The last card ends the padding above the content's bottom, on screen.
    const Element& last = *scene.Card("Pack 2000")->RectT();
    const float bottomGap =
        (last.LocalToWorld({0, last.GetRect().yMin()}).y -
         scene.viewport->LocalToWorld({0, scene.viewport->GetRect().yMin()}).y) /
        last.LossyScale().y;
    EXPECT_NEAR(bottomGap, scene.list->paddingBottom, 0.01f);

    CategoryItemUI* playable = PackListScene::Rows(*scene.Card("Pack 2000"))[1];
    ASSERT_TRUE(scene.OnScreen(*playable->RectT()));
    scene.Tap(*playable->RectT());
    EXPECT_EQ(ScreenController::Instance()->CurrentScreenId(), "level");
    EXPECT_EQ(scene.ui->SelectedCategoryInfo()->displayName, "Category 2000.2");
    std::vector<LevelItemUI*> tiles;
    scene.ui->levelListContainer.Get()->GetComponentsInChildren(tiles);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->displayNameText.Get()->GetText(), "Level 3000");
}

TEST(PackListTest, AFinishedLevelMarksTheCardsOnScreenInPlaceAndKeepsTheScroll) {
    PackListScene scene(50);
    scene.scroll->SetScrollOffset({0, 200});
    scene.app->Step(1);
    PackItemUI* first = scene.Card("Pack 1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(scene.DescribeCard("Pack 1"),
              (std::vector<std::string>{"Category 1.1 | Levels 1 - 1 | play",
                                        "Category 1.2 | Levels 2 - 2 | locked | not clickable"}));
    const std::vector<CategoryItemUI*> rows = PackListScene::Rows(*first);

    auto& game = *Lexora::GameController::Instance();
    game.SetLastCompletedLevelNumber(1);
    game.StartLevel(2);  // the next level starts: the menus refresh
    scene.app->Step(1);
    EXPECT_EQ(scene.Card("Pack 1"), first);
    EXPECT_EQ(PackListScene::Rows(*first), rows);
    EXPECT_EQ(scene.DescribeCard("Pack 1"),
              (std::vector<std::string>{"Category 1.1 | Levels 1 - 1 | completed",
                                        "Category 1.2 | Levels 2 - 2 | play"}));
    EXPECT_FLOAT_EQ(scene.scroll->ScrollOffset().y, 200);
}

TEST(PackListTest, EveryCardIsAsTallAsItsOwnLayoutAsks) {
    PackListScene scene(8, {0, 1, 4, 10});
    for (float offset : {0.f, 1e9f}) {
        scene.scroll->SetScrollOffset({0, offset});
        scene.app->Step(2);
        for (PackItemUI* card : scene.Cards()) {
            const Element& e = *card->RectT();
            SCOPED_TRACE(card->displayNameText.Get()->GetText());
            EXPECT_EQ(e.GetRect().height, Lexora::Platform::LayoutUtility::PreferredSize(e, 1));
        }
    }
    EXPECT_EQ(scene.Cards().back()->displayNameText.Get()->GetText(), "Pack 8");
}

}  // namespace
