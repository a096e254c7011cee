// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/attribution/AttributionSdkHandller.h"

#include "platform/Engine.h"

namespace Lexora {

// Drives the attribution SDK from two component callbacks: Awake configures and starts it, and
// Start asks for tracking authorisation. Both do without an SDK when the pointer is null. The
// status that comes back is turned into a sentence for the engine's log.
AttributionSdkHandller::AttributionSdkHandller(std::shared_ptr<IAttributionSdk> sdk,
                                               std::string appToken)
    : sdk_(std::move(sdk)), configuredToken_(std::move(appToken)) {}

const char* AttributionSdkHandller::StatusMessage(int status) {
    switch (status) {
        case TrackingStatus::kNotDetermined:
            return "The user has not responded to the access prompt yet.";
        case TrackingStatus::kRestricted:
            return "Access to app-related data is blocked at the device level.";
        case TrackingStatus::kDenied:
            return "The user has denied access to app-related data for device tracking.";
        case TrackingStatus::kAuthorized:
            return "The user has approved access to app-related data for device tracking.";
        default:
            // Start takes null as "log nothing", so an unknown status passes silently.
            return nullptr;
    }
}

void AttributionSdkHandller::Awake() {
    // Overwrites whatever the public field held, and does so even when there is no SDK.
    m_app_token = configuredToken_;
    GetEngine()->GetLog().Info("Started = ");
    if (!sdk_) return;
    AttributionConfig config;
    config.appToken = m_app_token;
    config.environment = AttributionEnvironment::Production;
    config.logLevel = AttributionLogLevel::Verbose;
    config.startDelaySeconds = kStartDelaySeconds;
    // Configure and Start receive the same settings, with Configure first.
    sdk_->Configure(config);
    sdk_->Start(config);
}

void AttributionSdkHandller::Start() {
    if (!sdk_) return;
    // The answer may come after this component is gone (the prompt outlives scenes); the
    // log belongs to the engine, which outlives both.
    Platform::Log* log = &GetEngine()->GetLog();
    sdk_->RequestTrackingAuthorization([log](int status) {
        // StatusMessage is static, so the callback needs only the log pointer and never touches
        // this component.
        if (const char* message = StatusMessage(status)) log->Info(message);
    });
}

}  // namespace Lexora
