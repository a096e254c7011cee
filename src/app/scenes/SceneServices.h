#pragma once
// The game scene's side of the outside services and of the daily gift: the service
// components (analytics, attribution, push, deep links, reminders, adverts) with their game
// hooks, the house-ad cards, the daily-gift manager, the start of play told to the advert
// controller, the window's minimise and restore told to the reminders and the adverts, and
// the guard that keeps each popup's buttons still for a moment after it shows.
//
// The advert controller lives for the whole app: a scene load brings a copy that removes
// itself, so the hooks are set on the live controller, which would otherwise keep the
// popups of the scene before.

#include "game/GameNeighbours.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora {

class DailyGiftManager;
class DesktopServices;
class GameController;
class PopupController;
class ScreenController;
struct PopupLayer;

struct SceneServicesInput {
    Platform::Element* canvas = nullptr;
    /// None: the scene runs without outside services (the layout's tests).
    DesktopServices* services = nullptr;
    GameController* game = nullptr;
    ScreenController* screens = nullptr;
    PopupLayer* popups = nullptr;
    NeighbourRef<ICoinsAnimator> coinsAnimator;
    bool developer = false;
};

struct SceneServices {
    DailyGiftManager* dailyGift = nullptr;
};

SceneServices WireSceneServices(const SceneServicesInput& in);

}  // namespace Lexora
