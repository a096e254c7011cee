// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/messaging/DesktopPushMessaging.h"

#include "services/MainThreadQueue.h"

namespace Lexora {

void DesktopPushMessaging::RequestPermissionAsync(std::function<void(const ServiceTask&)> onDone) {
    ServiceTask task;
    task.status = ServiceTask::Status::Faulted;
    task.errors.push_back({kErrorText, kErrorCode, true, {}});
    // Asynchronous like any service answer: it arrives with the next drain of the queue.
    mainThread_->Post([task, onDone = std::move(onDone)] {
        if (onDone) onDone(task);
    });
}

}  // namespace Lexora
