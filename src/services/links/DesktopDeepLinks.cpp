/*
 * Checks incoming links and passes them to the handlers, or holds them in pending_ until one is
 * added. Receive posts to the main-thread queue and ReceiveNow does the work there, so the
 * handlers and pending_ need no lock.
 */
#include "services/links/DesktopDeepLinks.h"

#include "platform/Log.h"
#include "services/MainThreadQueue.h"
#include "services/links/GameLink.h"

namespace Lexora {

DesktopDeepLinks::DesktopDeepLinks(std::shared_ptr<MainThreadQueue> mainThread, Platform::Log& log)
    : mainThread_(std::move(mainThread)), log_(log) {}

Platform::Connection DesktopDeepLinks::AddLinkReceivedHandler(
    std::function<void(const std::string& url)> handler) {
    // Connected before the waiting links go out, so that the new handler gets them.
    auto connection = received_.Connect(std::move(handler));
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
    // The task owns its link but not this object; if the object is gone when it runs, the link is
    // dropped.
    std::weak_ptr<DesktopDeepLinks> weak = weak_from_this();
    mainThread_->Post([weak, link = std::move(link)] {
        if (auto self = weak.lock()) self->ReceiveNow(link);
    });
}

}  // namespace Lexora
