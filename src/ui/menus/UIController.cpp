// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/UIController.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "audio_fx/MainMenuParticles.h"
#include "audio_fx/SoundManager.h"
#include "content/Catalogue.h"
#include "game/GameController.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/RecyclingList.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "ui/UIAnimation.h"
#include "ui/menus/LevelItemUI.h"
#include "ui/menus/PackItemUI.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

using Platform::Element;

namespace {

// Feeds the menus' labels, lists and background from the game controller, and turns clicks into
// level starts and screen changes. Start makes the pools first, adopts the running level's pack
// and category, and only then fills the lists and listens for screen events. A category click
// stores the selected pack and category. The level list, the top bar texts and a level click all
// read that pair, so it has to be set before any of them runs. Callbacks hold a Ref to the
// controller and resolve it on each call.
void SetText(const Platform::Ref<Platform::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

Element* ElementOf(const Platform::Ref<Platform::Text>& text) {
    const Platform::Text* t = text.Get();
    return t ? t->GetElement() : nullptr;
}

}  // namespace

// The set reference wins and the singleton is the fallback, resolved again on each call instead of
// being cached. The result can be null, so callers test it.
GameController* UIController::Game() const {
    if (GameController* live = game.Get()) return live;
    return GameController::Instance();
}

// A pack without a background name gives null, and SetBackground treats null as a picture like any
// other: it fades to no sprite instead of keeping the earlier pack's.
const Platform::Sprite* UIController::PackBackground(const PackInfo& pack) {
    return pack.background.empty() ? nullptr : Platform::Sprites::Get(pack.background);
}

void UIController::Start() {
    Element* self = GetElement();
    // The pools have to exist before UpdateUI below, which draws its items from them. A template
    // that is not set leaves its pool null, and the list code then skips that list.
    if (packItemUITemplate)
        packItemUIPool = std::make_unique<ObjectPool>(
            packItemUITemplate, 1, ObjectPool::CreatePoolContainer(self, kPackPoolContainer));
    if (categoryItemUI)
        categoryItemUIPool = std::make_unique<ObjectPool>(
            categoryItemUI, 1, ObjectPool::CreatePoolContainer(self, kCategoryPoolContainer));
    if (levelItemUITemplate)
        levelItemUIPool = std::make_unique<ObjectPool>(
            levelItemUITemplate, 1, ObjectPool::CreatePoolContainer(self, kLevelPoolContainer));

    GameController* controller = Game();
    // Adopting a level that is already running lets the first UpdateUI fill the level list.
    // Without a selection that list stays empty until a category is chosen or a level starts.
    if (controller && controller->CurrentActiveLevel()) {
        selectedPackInfo = controller->CurrentActiveLevel()->packInfo;
        selectedCategoryInfo = controller->CurrentActiveLevel()->categoryInfo;
    }
    if (controller) {
        SetText(gamePointsText, std::to_string(controller->GamePoints()));
        SetText(coinsPerHintText, std::to_string(controller->CoinCostPerHint()));
        SetText(coinsPerMultiHintText, std::to_string(controller->CoinCostPerMultiHint()));
        SetText(coinsPerTargetHintText, std::to_string(controller->CoinCostPerTargetHint()));
    }
    UpdateUI();
    // Without a controller the condition is true, so the button stays visible; it hides only when
    // a controller reports the last level completed.
    if (Element* button = playButton.Get())
        button->SetActive(!(controller && controller->IsLastLevelInGameCompleted()));

    if (ScreenController* screens = ScreenController::Instance()) {
        Platform::Ref<UIController> ref(this);
        screenSubscriptions.push_back(
            screens->OnShowingScreen().Connect([ref](const std::string& screenId) {
                if (UIController* ui = ref.Get()) ui->OnScreenShowing(screenId);
            }));
        screenSubscriptions.push_back(screens->OnSwitchingScreens().Connect(
            [ref](const std::string& from, const std::string& to) {
                if (UIController* ui = ref.Get()) ui->OnSwitchingScreens(from, to);
            }));
    }

    Platform::Preferences& prefs = GetEngine()->Prefs();
    // A key that was never stored reads as 0, so this block runs on the first launch only. Later
    // launches find 1 and leave the countdown at whatever value it has reached.
    if (prefs.GetInt(kFirstLaunchKey, 0) == 0) {
        // The store writes its file on every change: nothing is left to flush.
        prefs.SetInt(kFirstLaunchKey, 1);
        prefs.SetInt(kPopupCountdownKey, 3);
    }
}

void UIController::UpdateUI() {
    GameController* controller = Game();
    // The label names the level after the last completed one: 11 completed gives "Play Level 12".
    // Once the last level is completed there is no next number, and the old label stays.
    if (controller && !controller->IsLastLevelInGameCompleted())
        SetText(playButtonText,
                TrFormat("Play Level {0}",
                         {std::to_string(controller->LastCompletedLevelNumber() + 1)}));
    UpdatePackListItems();
    UpdateLevelListItems();
}

// Every pack's height is handed over up front, while cards are made only when the list calls bind.
// A false return changes nothing on screen and sends UpdatePackListItems to its one-card-per-pack
// path.
bool UIController::ShowRecycledPackList() {
    Platform::RecyclingList* list = packList.Get();
    GameController* controller = Game();
    if (list && !packItemHeight)
        GetEngine()->GetLog().Error(
            "[UIController] The pack list has no card heights: every pack gets a card");
    if (!list || !packItemHeight || !controller || !packItemUIPool || !categoryItemUIPool)
        return false;
    // The callbacks are installed once. Later rebuilds only pass new heights, and bind reads the
    // pack from the controller at call time, so it needs no fresh data here.
    if (!list->bind) {
        Platform::Ref<UIController> self(this);
        list->bind = [self](int index, Element* current) {
            UIController* ui = self.Get();
            return ui ? ui->BindPackItem(index, current) : nullptr;
        };
        list->release = [self](int, Element& element) {
            if (UIController* ui = self.Get()) ui->ReleasePackItem(element);
        };
    }
    std::vector<float> heights;
    heights.reserve(controller->PackInfos().size());
    for (const PackInfo& pack : controller->PackInfos()) heights.push_back(packItemHeight(pack));
    list->Show(std::move(heights));
    return true;
}

// A null current means a card is taken from the pool; otherwise the given card is set up again in
// place. The index is checked before the pool is touched, so a bad index gives null without using
// up a card.
Element* UIController::BindPackItem(int packIndex, Element* current) {
    GameController* controller = Game();
    if (!controller || !packItemUIPool || !categoryItemUIPool || packIndex < 0 ||
        packIndex >= static_cast<int>(controller->PackInfos().size()))
        return nullptr;
    Element* element = current ? current : packItemUIPool->GetObject(packListContainer.Get());
    auto* item = element ? element->GetComponent<PackItemUI>() : nullptr;
    // An element without a PackItemUI is still returned, unfilled, so that the caller keeps hold
    // of what came out of the pool.
    if (!item) return element;
    if (fitPackItem) fitPackItem(*element);
    item->Setup(controller->PackInfos()[static_cast<std::size_t>(packIndex)], *categoryItemUIPool);
    Platform::Ref<UIController> self(this);
    item->OnCategorySelected = [self](PackInfo* packInfo, int categoryIndex) {
        if (UIController* ui = self.Get()) ui->OnCategorySelected(packInfo, categoryIndex);
    };
    return element;
}

// The category entries come from a pool of their own, so the card gives them back before it is
// returned itself. Returning only the card would not hand them to categoryItemUIPool.
void UIController::ReleasePackItem(Element& element) {
    if (auto* item = element.GetComponent<PackItemUI>(); item && categoryItemUIPool)
        item->ReturnCategoryItems(*categoryItemUIPool);
    if (packItemUIPool) packItemUIPool->ReturnObjectToPool(&element);
}

void UIController::UpdatePackListItems() {
    if (ShowRecycledPackList()) return;
    // Without a recycled list both pools are emptied first, then one card per pack is taken in
    // catalogue order. Skipping the return would add a second set of cards on each rebuild.
    if (packItemUIPool) packItemUIPool->ReturnAllObjectsToPool();
    if (categoryItemUIPool) categoryItemUIPool->ReturnAllObjectsToPool();
    GameController* controller = Game();
    if (!controller) return;
    for (std::size_t i = 0; i < controller->PackInfos().size(); ++i)
        BindPackItem(static_cast<int>(i), nullptr);
}

// The old items go back before the selection is tested, so a missing selection leaves an empty
// list and not the previous category's levels.
void UIController::UpdateLevelListItems() {
    if (levelItemUIPool) levelItemUIPool->ReturnAllObjectsToPool();
    if (!selectedPackInfo || !selectedCategoryInfo || !levelItemUIPool) return;
    Platform::Ref<UIController> self(this);
    const auto& levels = selectedCategoryInfo->LevelDatas;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto* item = levelItemUIPool->GetObject<LevelItemUI>(levelListContainer.Get());
        if (!item) continue;
        item->Setup(levels[i], selectedPackInfo->color);
        // The index is the position in LevelDatas, not a count of items made, and it travels
        // through the click to PlayLevel. If the item for position 2 cannot be made, the next one
        // still carries 3.
        item->Index = static_cast<int>(i);
        item->OnListItemClicked = [self](int index, const std::any& data) {
            if (UIController* ui = self.Get()) ui->OnLevelSelected(index, data);
        };
    }
}

// The selection is copied from the level itself, because the play button starts levels without
// going through the lists. UpdateUI comes last so that the level list is rebuilt for the new
// category.
void UIController::OnNewLevelStarted() {
    GameController* controller = Game();
    if (!controller || !controller->CurrentActiveLevel()) return;
    const ActiveLevel& level = *controller->CurrentActiveLevel();
    selectedPackInfo = level.packInfo;
    selectedCategoryInfo = level.categoryInfo;
    // The daily puzzle stands outside the numbering: the bar names it instead.
    SetText(topBarLevelText,
            controller->IsDailyPuzzle(level)
                ? std::string(Tr("Daily"))
                : TrFormat("Level {0}", {std::to_string(level.levelData->GameLevelNumber)}));
    // A level without a pack keeps the background that is already showing.
    if (selectedPackInfo) SetBackground(PackBackground(*selectedPackInfo));
    UpdateUI();
}

// Without a controller this counts as not selecting: normal tint, overlay hidden.
void UIController::UpdatePlayerSelectingHint() {
    const GameController* controller = Game();
    const bool selecting = controller && controller->PlayerSelectingHint();
    if (auto* icon = hintSelectIcon.Get())
        icon->SetColor(selecting ? hintSelectIconActiveColor : hintSelectIconNormalColor);
    if (Element* overlay = hintSelectOverlay.Get()) overlay->SetActive(selecting);
}

void UIController::OnMainScreenPlayClicked() {
    // The level is requested before the screen switch, because OnSwitchingScreens reads the active
    // level for the top bar text.
    if (GameController* controller = Game())
        controller->PlayLevel(controller->LastCompletedLevelNumber() + 1);
    if (ScreenController* screens = ScreenController::Instance())
        screens->Show(ScreenController::GameScreenId);
    MainMenuParticles::StopParticlesMainMenu();
    SoundManager::PlaySound("button-low");
}

void UIController::OnCategorySelected(PackInfo* packInfo, int categoryIndex) {
    // An index outside the pack is ignored and the earlier selection stays: with 3 categories, 0
    // to 2 are accepted and 3 is not.
    if (!packInfo || categoryIndex < 0 ||
        categoryIndex >= static_cast<int>(packInfo->categoryInfos.size()))
        return;
    selectedPackInfo = packInfo;
    // This points into the pack's own categoryInfos, so that container must not be rebuilt or
    // moved while the category is selected. Both pointers are set before the screen is shown,
    // since the top bar takes its names from them.
    selectedCategoryInfo = &packInfo->categoryInfos[static_cast<std::size_t>(categoryIndex)];
    SetBackground(PackBackground(*packInfo));
    UpdateLevelListItems();
    if (ScreenController* screens = ScreenController::Instance())
        screens->Show(ScreenController::LevelScreenId);
}

// The level is found from the stored selection plus the index; the item's data is not used. The
// game screen is shown even when no level could be requested.
void UIController::OnLevelSelected(int index, const std::any&) {
    GameController* controller = Game();
    if (controller && selectedPackInfo && selectedCategoryInfo)
        controller->PlayLevel(*selectedPackInfo, *selectedCategoryInfo, index);
    if (ScreenController* screens = ScreenController::Instance())
        screens->Show(ScreenController::GameScreenId);
}

// Two images make the cross-fade: the base holds the old picture and a copy fades in with the new
// one. Starting from A, a call with B creates the copy and fades B in over A; a following call
// with C moves B to the base and fades C in on the copy.
void UIController::SetBackground(const Platform::Sprite* picture) {
    Platform::Image* base = backgroundImage.Get();
    if (!base) return;
    Platform::Image* copy = backgroundCopy.Get();
    // The copy, once it exists, holds the latest picture, so the comparison is made with it.
    // Asking for the same sprite again returns before the fade could restart.
    const Platform::Image* top = copy ? copy : base;
    if (top->GetSprite() == picture) return;
    if (!copy) {
        Element* element = base->GetElement()->CreateChild(base->GetElement()->Name() + "_copy");
        element->StretchToParent();
        copy = element->AddComponent<Platform::Image>();
        copy->CopySettingsFrom(*base);
        backgroundCopy = copy;
    } else {
        // The base takes over the copy's picture before the copy gets the new one. In the other
        // order both would hold the new picture and there would be nothing to fade from.
        base->SetSprite(copy->GetSprite());
    }
    copy->SetSprite(picture);
    UIAnimation* fade = UIAnimation::Color(copy, Platform::Color::White().WithAlpha(0),
                                           Platform::Color::White(), backgroundFadeDuration);
    fade->startOnFirstFrame = true;
    fade->Play();
}

// The other screens keep the pack's picture. UpdateUI does not write the points, so this is where
// they catch up after play.
void UIController::OnScreenShowing(const std::string& screenId) {
    if (screenId != ScreenController::MainScreenId && screenId != ScreenController::PackScreenId)
        return;
    SetBackground(mainBackgroundSprite);
    GameController* controller = Game();
    if (!controller) return;
    SetText(gamePointsText, std::to_string(controller->GamePoints()));
    if (Element* button = playButton.Get())
        button->SetActive(!controller->IsLastLevelInGameCompleted());
}

void UIController::PlayTopBarAnimation(UIAnimation* anim) {
    if (!anim) return;
    anim->style = UIAnimation::Style::EaseOut;
    anim->startOnFirstFrame = true;
    anim->Play();
}

void UIController::Fade(Element* target, float from, float to) {
    if (target) PlayTopBarAnimation(UIAnimation::Alpha(target, from, to, topBarAnimDuration));
}

// The three blocks are independent, and one switch can trigger several. Going from the level
// screen to the game screen fades out the pack and category names and fades in the level text;
// going from the main screen to the game screen fades in the bar and the level text.
void UIController::OnSwitchingScreens(const std::string& fromScreenId,
                                      const std::string& toScreenId) {
    using S = ScreenController;
    if (toScreenId == S::MainScreenId) {
        Fade(topBar.Get(), 1, 0);
        MainMenuParticles::TriggerParticlesMainMenu();
    } else if (fromScreenId == S::MainScreenId) {
        Fade(topBar.Get(), 0, 1);
        if (Element* cheat = cheatButton.Get()) cheat->SetActive(false);
    }

    Element* packText = ElementOf(topBarPackText);
    Element* categoryText = ElementOf(topBarCategoryText);
    if (toScreenId == S::LevelScreenId) {
        // The names are written only on entering the level screen. On leaving they stay unchanged,
        // so the fade-out still shows them.
        SetText(topBarPackText, selectedPackInfo ? selectedPackInfo->packName : "");
        SetText(topBarCategoryText, selectedCategoryInfo ? selectedCategoryInfo->displayName : "");
        Fade(packText, 0, 1);
        Fade(categoryText, 0, 1);
    } else if (fromScreenId == S::LevelScreenId) {
        Fade(packText, 1, 0);
        Fade(categoryText, 1, 0);
    }

    Element* levelText = ElementOf(topBarLevelText);
    if (toScreenId == S::GameScreenId) {
        const GameController* controller = Game();
        // Without an active level the previous text is kept, and it still fades in.
        if (controller && controller->CurrentActiveLevel()) {
            const ActiveLevel& level = *controller->CurrentActiveLevel();
            SetText(
                topBarLevelText,
                controller->IsDailyPuzzle(level)
                    ? std::string(Tr("Daily"))
                    : TrFormat("Level {0}", {std::to_string(level.levelData->GameLevelNumber)}));
        }
        Fade(levelText, 0, 1);
    } else if (fromScreenId == S::GameScreenId) {
        Fade(levelText, 1, 0);
    }
}

}  // namespace Lexora
