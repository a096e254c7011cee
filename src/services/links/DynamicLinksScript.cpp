// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/links/DynamicLinksScript.h"

#include "platform/Engine.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/links/GameLink.h"

namespace Lexora {

// Starts a level from a received link, once the analytics services are ready. A routine waits for
// their flag and then adds the link handler; each link must yield a level number, and that level
// must be unlocked, before startLevel is called.
void DynamicLinksScript::Start() {
    StartRoutine(WaitForAnalytics());
}

Platform::Routine DynamicLinksScript::WaitForAnalytics() {
    co_await Platform::WaitUntil([] {
        // Looked up again on each check, because the manager may not exist yet.
        AnalyticsManager* manager = AnalyticsManager::Instance.Get();
        return manager && manager->m_initilized_services;
    });
    InitializeDynamicLinks();
}

void DynamicLinksScript::InitializeDynamicLinks() {
    if (!links_) return;
    Platform::Ref<DynamicLinksScript> self = this;
    // Links that were already waiting can arrive inside this call, before handler_ is set. The
    // captured Ref is tested first, so a link that outlives the component is ignored.
    handler_ = links_->AddLinkReceivedHandler([self](const std::string& url) {
        if (self) self->OnDynamicLink(url);
    });
}

void DynamicLinksScript::OnDynamicLink(const std::string& url) {
    Platform::Log& log = GetEngine()->GetLog();
    log.Info("Received dynamic link " + url);
    const std::optional<int> level = GameLink::ParseLevel(url);
    if (!level) {
        log.Warning("[DynamicLinksScript] Not a level link; nothing to open");
        return;
    }
    const std::string n = std::to_string(*level);
    // Calling an empty std::function throws, so both are checked before either is used.
    if (!isLevelUnlocked || !startLevel) {
        log.Warning("[DynamicLinksScript] No game to start level " + n + " in");
        return;
    }
    if (!isLevelUnlocked(*level)) {
        log.Info("[DynamicLinksScript] Level " + n + " is locked; the link is ignored");
        return;
    }
    log.Info("[DynamicLinksScript] Starting level " + n + " from a link");
    startLevel(*level);
}

}  // namespace Lexora
