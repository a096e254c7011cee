// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calls handed over from the services' own threads (the event-log writer, the link
// handover, the notifier) to the main thread, where the game's callbacks must run. Posting
// is safe from any thread and never waits for the main thread; the pump component drains
// the queue once per frame.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Component.h"

namespace Lexora {

class MainThreadQueue {
public:
    void Post(std::function<void()> call);
    /// Runs every call posted so far, in posting order (calls posted meanwhile wait for the
    /// next drain). Main thread only.
    void Drain();
    /// Adds a call that runs on every drain, after the posted calls (main-thread polling of
    /// a service: timers, schedules).
    void AddTicker(std::function<void()> tick);

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> tickers_;  // main thread only
};

/// Drains a queue once per frame; lives under the persistent root so it survives scenes.
class ServicePump : public Platform::Component {
public:
    explicit ServicePump(std::shared_ptr<MainThreadQueue> queue) : queue_(std::move(queue)) {}

protected:
    void Update() override { queue_->Drain(); }

private:
    std::shared_ptr<MainThreadQueue> queue_;
};

}  // namespace Lexora
