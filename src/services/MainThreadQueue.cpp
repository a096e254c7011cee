// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/MainThreadQueue.h"

namespace Lexora {

// Collects calls under a lock and runs them outside it, followed by the tickers.
void MainThreadQueue::Post(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(call));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(mutex_);
        // Swapping empties the list and ends the locked part quickly, so a running call can Post
        // again without deadlocking.
        calls.swap(pending_);
    }
    for (auto& call : calls) call();
    for (std::size_t i = 0; i < tickers_.size(); ++i) tickers_[i]();
}

void MainThreadQueue::AddTicker(std::function<void()> tick) {
    tickers_.push_back(std::move(tick));
}

}  // namespace Lexora
