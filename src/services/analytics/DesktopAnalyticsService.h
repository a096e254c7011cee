// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Analytics on a desktop: events go to the local event log (and from there, with consent,
// to the uploader). The service is available when the event log's file can be opened for
// appending; the check runs on the log's writer thread and answers from there.

#include <memory>

#include "services/analytics/IAnalyticsService.h"

namespace Lexora::Platform {
class WallClock;
}

namespace Lexora {

class EventLog;

class DesktopAnalyticsService : public IAnalyticsService {
public:
    /// Status answered when the event log cannot be written.
    static constexpr int kUnavailable = 2;

    DesktopAnalyticsService(std::shared_ptr<EventLog> log, const Platform::WallClock& clock);

    void CheckAndFixDependenciesAsync(std::function<void(int status)> onResult) override;
    AnalyticsApp DefaultApp() override;
    void LogEvent(const std::string& name, const std::string& parameter, int value) override;

private:
    std::shared_ptr<EventLog> log_;
    const Platform::WallClock& clock_;
};

}  // namespace Lexora
