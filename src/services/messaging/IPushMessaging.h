// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The push-message service as the game uses it: message and registration-token handlers,
// and the notification-permission request.

#include <functional>
#include <map>
#include <string>

#include "platform/Event.h"
#include "services/messaging/ServiceTask.h"

namespace Lexora {

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

class IPushMessaging {
public:
    /// The error code of a request on a device that has no push service at all.
    static constexpr const char* kServiceUnavailable = "ServiceUnavailable";

    virtual ~IPushMessaging() = default;
    virtual Platform::Event<const PushMessage&>& MessageReceived() = 0;
    virtual Platform::Event<const std::string&>& TokenReceived() = 0;
    /// Ends, on the main thread, cancelled, faulted or completed.
    virtual void RequestPermissionAsync(std::function<void(const ServiceTask&)> onDone) = 0;
};

}  // namespace Lexora
