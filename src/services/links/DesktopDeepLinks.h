// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deep links on a desktop: a link comes from the command line at start, or from a second
// process through the link handover while the game runs. Links are checked (GameLink) and a
// bad one is logged and dropped. Links that arrive before any handler is listening (the
// handler is added once the analytics service is ready) wait and are delivered, in order,
// to the first handler added; each link is delivered once. Links handed over faster than
// frames pass are coalesced: of those that arrive before the main thread takes them, only
// the last is delivered (each link would replace the level the one before it opened).

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/links/IDeepLinks.h"

namespace Lexora::Platform {
class Log;
}

namespace Lexora {

class MainThreadQueue;

class DesktopDeepLinks : public IDeepLinks, public std::enable_shared_from_this<DesktopDeepLinks> {
public:
    DesktopDeepLinks(std::shared_ptr<MainThreadQueue> mainThread, Platform::Log& log);

    Platform::Connection AddLinkReceivedHandler(
        std::function<void(const std::string& url)> handler) override;

    /// Hands a link in from any thread (make the object with std::make_shared); it reaches
    /// the handlers on the main thread.
    void Receive(std::string link);
    /// Main thread: the link from the command line, checked and queued at once.
    void ReceiveNow(const std::string& link);

    std::size_t PendingCount() const { return pending_.size(); }

private:
    void DeliverHanded();

    std::shared_ptr<MainThreadQueue> mainThread_;
    std::mutex handedMutex_;
    std::optional<std::string> handed_;  // the last link handed in, not yet taken
    std::size_t handedCount_ = 0;        // links handed in since the main thread last took one
    Platform::Log& log_;
    Platform::Event<const std::string&> received_;
    std::vector<std::string> pending_;  // main thread only
};

}  // namespace Lexora
