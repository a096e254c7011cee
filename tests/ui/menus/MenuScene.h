// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menus on a headless canvas over a real game controller (with recording stand-ins for
// its other neighbours): the four screens switching instantly, the screen controller, and a
// UIController with small item templates, containers, a background and a top bar.
//
// The catalogue: pack "meadow" (green) with "animals" (levels 1-3, four letters each) and
// "birds" (level 4, three letters) and "empty" (no levels); pack "forest" with "trees"
// (levels 5-6).

#include <cstdlib>
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "game/GameScene.h"
#include "platform/AlphaGroup.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "playfield/LevelPreviewText.h"
#include "ui/TestGraphic.h"
#include "ui/UIAnimation.h"
#include "ui/menus/CategoryItemUI.h"
#include "ui/menus/LevelItemUI.h"
#include "ui/menus/PackItemUI.h"
#include "ui/menus/UIController.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenController.h"

namespace Lexora::Testing {

// Tests compare graphics with these two colours. They differ so that a match also tells which pack
// an item was set up for.
inline constexpr Platform::Color kMeadow{0.2f, 0.7f, 0.3f, 1};
inline constexpr Platform::Color kForest{0.1f, 0.3f, 0.2f, 1};
// BuildLevel gives this id both to the level item, as the animation to run, and to the UIAnimation
// itself, and the tests look the pulse up by it. All three must agree, or the pulse is not found.
inline constexpr const char* kCurrentLevelAnim = "current_level";

// Level numbers are not written here: they follow from the order of the lists, running on across
// categories and packs. Three levels in "animals", one in "birds", none in "empty" and two in
// "trees" give 1-3, 4, nothing and 5-6. Adding or moving a level shifts the later numbers, which
// the tests spell out as literals such as "Levels 5 - 6".
inline CatalogueFile MenuCatalogue() {
    CatalogueBuilder b;
    b.Pack("meadow", kMeadow)
        .Category("animals", 25,
                  {ListLevelText("arts", "ARTS", {"ART", "RAT"}), CatToGrid(),
                   ListLevelText("to-act-cat", "CATO", {"CAT", "ACT"})})
        .Category("birds", 10, {ListLevelText("owl", "LOW", {"OWL", "LOW"})})
        .Category("empty", 5, {});
    b.Pack("forest", kForest)
        .Category("trees", 0,
                  {ListLevelText("oak", "KOA", {"OAK"}), ListLevelText("elm", "MLE", {"ELM"})});
    return b.file;
}

// Labels are taken out of pointer hit testing, so that a press on one reaches the graphic of the
// button it lies on.
inline Platform::Text* AddText(Platform::Element& parent, const char* name) {
    auto* text = parent.CreateChild(name)->AddComponent<Platform::Text>();
    text->SetRaycastTarget(false);
    return text;
}

// The graphic gives the pointer something to hit and the size sets how large that area is; without
// them Tap would have nothing to press. The tests also use it to make a clickable object that has
// no list item wired to it.
inline Platform::Element* ClickableRoot(Platform::Element& parent, const char* name) {
    Platform::Element* root = parent.CreateChild(name);
    root->SetSizeDelta({300, 100});
    root->AddComponent<TestGraphic>();
    root->AddComponent<Platform::Button>();
    return root;
}

// Serves as the category template: it makes one entry under the given parent and returns its root.
// All three icons are present, so that setting the entry up decides which one shows. The tinted
// graphic is the same one that receives the clicks.
inline Platform::Element* BuildCategory(Platform::Element& parent) {
    Platform::Element* root = ClickableRoot(parent, "category");
    auto* item = root->AddComponent<CategoryItemUI>();
    item->categoryNameText = AddText(*root, "name");
    item->numberOfLevelsText = AddText(*root, "levels");
    item->playIcon = root->CreateChild("play");
    item->lockedIcon = root->CreateChild("locked");
    item->completedIcon = root->CreateChild("completed");
    item->coloredGraphics.emplace_back(root->GetComponent<TestGraphic>());
    return root;
}

// The pack root has no button; clicks belong to the category entries placed in its container.
inline Platform::Element* BuildPack(Platform::Element& parent) {
    Platform::Element* root = parent.CreateChild("pack");
    auto* item = root->AddComponent<PackItemUI>();
    item->displayNameText = AddText(*root, "name");
    item->categoryListContainer = root->CreateChild("categories");
    auto* band = root->CreateChild("band")->AddComponent<TestGraphic>();
    // Half opacity lets a test see that tinting takes the pack's red, green and blue but leaves
    // the graphic's own alpha alone.
    band->SetColor(Platform::Color::White().WithAlpha(0.5f));
    item->coloredGraphics.emplace_back(band);
    return root;
}

// The position, radius and font size given to the preview here are the design's layout. It applies
// whenever the letter count of a level has no entry in letterPreviewSettings.
inline Platform::Element* BuildLevel(Platform::Element& parent) {
    Platform::Element* root = ClickableRoot(parent, "level");
    auto* item = root->AddComponent<LevelItemUI>();
    item->displayNameText = AddText(*root, "name");
    item->lockedIndicator = root->CreateChild("locked");
    Platform::Element* previewElement = root->CreateChild("preview");
    previewElement->SetAnchoredPosition({0, 12});
    auto* preview = previewElement->AddComponent<LevelPreviewText>();
    preview->SetRadius(50);
    preview->SetFontSize(30);
    item->levelPreview = preview;
    // Each entry reads letter count, radius, font size, vertical position. A three-letter level
    // gets radius 40, size 36 and y -5. There is deliberately no entry for four letters, so "ARTS"
    // falls back to 50, 30 and 12.
    item->letterPreviewSettings = {{3, 40, 36, -5}, {5, 60, 26, 20}};
    item->currentLevelAnimationId = kCurrentLevelAnim;
    // The pulse swings the width between 1 and 1.1, half a second each way, so a test that stops
    // it midway finds a scale other than 1 and can check that it is put back.
    auto* pulse = root->AddComponent<UIAnimation>();
    pulse->id = kCurrentLevelAnim;
    pulse->type = UIAnimation::Type::ScaleX;
    pulse->loopType = UIAnimation::LoopType::Reverse;
    pulse->duration = 0.5f;
    pulse->SetValues(1, 1.1f);
    item->coloredGraphics.emplace_back(root->GetComponent<TestGraphic>());
    return root;
}

// Owns the game scene; the raw pointers refer to elements and components on that scene's canvas,
// so they are good for as long as the MenuScene lives.
struct MenuScene {
    GameScene game;
    ScreenController* screens = nullptr;
    UIController* ui = nullptr;
    Platform::Element* topBar = nullptr;
    Platform::Element* cheat = nullptr;
    const Platform::Sprite* mainBackground = Platform::Sprites::VerticalGradient(
        Platform::Color::Hex(0x223344), Platform::Color::Hex(0x112233));
    // The pack pictures have painters that draw nothing: tests compare sprites by pointer and
    // never look at pixels.
    const Platform::Sprite* meadowBackground =
        Platform::Sprites::Register({"bg_meadow", [](auto&, auto, auto, auto) {}});
    const Platform::Sprite* forestBackground =
        Platform::Sprites::Register({"bg_forest", [](auto&, auto, auto, auto) {}});

    // lastCompleted is the number of the last finished level: 0 is a first run, 3 finishes
    // "animals" and makes level 4 the next one. It is set before the UIController exists, so the
    // first build of the menus already reflects it and no UpdateUI call is needed.
    explicit MenuScene(int lastCompleted = 0) {
        game.Start(MenuCatalogue());
        game.Game().SetLastCompletedLevelNumber(lastCompleted);
        Platform::Element& canvas = game.Eng().Canvas();
        auto* background = canvas.CreateChild("background")->AddComponent<Platform::Image>();
        background->GetElement()->StretchToParent();
        // The image and mainBackgroundSprite share one sprite, so the start on the main screen
        // brings no change of picture and no cross-fade.
        background->SetSprite(mainBackground);

        Platform::Element* holder = canvas.CreateChild("screens");
        // The holder stays inactive until the controller has its home id and all four screens, so
        // that it does not start with an incomplete list.
        holder->SetActive(false);
        screens = holder->AddComponent<ScreenController>();
        screens->homeScreenId = ScreenController::MainScreenId;
        // Each id doubles as the element's name; the list containers below are attached by finding
        // "pack" and "level" under the holder.
        for (const char* id : {"main", "pack", "level", "game"}) {
            Platform::Element* e = holder->CreateChild(id);
            e->StretchToParent();
            auto* screen = e->AddComponent<Screen>();
            screen->id = id;
            screens->screens.emplace_back(screen);
        }
        holder->SetActive(true);

        topBar = canvas.CreateChild("top_bar");
        topBar->AddComponent<Platform::AlphaGroup>()->SetAlpha(0);
        cheat = topBar->CreateChild("cheat");

        Platform::Element* menus = canvas.CreateChild("menus");
        ui = menus->AddComponent<UIController>();
        ui->gamePointsText = AddText(*menus, "points");
        ui->playButton = menus->CreateChild("play");
        ui->playButtonText = AddText(Must(ui->playButton), "label");
        ui->backgroundImage = background;
        ui->mainBackgroundSprite = mainBackground;
        // The templates are functions that build a fresh item under a given parent, so the pools
        // can make copies on demand.
        ui->packItemUITemplate = BuildPack;
        ui->categoryItemUI = BuildCategory;
        ui->levelItemUITemplate = BuildLevel;
        ui->packListContainer = holder->FindChild("pack")->CreateChild("list");
        ui->levelListContainer = holder->FindChild("level")->CreateChild("list");
        ui->coinsPerHintText = AddText(*menus, "hint_price");
        ui->coinsPerMultiHintText = AddText(*menus, "multi_price");
        ui->coinsPerTargetHintText = AddText(*menus, "target_price");
        ui->hintSelectIconNormalColor = Platform::Color::White();
        ui->hintSelectIconActiveColor = Platform::Color::Hex(0xFFCC00);
        ui->hintSelectIcon = menus->CreateChild("hint_icon")->AddComponent<Platform::Image>();
        ui->hintSelectOverlay = menus->CreateChild("overlay");
        Must(ui->hintSelectOverlay).SetActive(false);
        ui->topBar = topBar;
        // The texts carry their own alpha groups: a fade that had to add one would remove it
        // again at its end, showing the text at full opacity.
        for (const char* name : {"pack", "category", "level"}) {
            // The first letter of the name picks the field this text is stored in, with anything
            // but 'p' and 'c' going to the level text.
            Platform::Text* text = AddText(*topBar, name);
            text->GetElement()->AddComponent<Platform::AlphaGroup>()->SetAlpha(0);
            (name[0] == 'p'   ? ui->topBarPackText
             : name[0] == 'c' ? ui->topBarCategoryText
                              : ui->topBarLevelText) = text;
        }
        ui->cheatButton = cheat;
        // The controller's first frame builds the pools and lists from the references above, so
        // all of them have to be set before it runs.
        Frames(1);
    }

    void Frames(int n) { game.Frames(n); }
    // Converts at 60 frames a second, rounded to the nearest frame: 0.2 s is 12 frames, 0.4 s is
    // 24.
    void Seconds(double s) { game.Frames(static_cast<int>(s * 60 + 0.5)); }
    GameController& Game() { return game.Game(); }
    Platform::Engine& Eng() { return game.Eng(); }

    /// Items in use, in display order.
    template <typename T>
    std::vector<T*> Items(const Platform::Ref<Platform::Element>& container) {
        std::vector<T*> out;
        Platform::Element* parent = container.Get();
        // A missing container gives an empty list, the same as a container with nothing in use.
        if (!parent) return out;
        // Looks at direct children alone. Inactive ones are skipped, and so are children without a
        // T.
        for (const auto& child : parent->Children())
            if (child->ActiveSelf())
                if (auto* item = child->GetComponent<T>()) out.push_back(item);
        return out;
    }
    std::vector<PackItemUI*> Packs() { return Items<PackItemUI>(ui->packListContainer); }
    // Reads the container of this one pack, so entries of other packs do not mix in.
    std::vector<CategoryItemUI*> Categories(PackItemUI* pack) {
        return Items<CategoryItemUI>(pack->categoryListContainer);
    }
    std::vector<LevelItemUI*> Levels() { return Items<LevelItemUI>(ui->levelListContainer); }

    static std::string TextOf(const Platform::Ref<Platform::Text>& text) {
        const Platform::Text* t = text.Get();
        // The marker keeps a missing reference apart from a text that is present but empty.
        return t ? t->GetText() : "<none>";
    }
    // Reads the element's own switch, not whether its parents are active. A missing reference
    // counts as off.
    static bool On(const Platform::Ref<Platform::Element>& e) {
        const Platform::Element* p = e.Get();
        return p && p->ActiveSelf();
    }
    /// The object a design-time reference points at; a missing one ends the test run.
    template <typename T>
    static T& Must(const Platform::Ref<T>& ref) {
        T* p = ref.Get();
        if (!p) std::abort();
        return *p;
    }
    /// A press and a release in the middle of the element.
    void Tap(Platform::Element* e) {
        // The events go through the engine's pointer handling, not straight to the button, so
        // another graphic at this point could take them. Tests therefore move an item to a free
        // spot before tapping it. The frame afterwards lets what the click started advance one
        // step.
        const Platform::Vec2 at = e->Position().XY();
        Eng().PointerDown(0, at);
        Eng().PointerUp(0, at);
        Frames(1);
    }
};

}  // namespace Lexora::Testing
