// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Subscribes to push messages and their registration token once the analytics service is
// ready, asks for notification permission, and logs what the service answers. One script
// lives for the whole app: the first survives scene loads, later copies remove themselves.
// The token itself is never written to the log.

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "services/messaging/IPushMessaging.h"

namespace Lexora {

class PushNotificationScript : public Platform::Component {
public:
    explicit PushNotificationScript(std::shared_ptr<IPushMessaging> messaging)
        : messaging_(std::move(messaging)) {}

    inline static Platform::Ref<PushNotificationScript> Instance;

    /// Logs how the task ended; true only when it completed.
    bool LogTaskCompletion(const ServiceTask& task, const std::string& operation);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);

    /// Whether the messaging start-up has run.
    bool Initialized() const { return initialized_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Routine WaitForAnalytics();
    void InitializeMessaging();

    std::shared_ptr<IPushMessaging> messaging_;
    Platform::Connection messageHandler_, tokenHandler_;
    bool initialized_ = false;
};

}  // namespace Lexora
