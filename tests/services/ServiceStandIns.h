// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording stand-ins for the outside services, for tests only.

#include <string>
#include <vector>

#include "services/analytics/IAnalyticsService.h"

namespace Lexora::Testing {

/// Answers the readiness check at once with a fixed status and records events.
struct StandInAnalytics : IAnalyticsService {
    int status = 0;
    std::vector<std::string> events;
    explicit StandInAnalytics(int s = 0) : status(s) {}
    void CheckAndFixDependenciesAsync(std::function<void(int)> onResult) override {
        onResult(status);
    }
    AnalyticsApp DefaultApp() override { return {"stand-in", true}; }
    void LogEvent(const std::string& name, const std::string&, int) override {
        events.push_back(name);
    }
};

}  // namespace Lexora::Testing
