// SPDX-License-Identifier: GPL-3.0-or-later
// The menus over a real game controller: what the lists show for locked, playable, completed
// and empty categories and levels, a pack item set up again over the entries it holds, the
// play button, the background cross-fade, the top-bar fades and the hint-selection indicator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Preferences.h"
#include "ui/menus/ClickableListItem.h"
#include "ui/menus/MenuScene.h"

namespace {

using Lexora::CategoryItemUI;
using Lexora::ClickableListItem;
using Lexora::LevelItemUI;
using Lexora::PackItemUI;
using Lexora::ScreenController;
using Lexora::UIAnimation;
using Lexora::UIController;
using Lexora::Platform::AlphaGroup;
using Lexora::Platform::Color;
using Lexora::Platform::Element;
using Lexora::Testing::MenuScene;

/// What one category entry shows: its texts and which icon is on.
std::string Describe(CategoryItemUI* c) {
    // The first icon found on is the one named, in the order play, locked, completed.
    const char* icon = MenuScene::On(c->playIcon)        ? "play"
                       : MenuScene::On(c->lockedIcon)    ? "locked"
                       : MenuScene::On(c->completedIcon) ? "completed"
                                                         : "none";
    // A locked entry reads "birds | Levels 4 - 4 | locked | not clickable"; a clickable one ends
    // after the icon.
    return MenuScene::TextOf(c->categoryNameText) + " | " +
           MenuScene::TextOf(c->numberOfLevelsText) + " | " + icon +
           (c->UIButton()->Interactable() ? "" : " | not clickable");
}

// Flattens the menus into one list, a bracketed line for each pack followed by its categories.
// With the scene's catalogue the indices are 0 [meadow], 1 animals, 2 birds, 3 empty, 4 [forest],
// 5 trees, and the tests rely on them.
std::vector<std::string> DescribeAll(MenuScene& scene) {
    std::vector<std::string> out;
    for (PackItemUI* pack : scene.Packs()) {
        out.push_back("[" + MenuScene::TextOf(pack->displayNameText) + "]");
        for (CategoryItemUI* category : scene.Categories(pack)) out.push_back(Describe(category));
    }
    return out;
}

// True if at least one animation with the current-level id is playing on the item's element;
// having the animation is not enough, since the template gives one to every level item.
bool Pulsing(LevelItemUI* item) {
    for (UIAnimation* a :
         UIAnimation::GetAnimationsById(item->RectT(), Lexora::Testing::kCurrentLevelAnim))
        if (a->IsPlaying()) return true;
    return false;
}

// An element without an alpha group is drawn at full strength, hence 1 and not 0.
float AlphaOf(Element* e) {
    auto* group = e->GetComponent<AlphaGroup>();
    return group ? group->Alpha() : 1.f;
}

TEST(UIControllerTest, AFirstRunShowsLevelOneToPlayAndEveryOtherCategoryLocked) {
    MenuScene scene;
    EXPECT_EQ(MenuScene::TextOf(scene.ui->playButtonText), "Play Level 1");
    EXPECT_TRUE(MenuScene::On(scene.ui->playButton));
    EXPECT_EQ(MenuScene::TextOf(scene.ui->gamePointsText), "0");
    // Comparing the whole list also catches missing, extra or misordered entries. "empty" is the
    // exception to the test's name: with no level to wait for it shows the play icon and stays
    // clickable, though "birds" before it is locked. A single level is still written as a range,
    // "4 - 4".
    EXPECT_EQ(
        DescribeAll(scene),
        (std::vector<std::string>{"[meadow]", "animals | Levels 1 - 3 | play",
                                  "birds | Levels 4 - 4 | locked | not clickable",
                                  "empty | THERE ARE NO LEVELS IN THIS CATEGORY! | play",
                                  "[forest]", "trees | Levels 5 - 6 | locked | not clickable"}));
    // Pack items carry their pack's colour, each graphic keeping its own opacity.
    const auto packs = scene.Packs();
    // packs[1] is the forest pack. Its band was built white at half opacity, so the expected
    // colour takes its hue from the pack and its alpha from the template.
    auto* band = packs[1]->coloredGraphics.front().Get();
    EXPECT_EQ(band->GetColor(), Lexora::Testing::kForest.WithAlpha(0.5f));
    // The hint prices are the controller's.
    EXPECT_EQ(MenuScene::TextOf(scene.ui->coinsPerHintText), "10");
    // The first-run preference keys.
    auto& prefs = scene.Eng().Prefs();
    EXPECT_EQ(prefs.GetInt(UIController::kFirstLaunchKey), 1);
    EXPECT_EQ(prefs.GetInt(UIController::kPopupCountdownKey), 3);
}

TEST(UIControllerTest, ThePoolsLiveInNamedContainersUnderTheController) {
    MenuScene scene;
    Element* root = scene.ui->GetElement();
    for (const char* name : {UIController::kPackPoolContainer, UIController::kCategoryPoolContainer,
                             UIController::kLevelPoolContainer})
        EXPECT_NE(root->FindChild(name), nullptr) << name;
    // Rebuilding reuses the copies: two packs and four entries, however often.
    scene.ui->UpdateUI();
    // The constructor's frame built the lists once, so this is the third build. If items were not
    // handed back first, the pack pool would by now hold six copies instead of two.
    scene.ui->UpdateUI();
    // InstantiatedObjects lists every copy the pool has made, in use or idle, so its size shows
    // whether a rebuild made new ones.
    EXPECT_EQ(scene.ui->packItemUIPool->InstantiatedObjects().size(), 2u);
    EXPECT_EQ(scene.ui->categoryItemUIPool->InstantiatedObjects().size(), 4u);
}

TEST(UIControllerTest, APackItemSetUpAgainKeepsItsEntriesAndGivesBackWhatItNoLongerNeeds) {
    MenuScene scene;
    auto& packs = scene.Game().PackInfos();
    PackItemUI* card = scene.Packs()[0];
    // These pointers are kept to compare identity later: a pooled entry stays the same object
    // while its content changes.
    const auto entries = scene.Categories(card);
    ASSERT_EQ(entries.size(), 3u);
    // Shown as the one-category forest pack: the first entry is reused, two go back.
    card->Setup(packs[1], *scene.ui->categoryItemUIPool);
    // Comparing pointers, not texts, proves that the first entry stayed in place and was not
    // swapped for another copy from the pool.
    EXPECT_EQ(scene.Categories(card), std::vector<CategoryItemUI*>{entries[0]});
    EXPECT_EQ(Describe(entries[0]), "trees | Levels 5 - 6 | locked | not clickable");
    // Returned copies must be both switched off and moved under the pool's own element. If they
    // stayed under the card they would still take up places among its children.
    Element* idle = scene.ui->categoryItemUIPool->Parent();
    for (CategoryItemUI* entry : {entries[1], entries[2]}) {
        EXPECT_FALSE(entry->RectT()->ActiveSelf());
        EXPECT_EQ(entry->RectT()->Parent(), idle);
    }
    // Back to the meadow pack: three entries again, and a click names the meadow pack.
    card->Setup(packs[0], *scene.ui->categoryItemUIPool);
    EXPECT_EQ(DescribeAll(scene)[1], "animals | Levels 1 - 3 | play");
    EXPECT_EQ(scene.Categories(card).size(), 3u);
    // This entry last stood for "trees". If setting it up again left the old click handler in
    // place, the click would select the forest category.
    scene.Categories(card)[0]->OnButtonClicked();
    // Compares addresses, so the controller must point at the game's own category record and not
    // at a copy. That is also why packs is taken by reference.
    EXPECT_EQ(scene.ui->SelectedCategoryInfo(), &packs[0].categoryInfos[0]);
    // Handing the entries back empties the card.
    card->ReturnCategoryItems(*scene.ui->categoryItemUIPool);
    EXPECT_TRUE(scene.Categories(card).empty());
}

TEST(UIControllerTest, TheLevelListShowsTheChosenCategoryWithItsNextLevelMarked) {
    MenuScene scene;
    EXPECT_TRUE(scene.Levels().empty()) << "no category chosen yet";
    // The arguments are the pack and the index of the category within it, here "animals".
    scene.ui->OnCategorySelected(&scene.Game().PackInfos()[0], 0);
    EXPECT_EQ(scene.screens->CurrentScreenId(), "level");
    const auto levels = scene.Levels();
    ASSERT_EQ(levels.size(), 3u);
    // With nothing completed, level 1 is the next one: it alone shows its preview, accepts clicks
    // and pulses, while the other two show the lock. Index counts from 0 within the category,
    // whereas the label uses the game-wide number, so here they differ by one.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        LevelItemUI* item = levels[static_cast<std::size_t>(i)];
        EXPECT_EQ(MenuScene::TextOf(item->displayNameText), "Level " + std::to_string(i + 1));
        EXPECT_EQ(item->Index, i);
        EXPECT_EQ(MenuScene::On(item->lockedIndicator), i > 0);
        EXPECT_EQ(MenuScene::Must(item->levelPreview).GetElement()->ActiveSelf(), i == 0);
        EXPECT_EQ(item->UIButton()->Interactable(), i == 0);
        EXPECT_EQ(Pulsing(item), i == 0);
    }
    EXPECT_EQ(MenuScene::Must(levels[0]->levelPreview).GetText(), "ARTS");
    EXPECT_EQ(levels[0]->coloredGraphics.front().Get()->GetColor(), Lexora::Testing::kMeadow);
}

TEST(UIControllerTest, ThePreviewIsLaidOutByLetterCountOrByTheDesign) {
    // Finishing "animals" opens level 4, so both categories used here have an unlocked first level
    // with a visible preview.
    MenuScene scene(3);
    scene.ui->OnCategorySelected(&scene.Game().PackInfos()[0], 0);
    // Four letters: no setting, so the design's layout.
    LevelItemUI* four = scene.Levels().front();
    EXPECT_FLOAT_EQ(MenuScene::Must(four->levelPreview).radius, 50);
    EXPECT_EQ(MenuScene::Must(four->levelPreview).FontSize(), 30);
    EXPECT_FLOAT_EQ(MenuScene::Must(four->levelPreview).GetElement()->AnchoredPosition().y, 12);
    // The same pooled item now shows a three-letter level: the setting for three.
    scene.ui->OnCategorySelected(&scene.Game().PackInfos()[0], 1);
    LevelItemUI* three = scene.Levels().front();
    // The same object must come back from the pool, or the test would not show that a new layout
    // replaces the one left by the previous level.
    EXPECT_EQ(three, four);
    EXPECT_EQ(MenuScene::Must(three->levelPreview).GetText(), "LOW");
    EXPECT_FLOAT_EQ(MenuScene::Must(three->levelPreview).radius, 40);
    EXPECT_EQ(MenuScene::Must(three->levelPreview).FontSize(), 36);
    EXPECT_FLOAT_EQ(MenuScene::Must(three->levelPreview).GetElement()->AnchoredPosition().y, -5);
    // The design radius stays on record after the setting of 40 was applied, so the item can
    // return to it for a level without a setting of its own.
    EXPECT_FLOAT_EQ(three->DefaultRadius(), 50);
}

TEST(UIControllerTest, ACompletedCategoryShowsOnlyItsCheckAndStaysClickable) {
    MenuScene scene;
    scene.ui->OnCategorySelected(&scene.Game().PackInfos()[0], 0);
    // Let the next-level pulse run a while, then complete the category.
    scene.Seconds(0.3);
    // Guards the later check: unless the pulse has moved the width away from 1, finding 1 at the
    // end would not prove that stopping it resets the scale.
    ASSERT_NE(scene.Levels()[0]->RectT()->LocalScale().x, 1.f);
    // Level 3 is the last of "animals", so the category on show becomes complete and level 4 in
    // "birds" becomes the next to play.
    scene.Game().SetLastCompletedLevelNumber(3);
    scene.ui->UpdateUI();
    EXPECT_EQ(MenuScene::TextOf(scene.ui->playButtonText), "Play Level 4");
    EXPECT_EQ(DescribeAll(scene)[1], "animals | Levels 1 - 3 | completed");
    EXPECT_EQ(DescribeAll(scene)[2], "birds | Levels 4 - 4 | play");
    // Completed levels can be replayed, so they stay clickable without a lock. The width must be
    // back at exactly 1, not frozen where the pulse stopped.
    for (LevelItemUI* item : scene.Levels()) {
        EXPECT_FALSE(Pulsing(item));
        EXPECT_FLOAT_EQ(item->RectT()->LocalScale().x, 1);
        EXPECT_TRUE(item->UIButton()->Interactable());
        EXPECT_FALSE(MenuScene::On(item->lockedIndicator));
    }
}

TEST(UIControllerTest, AfterTheWholeGameThePlayButtonIsHiddenAndItsLabelKept) {
    MenuScene scene(5);
    EXPECT_EQ(MenuScene::TextOf(scene.ui->playButtonText), "Play Level 6");
    // Level 6 is the last in the catalogue, so there is no next level to name and the label keeps
    // its earlier text.
    scene.Game().SetLastCompletedLevelNumber(6);
    scene.ui->UpdateUI();
    EXPECT_EQ(MenuScene::TextOf(scene.ui->playButtonText), "Play Level 6");
    // Goes to another screen and back, so that the button is checked after the main screen has
    // been shown again.
    scene.screens->Show("pack");
    scene.screens->Home();
    EXPECT_FALSE(MenuScene::On(scene.ui->playButton));
    EXPECT_EQ(DescribeAll(scene)[5], "trees | Levels 5 - 6 | completed");
}

TEST(UIControllerTest, ChoosingAnotherPacksCategoryCrossFadesTheBackgroundButTheSamePackDoesNot) {
    MenuScene scene;
    // The image shows the main screen's picture by design: nothing to fade to at start-up.
    EXPECT_EQ(scene.ui->BackgroundCopy(), nullptr);
    // The first change makes the copy over the image.
    scene.ui->OnCategorySelected(&scene.Game().PackInfos()[0], 0);
    Lexora::Platform::Image* copy = scene.ui->BackgroundCopy();
    ASSERT_NE(copy, nullptr);
    // As a child of the image, the copy is drawn over it and can fade in while the old picture
    // stays visible beneath.
    EXPECT_EQ(copy->GetElement()->Parent(), scene.ui->backgroundImage.Get()->GetElement());
    EXPECT_EQ(copy->GetSprite(), scene.meadowBackground);
    // At the start of a fade the image holds the old picture and the copy holds the new one at
    // alpha 0, so nothing changes on screen yet.
    EXPECT_EQ(MenuScene::Must(scene.ui->backgroundImage).GetSprite(), scene.mainBackground);
    EXPECT_FLOAT_EQ(copy->GetColor().a, 0);
    // Samples the fade twice: after 0.2 s it must be under way but unfinished, after 0.4 s it must
    // have ended at opaque white, which leaves the picture untinted.
    scene.Seconds(0.2);
    EXPECT_GT(copy->GetColor().a, 0.2f);
    EXPECT_LT(copy->GetColor().a, 1);
    scene.Seconds(0.2);
    EXPECT_EQ(copy->GetColor(), Color::White());

    scene.ui->OnCategorySelected(&scene.Game().PackInfos()[0], 1);
    EXPECT_EQ(copy->GetColor(), Color::White()) << "the same pack's picture does not fade";
    EXPECT_EQ(MenuScene::Must(scene.ui->backgroundImage).GetSprite(), scene.mainBackground);

    // The roles move on by one: the meadow picture goes down from the copy to the image, and the
    // copy starts again from alpha 0 with the forest. Without that handover the main picture would
    // flash through.
    scene.ui->OnCategorySelected(&scene.Game().PackInfos()[1], 0);
    EXPECT_EQ(copy->GetSprite(), scene.forestBackground);
    EXPECT_EQ(MenuScene::Must(scene.ui->backgroundImage).GetSprite(), scene.meadowBackground);
    EXPECT_FLOAT_EQ(copy->GetColor().a, 0);
}

TEST(UIControllerTest, TheTopBarAndItsTextsFadeAsScreensChange) {
    MenuScene scene;
    Element* pack = MenuScene::Must(scene.ui->topBarPackText).GetElement();
    Element* level = MenuScene::Must(scene.ui->topBarLevelText).GetElement();
    scene.screens->Show("pack");
    // Read before any frame has run, so the fade has begun but not moved.
    EXPECT_FLOAT_EQ(AlphaOf(scene.topBar), 0);
    EXPECT_FALSE(scene.cheat->ActiveSelf());
    scene.Frames(6);
    // Ease-out: well past the linear share after a third of the time.
    EXPECT_GT(AlphaOf(scene.topBar), 0.6f);
    scene.Seconds(0.3);
    EXPECT_FLOAT_EQ(AlphaOf(scene.topBar), 1);

    scene.ui->OnCategorySelected(&scene.Game().PackInfos()[1], 0);
    EXPECT_EQ(MenuScene::TextOf(scene.ui->topBarPackText), "forest");
    EXPECT_EQ(MenuScene::TextOf(scene.ui->topBarCategoryText), "trees");
    // Selecting the category sets the texts at once, while their fade still stands at 0 until
    // frames pass.
    EXPECT_FLOAT_EQ(AlphaOf(pack), 0);
    scene.Seconds(0.4);
    EXPECT_FLOAT_EQ(AlphaOf(pack), 1);

    // Completing level 4 unlocks level 5, the first of "trees". The category was opened by a
    // direct call, which does not depend on its entry being clickable, but the tap below needs an
    // unlocked level.
    scene.Game().SetLastCompletedLevelNumber(4);
    scene.ui->UpdateUI();
    Element* first = scene.Levels()[0]->RectT();
    // Moves the item clear of the other elements, so that the tap lands on it.
    first->SetAnchoredPosition({0, -500});
    scene.Tap(first);
    EXPECT_EQ(scene.screens->CurrentScreenId(), "game");
    EXPECT_EQ(scene.Game().CurrentActiveLevel()->levelData->GameLevelNumber, 5);
    EXPECT_EQ(MenuScene::TextOf(scene.ui->topBarLevelText), "Level 5");
    // Tap has already run one frame of the fade, so the alpha may be above 0; it just has to be
    // well short of full.
    EXPECT_LT(AlphaOf(level), 0.5f);
    scene.Seconds(0.4);
    EXPECT_FLOAT_EQ(AlphaOf(level), 1);
    // On the game screen the level text takes over and the pack text must have faded out.
    EXPECT_FLOAT_EQ(AlphaOf(pack), 0);

    scene.screens->Home();
    scene.Seconds(0.4);
    EXPECT_FLOAT_EQ(AlphaOf(scene.topBar), 0);
    EXPECT_FLOAT_EQ(AlphaOf(level), 0);
}

TEST(UIControllerTest, ANewLevelIsFollowedWithoutAScreenSwitch) {
    MenuScene scene;
    // Starts a level directly, with no category chosen and no screen shown. The notification alone
    // must then update the level text, selected category, background and level list, which holds
    // levels 5 and 6.
    scene.Game().StartLevel(5);
    scene.ui->OnNewLevelStarted();
    EXPECT_EQ(MenuScene::TextOf(scene.ui->topBarLevelText), "Level 5");
    EXPECT_EQ(scene.ui->SelectedCategoryInfo()->displayName, "trees");
    EXPECT_EQ(scene.ui->BackgroundCopy()->GetSprite(), scene.forestBackground);
    ASSERT_EQ(scene.Levels().size(), 2u);
}

TEST(UIControllerTest, TheMainScreensPlayButtonStartsTheNextLevel) {
    // With two levels completed, the next one is 3.
    MenuScene scene(2);
    scene.ui->OnMainScreenPlayClicked();
    EXPECT_EQ(scene.Game().CurrentActiveLevel()->levelData->GameLevelNumber, 3);
    EXPECT_EQ(scene.screens->CurrentScreenId(), "game");
}

TEST(UIControllerTest, ACategoryEntryClickedOpensItsLevels) {
    // Level 3 must be completed, since "birds" holds level 4 and would otherwise be locked and
    // ignore the tap.
    MenuScene scene(3);
    scene.screens->Show("pack");
    scene.Frames(1);
    CategoryItemUI* birds = scene.Categories(scene.Packs()[0])[1];
    birds->RectT()->SetAnchoredPosition({0, -500});
    scene.Tap(birds->RectT());
    EXPECT_EQ(scene.screens->CurrentScreenId(), "level");
    EXPECT_EQ(scene.ui->SelectedCategoryInfo()->displayName, "birds");
    EXPECT_EQ(scene.Levels().size(), 1u);
}

TEST(UIControllerTest, TheHintIndicatorFollowsTheChoiceOfACell) {
    MenuScene scene;
    scene.Game().StartLevel(1);
    // Setting the state in the game and refreshing the indicator are separate steps here; the test
    // makes both calls itself, once for each direction. The expected colours are the active and
    // normal ones given in the MenuScene constructor.
    scene.Game().SetPlayerSelectingHint(true);
    scene.ui->UpdatePlayerSelectingHint();
    EXPECT_EQ(MenuScene::Must(scene.ui->hintSelectIcon).GetColor(), Color::Hex(0xFFCC00));
    EXPECT_TRUE(MenuScene::On(scene.ui->hintSelectOverlay));
    scene.Game().SetPlayerSelectingHint(false);
    scene.ui->UpdatePlayerSelectingHint();
    EXPECT_EQ(MenuScene::Must(scene.ui->hintSelectIcon).GetColor(), Color::White());
    EXPECT_FALSE(MenuScene::On(scene.ui->hintSelectOverlay));
}

TEST(ClickableListItemTest, WithoutAButtonOrAReceiverItLogsAndStaysSilent) {
    MenuScene scene;
    // No button is added, and the item must report this by itself during its first frame, without
    // a click.
    Element* bare = scene.Eng().Canvas().CreateChild("bare_item");
    bare->AddComponent<ClickableListItem>();
    scene.Frames(1);
    EXPECT_TRUE(scene.Eng().GetLog().Contains(
        "[ClickableListItem] The object bare_item has no Button component"));

    Element* unwired = Lexora::Testing::ClickableRoot(scene.Eng().Canvas(), "unwired_item");
    unwired->AddComponent<ClickableListItem>();
    // The frame lets the item start up and attach to its button before the tap. The missing
    // receiver is reported at the click, unlike the missing button above.
    scene.Frames(1);
    scene.Tap(unwired);
    EXPECT_TRUE(scene.Eng().GetLog().Contains(
        "[ClickableListItem] OnListItemClicked has not been set on object unwired_item"));
}

}  // namespace
