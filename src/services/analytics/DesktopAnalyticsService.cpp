// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/analytics/DesktopAnalyticsService.h"

#include "platform/Clock.h"
#include "services/analytics/EventLog.h"

namespace Lexora {

// Turns game events into JSON lines stamped with the wall clock and queues them on the shared
// event log. The readiness check goes through the same queue.
DesktopAnalyticsService::DesktopAnalyticsService(std::shared_ptr<EventLog> log,
                                                 const Platform::WallClock& clock)
    : log_(std::move(log)), clock_(clock) {}

void DesktopAnalyticsService::CheckAndFixDependenciesAsync(
    std::function<void(int status)> onResult) {
    // The job runs on the log's own thread, which the log outlives.
    EventLog* log = log_.get();
    // CanWrite touches the file handle, which belongs to the writer thread and has no lock, so the
    // check has to run there.
    log->RunOnWriter(
        [log, onResult = std::move(onResult)] { onResult(log->CanWrite() ? 0 : kUnavailable); });
}

AnalyticsApp DesktopAnalyticsService::DefaultApp() {
    return {"[DEFAULT]", true};
}

void DesktopAnalyticsService::LogEvent(const std::string& name, const std::string& parameter,
                                       int value) {
    nlohmann::ordered_json parameters;
    // The parameter's name becomes the key: "level" with 3 gives {"level":3}.
    parameters[parameter] = value;
    log_->Append(EventLog::Line(clock_.NowUtcMillis(), name, parameters));
}

}  // namespace Lexora
