// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/messaging/PushNotificationScript.h"

#include <algorithm>
#include <vector>

#include "platform/Element.h"
#include "platform/Engine.h"
#include "services/analytics/AnalyticsManager.h"

namespace Lexora {

namespace {
// Keeps one script alive across scenes, waits for the analytics manager to report its services as
// started, then subscribes to messages and tokens and asks for permission. Awake decides which
// copy is the instance, and Start launches the waiting routine for that one alone. The permission
// answer arrives later through LogTaskCompletion. A manager that does not exist yet counts as not
// ready, so the wait simply goes on.
bool AnalyticsReady() {
    AnalyticsManager* manager = AnalyticsManager::Instance.Get();
    return manager && manager->m_initilized_services;
}
}  // namespace

void PushNotificationScript::Awake() {
    if (Instance && Instance.Get() != this) {
        GetElement()->Destroy();
        return;
    }
    Instance = this;
    GetEngine()->DontDestroyOnLoad(GetElement());
}

void PushNotificationScript::Start() {
    // Should Start still run on a surplus copy, it must not subscribe, or each message would be
    // logged twice.
    if (Instance.Get() != this) return;
    StartRoutine(WaitForAnalytics());
}

Platform::Routine PushNotificationScript::WaitForAnalytics() {
    co_await Platform::WaitUntil(AnalyticsReady);
    InitializeMessaging();
}

void PushNotificationScript::InitializeMessaging() {
    // With no service nothing is connected and Initialized() stays false.
    if (!messaging_) return;
    // The callbacks hold this reference instead of a plain this and test it first. The permission
    // answer needs that most, as the disconnects in OnDestroy do not cover it.
    Platform::Ref<PushNotificationScript> self = this;
    messageHandler_ = messaging_->MessageReceived().Connect([self](const PushMessage& m) {
        if (self) self->OnMessageReceived(m);
    });
    tokenHandler_ = messaging_->TokenReceived().Connect([self](const std::string& token) {
        if (self) self->OnTokenReceived(token);
    });
    // Set before permission is answered, so it says that the handlers are connected, not that
    // permission was given.
    initialized_ = true;
    GetEngine()->GetLog().Info("[PushNotificationScript] Messaging initialised");
    messaging_->RequestPermissionAsync([self](const ServiceTask& task) {
        if (self) self->LogTaskCompletion(task, "RequestPermissionAsync");
    });
}

void PushNotificationScript::OnDestroy() {
    messageHandler_.Disconnect();
    tokenHandler_.Disconnect();
}

bool PushNotificationScript::LogTaskCompletion(const ServiceTask& task,
                                               const std::string& operation) {
    Platform::Log& log = GetEngine()->GetLog();
    if (task.IsCanceled()) {
        log.Info(operation + " canceled.");
        return false;
    }
    if (task.IsFaulted()) {
        // These pointers lead into task and are valid only as long as it is.
        const std::vector<const TaskError*> errors = task.Flattened();
        // No push service on the device (every desktop) is how things are, not a failure
        // anyone can mend: it is reported, but not at the error level.
        const bool unavailable =
            !errors.empty() && std::all_of(errors.begin(), errors.end(), [](const TaskError* e) {
                return e->isServiceError &&
                       e->serviceErrorCode == IPushMessaging::kServiceUnavailable;
            });
        // A single error of another kind raises the whole report to the error level. So does a
        // fault without any errors: all_of is true for an empty list, hence the separate test for
        // that.
        const Platform::LogLevel level =
            unavailable ? Platform::LogLevel::Info : Platform::LogLevel::Error;
        log.Write(level, operation + " encounted an error.");
        for (const TaskError* error : errors) {
            if (error->isServiceError)
                log.Write(level, "Error." + error->serviceErrorCode + ": " + error->message);
            else
                log.Write(level, error->message);
        }
        return false;
    }
    if (task.IsCompleted()) {
        log.Info(operation + " completed");
        return true;
    }
    // Reached while the task is still running; nothing is logged.
    return false;
}

void PushNotificationScript::OnTokenReceived(const std::string&) {
    GetEngine()->GetLog().Info("Received Registration Token: ");
}

void PushNotificationScript::OnMessageReceived(const PushMessage& message) {
    GetEngine()->GetLog().Info("Received a new message from: " + message.from);
}

}  // namespace Lexora
