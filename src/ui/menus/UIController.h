// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu side of the UI: the main screen's play button with the next level's number, the
// game points, the pack list with its category entries, the level list of the chosen
// category, the background that cross-fades to the pack's picture, the top bar that fades
// its texts in and out as screens change, and the hint-selection indicator of the game
// screen.
//
// Lists show the progress at their last rebuild: on every UpdateUI, and for the level list
// also on every category choice. The level list is rebuilt from scratch (every item back to
// its pool, then taken again in display order). The pack list, given a recycled list, holds
// cards only for the packs near its viewport: a rebuild sets those up again in place, and
// cards scrolled into view are set up as they come; without one, every pack gets a card.
// Locks and completion come from the game controller; levels start through it and screens
// switch through the screen controller.
//
// Configure it before its first frame: the templates, containers and display references
// are design-time; the pools are made on the first frame.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjectPool.h"
#include "foundation/SingletonComponent.h"
#include "game/GameNeighbours.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
class Image;
class RecyclingList;
class Text;
struct Sprite;
}  // namespace Lexora::Platform

namespace Lexora {

struct CategoryInfo;
struct PackInfo;
class GameController;
class UIAnimation;

class UIController : public SingletonComponent<UIController>, public IUIController {
public:
    static constexpr const char* kPackPoolContainer = "pack_item_pool_container";
    static constexpr const char* kCategoryPoolContainer = "category_item_pool_container";
    static constexpr const char* kLevelPoolContainer = "level_item_pool_container";
    static constexpr const char* kFirstLaunchKey = "FirstAppLaunchedATT";
    static constexpr const char* kPopupCountdownKey = "ATTPopupCountdown";

    // ---- design-time ----
    /// The game controller (the live instance when not set).
    Platform::Ref<GameController> game;
    Platform::Ref<Platform::Text> gamePointsText;
    Platform::Ref<Platform::Element> playButton;
    Platform::Ref<Platform::Text> playButtonText;
    Platform::Ref<Platform::Image> backgroundImage;
    const Platform::Sprite* mainBackgroundSprite = nullptr;
    float backgroundFadeDuration = 0.35f;
    /// Builds a pack item (its root carries a PackItemUI).
    ObjectPool::Template packItemUITemplate;
    /// Builds a category entry (its root carries a CategoryItemUI and a button).
    ObjectPool::Template categoryItemUI;
    Platform::Ref<Platform::Element> packListContainer;
    /// The recycled list over the pack list's scroll view (whose content is
    /// packListContainer); it needs packItemHeight too.
    Platform::Ref<Platform::RecyclingList> packList;
    /// The height of a pack's card, from the catalogue alone.
    std::function<float(const PackInfo&)> packItemHeight;
    /// Fits a pack card to the list's present shape as it is bound (optional).
    std::function<void(Platform::Element& card)> fitPackItem;
    /// Builds a level item (its root carries a LevelItemUI and a button).
    ObjectPool::Template levelItemUITemplate;
    Platform::Ref<Platform::Element> levelListContainer;
    Platform::Ref<Platform::Text> coinsPerHintText, coinsPerMultiHintText, coinsPerTargetHintText;
    Platform::Color hintSelectIconNormalColor = Platform::Color::White();
    Platform::Color hintSelectIconActiveColor = Platform::Color::White();
    Platform::Ref<Platform::Image> hintSelectIcon;
    Platform::Ref<Platform::Element> hintSelectOverlay;
    Platform::Ref<Platform::Element> topBar;
    Platform::Ref<Platform::Text> topBarPackText, topBarCategoryText, topBarLevelText;
    float topBarAnimDuration = 0.35f;
    /// A development button, hidden when leaving the main screen.
    Platform::Ref<Platform::Element> cheatButton;

    // ---- the pools, made on the first frame ----
    std::unique_ptr<ObjectPool> packItemUIPool, categoryItemUIPool, levelItemUIPool;

    // ---- IUIController ----
    /// Refreshes the play button's label and rebuilds both lists.
    void UpdateUI() override;
    /// Follows the level's pack and category, shows its number in the top bar, cross-fades
    /// the background, UpdateUI.
    void OnNewLevelStarted() override;
    /// The icon tint and the overlay follow the target-hint choice.
    void UpdatePlayerSelectingHint() override;

    // ---- bound to controls and callbacks ----
    void OnMainScreenPlayClicked();
    void OnCategorySelected(PackInfo* packInfo, int categoryIndex);
    void OnLevelSelected(int index, const std::any& data);
    void OnScreenShowing(const std::string& screenId);
    void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
    /// Ease-out, start value at once, played.
    void PlayTopBarAnimation(UIAnimation* anim);

    /// Cross-fades the background to the picture (nothing when it already shows it).
    void SetBackground(const Platform::Sprite* picture);
    /// The pack's background picture, looked up by its name.
    static const Platform::Sprite* PackBackground(const PackInfo& pack);

    PackInfo* SelectedPackInfo() const { return selectedPackInfo; }
    CategoryInfo* SelectedCategoryInfo() const { return selectedCategoryInfo; }
    Platform::Image* BackgroundCopy() const { return backgroundCopy.Get(); }

protected:
    void Start() override;

private:
    GameController* Game() const;
    void UpdatePackListItems();
    /// The pack list through the recycled list; false when there is none to use.
    bool ShowRecycledPackList();
    Platform::Element* BindPackItem(int packIndex, Platform::Element* current);
    void ReleasePackItem(Platform::Element& element);
    void UpdateLevelListItems();
    void Fade(Platform::Element* target, float from, float to);

    PackInfo* selectedPackInfo = nullptr;
    CategoryInfo* selectedCategoryInfo = nullptr;
    Platform::Ref<Platform::Image> backgroundCopy;
    std::vector<Platform::Connection> screenSubscriptions;
};

}  // namespace Lexora
