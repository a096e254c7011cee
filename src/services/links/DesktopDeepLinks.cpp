// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/links/DesktopDeepLinks.h"

#include "platform/Log.h"
#include "services/MainThreadQueue.h"
#include "services/links/GameLink.h"

namespace Lexora {

// Brings links from any thread to the handlers on the main thread. Receive keeps the newest link
// in a single slot and posts a task; DeliverHanded empties the slot and passes the link to
// ReceiveNow, which checks it, then invokes the handlers or queues it for the first one added.
DesktopDeepLinks::DesktopDeepLinks(std::shared_ptr<MainThreadQueue> mainThread, Platform::Log& log)
    : mainThread_(std::move(mainThread)), log_(log) {}

Platform::Connection DesktopDeepLinks::AddLinkReceivedHandler(
    std::function<void(const std::string& url)> handler) {
    auto connection = received_.Connect(std::move(handler));
    // Emptied before the calls, so a handler that adds another handler cannot deliver these links
    // twice.
    auto waiting = std::move(pending_);
    pending_.clear();
    for (const std::string& link : waiting) received_.Invoke(link);
    return connection;
}

void DesktopDeepLinks::ReceiveNow(const std::string& link) {
    if (const std::string wrong = GameLink::Validate(link); !wrong.empty()) {
        // The text itself is not logged: it is outside input that failed the check.
        log_.Warning("[DeepLinks] A link was refused: " + wrong);
        return;
    }
    if (received_.HasListeners())
        received_.Invoke(link);
    else
        pending_.push_back(link);
}

void DesktopDeepLinks::Receive(std::string link) {
    {
        std::lock_guard lock(handedMutex_);
        const bool posted = handed_.has_value();
        handed_ = std::move(link);
        ++handedCount_;
        // A full slot means a task is already on its way: A, B and C before it runs make one post,
        // a count of 3, and only C is delivered.
        if (posted) return;
    }
    std::weak_ptr<DesktopDeepLinks> weak = weak_from_this();
    mainThread_->Post([weak] {
        if (auto self = weak.lock()) self->DeliverHanded();
    });
}

void DesktopDeepLinks::DeliverHanded() {
    std::optional<std::string> link;
    std::size_t count = 0;
    {
        // Released before delivery, since a handler that calls Receive would lock this mutex
        // again.
        std::lock_guard lock(handedMutex_);
        link.swap(handed_);
        std::swap(count, handedCount_);
    }
    if (!link) return;
    if (count > 1)
        log_.Info("[DeepLinks] " + std::to_string(count) +
                  " links were handed over at once; only the last is opened");
    ReceiveNow(*link);
}

}  // namespace Lexora
