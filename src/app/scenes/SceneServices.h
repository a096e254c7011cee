// SPDX-License-Identifier: GPL-3.0-or-later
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

/// The daily-gift manager, made once the save registry and the popups exist and before the
/// game controller wakes: a new player's first save then holds today's stamp, so the first
/// gift comes the next UTC day even when nothing else is saved today.
DailyGiftManager* AddDailyGiftManager(const SceneServicesInput& in);

/// The rest, once the controller, the screens and the menus are awake.
void WireSceneServices(const SceneServicesInput& in);

}  // namespace Lexora
