// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/LoadNewScene.h"

#include "platform/Engine.h"
#include "services/ads/AdController.h"

namespace Lexora {

// Passes the start of play to the controller held in AdController::Instance; with no controller it
// logs a warning, provided there is an engine to log to.
void LoadNewScene::_GameStarted() {
    if (AdController* ads = AdController::Instance.Get())
        ads->_GameStart();
    else if (Platform::Engine* engine = GetEngine())
        engine->GetLog().Warning("[LoadNewScene] There is no advert controller to tell");
}

}  // namespace Lexora
