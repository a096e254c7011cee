// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// There is no push-message service on a desktop: no token is issued and no message ever
// arrives, and the permission request ends faulted with one service error that says so
// (never a pretend success). That is the normal state of a desktop: the script logs it as
// information, not as an error.

#include <memory>

#include "services/messaging/IPushMessaging.h"

namespace Lexora {

class MainThreadQueue;

class DesktopPushMessaging : public IPushMessaging {
public:
    static constexpr const char* kErrorCode = kServiceUnavailable;
    static constexpr const char* kErrorText =
        "There is no push-message service on this desktop; no messages will arrive.";

    explicit DesktopPushMessaging(std::shared_ptr<MainThreadQueue> mainThread)
        : mainThread_(std::move(mainThread)) {}

    Platform::Event<const PushMessage&>& MessageReceived() override { return messages_; }
    Platform::Event<const std::string&>& TokenReceived() override { return tokens_; }
    void RequestPermissionAsync(std::function<void(const ServiceTask&)> onDone) override;

private:
    std::shared_ptr<MainThreadQueue> mainThread_;
    Platform::Event<const PushMessage&> messages_;
    Platform::Event<const std::string&> tokens_;
};

}  // namespace Lexora
