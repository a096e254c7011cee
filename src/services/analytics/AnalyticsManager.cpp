// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/analytics/AnalyticsManager.h"

#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

namespace Lexora {

// Start-up runs in two steps joined by a mutex-guarded slot. Awake claims the single instance and
// asks the service for its status, whose callback only fills the slot; Update polls the slot each
// frame and acts on the first answer once. A status of 0 leads to the start-up events and then the
// readiness flag, while another status is logged and ends the sequence.
AnalyticsManager::AnalyticsManager(std::shared_ptr<IAnalyticsService> service)
    : service_(std::move(service)) {}

void AnalyticsManager::Awake() {
    if (Instance && Instance.Get() != this) {
        GetElement()->Destroy();
        return;
    }
    Instance = this;
    GetEngine()->DontDestroyOnLoad(GetElement());
    if (!service_) {
        GetEngine()->GetLog().Error("[AnalyticsManager] No analytics service is configured");
        return;
    }
    // The answer may outlive the manager; it holds only the shared slot.
    std::weak_ptr<Answer> slot = answer_;
    service_->CheckAndFixDependenciesAsync([slot](int status) {
        // Locking the weak pointer also keeps the mutex alive until the callback is done, even if
        // the manager is destroyed meanwhile.
        if (auto answer = slot.lock()) {
            std::lock_guard lock(answer->mutex);
            answer->status = status;
        }
    });
}

void AnalyticsManager::Update() {
    if (answered_ || Instance.Get() != this) return;
    // Optional because 0 is itself an answer, meaning success, and must be told apart from no
    // answer yet.
    std::optional<int> status;
    {
        std::lock_guard lock(answer_->mutex);
        status = answer_->status;
    }
    if (!status) return;
    // Set before the status is examined, so a failed check is not tried again in this run.
    answered_ = true;
    OnDependenciesChecked(*status);
}

void AnalyticsManager::OnDependenciesChecked(int status) {
    Platform::Engine& engine = *GetEngine();
    if (status != 0) {
        engine.GetLog().Error("[AnalyticsManager] Could not resolve all analytics dependencies: " +
                              std::to_string(status));
        return;
    }
    app = service_->DefaultApp();
    engine.GetLog().Info("[AnalyticsManager] Analytics initialised");
    if (!engine.Prefs().HasKey(kFirstInstallKey)) {
        engine.Prefs().SetInt(kFirstInstallKey, 1);
        RegisterInstallEvent();
    }
    RegisterAppOpenEvent();
    // Set last, so a script that polls the flag sees it only after the app value is stored and the
    // start-up events have been passed to the service.
    m_initilized_services = true;
}

void AnalyticsManager::RegisterInstallEvent() {
    GetEngine()->GetLog().Info("Install Event added");
    if (service_) service_->LogEvent("InstallCount", "install_count", 1);
}

void AnalyticsManager::RegisterAppOpenEvent() {
    GetEngine()->GetLog().Info("AppOpen Event added");
    if (service_) service_->LogEvent("AppOpen", "app_open", 1);
}

void AnalyticsManager::_TestEvent() {
    GetEngine()->GetLog().Info("Event added");
    RegisterAppOpenEvent();
}

}  // namespace Lexora
