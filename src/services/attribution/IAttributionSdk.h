// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The install-attribution SDK as the game uses it: configure and start, report events by
// token, and ask for the player's consent to tracking.

#include <functional>
#include <string>

namespace Lexora {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Info, Warn, Error, Suppress };

struct AttributionConfig {
    std::string appToken;  // secret
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    /// The SDK holds back its first report for this long after the start.
    double startDelaySeconds = 0;
};

/// Tracking-consent statuses as the SDK reports them.
struct TrackingStatus {
    static constexpr int kNotDetermined = 0;
    static constexpr int kRestricted = 1;
    static constexpr int kDenied = 2;
    static constexpr int kAuthorized = 3;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void Configure(const AttributionConfig& config) = 0;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    /// Calls back once, on the main thread, with a TrackingStatus value.
    virtual void RequestTrackingAuthorization(std::function<void(int status)> onStatus) = 0;
};

}  // namespace Lexora
