// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scenes/SceneServices.h"

#include <memory>
#include <vector>

#include "app/ads/HouseAdCards.h"
#include "app/popups/NotEnoughCoinsPanel.h"
#include "app/popups/PopupLayer.h"
#include "app/scenes/AppPause.h"
#include "audio_fx/EnableMeAfterWait.h"
#include "audio_fx/LoadNewScene.h"
#include "game/GameController.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "services/DesktopServices.h"
#include "services/GameBonusCoins.h"
#include "services/ads/AdController.h"
#include "services/ads/HouseAdNetwork.h"
#include "services/gift/DailyGiftManager.h"
#include "services/gift/DailyGiftPopup.h"
#include "services/links/DynamicLinksScript.h"
#include "services/reminders/NotificationController.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupController.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

namespace {

/// Forwards the window's minimise and restore while the scene lives.
class PauseForwarder : public Platform::Component {
public:
    // Set by AddServices after the component is added, so the handler looks it up at each event
    // and doesn't capture it when connecting.
    Platform::Ref<NotificationController> reminders;

protected:
    void OnEnable() override {
        // The event is static and outlives the scene, so the handler holds a Ref to this component
        // and not the bare pointer.
        Platform::Ref<PauseForwarder> self(this);
        connection_ = AppPause::OnApplicationPause().Connect([self](bool paused) {
            PauseForwarder* f = self.Get();
            if (!f) return;
            if (NotificationController* r = f->reminders.Get()) r->OnApplicationPause(paused);
            if (AdController* ads = AdController::Instance.Get()) ads->OnApplicationPause(paused);
        });
    }
    // Without this, each scene load would leave one more dead handler on the app-wide event.
    void OnDisable() override { connection_.Disconnect(); }

private:
    Platform::Connection connection_;
};

/// The player starts playing when the game screen shows.
void BindStartOfPlay(Platform::Element& canvas, ScreenController* screens) {
    if (!screens) return;
    // The hook sits on a child element of its own, and the handler reaches it through a Ref in
    // case the screens' event fires after it has gone.
    Platform::Ref<LoadNewScene> hook(
        canvas.CreateChild("LoadNewScene")->AddComponent<LoadNewScene>());
    screens->OnShowingScreen().Add([hook](const std::string& id) {
        if (LoadNewScene* h = hook.Get(); h && id == ScreenController::GameScreenId)
            h->_GameStarted();
    });
}

/// Every button of every popup ignores taps for a moment each time its popup shows.
void GuardPopupButtons(PopupLayer& popups) {
    // Looks at the layer's direct children only and passes over those without a Popup component.
    for (std::size_t i = 0; i < popups.root.ChildCount(); ++i) {
        Platform::Element* popup = popups.root.GetChild(i);
        if (!popup->GetComponent<Popup>()) continue;
        std::vector<Platform::Button*> buttons;
        // Popups can be inactive while the scene is wired, and without the flag their buttons
        // would be missed.
        popup->GetComponentsInChildren(buttons, /*includeInactive=*/true);
        // The guard goes on the popup, one for each button, so that it is enabled along with the
        // popup and not with the button it holds still.
        for (Platform::Button* button : buttons) popup->AddComponent<EnableMeAfterWait>(button);
    }
}

}  // namespace

DailyGiftManager* AddDailyGiftManager(const SceneServicesInput& in) {
    if (!in.canvas) return nullptr;
    Platform::Element* element = in.canvas->CreateChild("DailyGiftManager");
    // The element stays inactive while the fields are filled, so the manager wakes with its gifts,
    // popup controller and coin source in place. Activating it earlier would wake it half set up.
    element->SetActive(false);
    auto* gift = element->AddComponent<DailyGiftManager>();
    gift->giftInfos = {{"coins", 0, Platform::Sprites::Get("coin"), 20, 200}};
    gift->developmentBuild = in.developer;
    if (in.popups) gift->popupController = &in.popups->controller;
    gift->bonusCoins = std::make_shared<GameControllerBonusCoins>();
    element->SetActive(true);
    if (in.popups) in.popups->dailyGift.giftPopup.coinsAnimator = in.coinsAnimator;
    return gift;
}

namespace {

// One entry for each pack, with the levels of its categories added up: categories of 10, 20 and 5
// levels give 35. A game that has gone gives an empty list.
std::vector<HouseAdPack> PacksOf(GameController* game) {
    std::vector<HouseAdPack> packs;
    if (!game) return packs;
    for (const PackInfo& pack : game->PackInfos()) {
        int levels = 0;
        for (const CategoryInfo& category : pack.categoryInfos) levels += category.LevelCount();
        packs.push_back({pack.packName, pack.color, levels});
    }
    return packs;
}

// Needs both the canvas and the services, which are used here unchecked; WireSceneServices tests
// them first. The game, the screens and the popups may each be missing.
void AddServices(const SceneServicesInput& in) {
    DesktopServices& services = *in.services;
    Platform::Engine* engine = in.canvas->GetEngine();
    // This comes before the hooks: the links and the reminders are taken from its result, and the
    // live advert controller is looked up after it.
    ServiceComponents made = BuildServiceComponents(*in.canvas, services);

    Platform::Ref<GameController> game(in.game);
    Platform::Ref<ScreenController> screens(in.screens);
    if (DynamicLinksScript* links = made.links.Get()) {
        // A level opens when it exists and is at most one past the last completed: after level 12,
        // 13 opens and 14 doesn't. The count still stops a player who has finished the last level
        // from going beyond it.
        links->isLevelUnlocked = [game](int level) {
            const GameController* g = game.Get();
            return g && level >= 1 && level <= g->NumberOfLevels() &&
                   level <= g->LastCompletedLevelNumber() + 1;
        };
        // The level is started before the screen is shown, so the game screen opens on the level
        // the link asked for.
        links->startLevel = [game, screens](int level) {
            if (GameController* g = game.Get()) g->PlayLevel(level);
            if (ScreenController* s = screens.Get()) s->Show(ScreenController::GameScreenId);
        };
    }

    if (AdController* ads = AdController::Instance.Get()) {
        if (in.popups) ads->popupController = &in.popups->controller;
        if (in.game) in.game->Neighbours().adController = ads;
        if (in.popups) {
            Platform::Element* popup = in.popups->notEnoughCoins.popup.GetElement();
            if (auto* offer = popup->GetComponent<VideoOffer>()) {
                offer->rewardCoins = services.Settings().ads.coinIncentReward;
                // Both hooks look up the live controller when called and capture nothing, so
                // neither can hold on to one that has gone.
                offer->ready = [] {
                    const AdController* a = AdController::Instance.Get();
                    return a && a->RewardedReady();
                };
                offer->watch = [] {
                    if (AdController* a = AdController::Instance.Get()) a->_RewardedAdCall();
                };
            }
        }
        // Read afresh at each call, so the advert controller follows the running total; it gets 0
        // once the game has gone.
        ads->playSeconds = [game] {
            const GameController* g = game.Get();
            return g ? static_cast<double>(g->GetStatistics().Figures().secondsPlayed) : 0.0;
        };
    }
    if (engine && services.ads) {
        HouseAdSources sources;
        // A callback and not a list, so the packs and their level counts are those at the time a
        // card asks for them.
        sources.packs = [game] { return PacksOf(game.Get()); };
        sources.freeGamesUrl = services.Settings().freeGamesUrl;
        HouseAdCardsSettings look;
        // The same setting feeds the offer in the not-enough-coins popup, so the card and the
        // offer name the same amount.
        look.rewardAmount = services.Settings().ads.coinIncentReward;
        services.ads->SetPresenter(std::make_shared<HouseAdCards>(*engine, sources, look));
    }

    BindStartOfPlay(*in.canvas, in.screens);
    auto* pause = in.canvas->CreateChild("PauseForwarder")->AddComponent<PauseForwarder>();
    pause->reminders = made.reminders;
}

}  // namespace

// The popup buttons are guarded even when the scene runs without outside services; only the rest
// depends on them.
void WireSceneServices(const SceneServicesInput& in) {
    if (!in.canvas) return;
    if (in.popups) GuardPopupButtons(*in.popups);
    if (in.services) AddServices(in);
}

}  // namespace Lexora
