// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analytics service as the game uses it: a readiness check, the default app handle and
// fire-and-forget events with one integer parameter.

#include <functional>
#include <string>

namespace Lexora {

/// The service's default app: what the game keeps once the service is ready.
struct AnalyticsApp {
    std::string name;
    bool valid = false;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    /// Checks (and where it can, fixes) what the service needs; answers once with a status,
    /// 0 meaning available. The answer may come on any thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(int status)> onResult) = 0;
    virtual AnalyticsApp DefaultApp() = 0;
    /// Main thread; returns at once.
    virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;
};

}  // namespace Lexora
