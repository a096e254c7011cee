// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/attribution/DesktopAttributionSdk.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "services/analytics/EventLog.h"
#include "services/attribution/ConsentPrompt.h"
#include "services/attribution/TrackingConsent.h"

namespace Lexora {

namespace {

// Stands in for an attribution SDK by writing each call as a line in the local event log and by
// asking the player for consent itself. A stored answer settles a request at once; otherwise the
// request joins a waiting list, and one prompt answers the whole list. Answer saves the choice,
// tells the consent listener and records the event, in that order. App and event tokens are never
// written, only whether they were present.
const char* EnvironmentName(AttributionEnvironment e) {
    return e == AttributionEnvironment::Production ? "production" : "sandbox";
}

const char* LogLevelName(AttributionLogLevel l) {
    switch (l) {
        case AttributionLogLevel::Verbose:
            return "verbose";
        case AttributionLogLevel::Info:
            return "info";
        case AttributionLogLevel::Warn:
            return "warn";
        case AttributionLogLevel::Error:
            return "error";
        case AttributionLogLevel::Suppress:
            return "suppress";
    }
    // Reached only by a value outside the enumerators, which is then described as "info".
    return "info";
}

// What the log keeps of a configuration: everything but the token.
nlohmann::ordered_json Describe(const AttributionConfig& config) {
    return {{"environment", EnvironmentName(config.environment)},
            {"logLevel", LogLevelName(config.logLevel)},
            {"startDelaySeconds", config.startDelaySeconds},
            {"hasAppToken", !config.appToken.empty()}};
}

}  // namespace

DesktopAttributionSdk::DesktopAttributionSdk(std::shared_ptr<EventLog> events,
                                             const Platform::WallClock& clock,
                                             Platform::Preferences& prefs, Platform::Log& log,
                                             PromptParent promptParent)
    : events_(std::move(events)),
      clock_(clock),
      prefs_(prefs),
      log_(log),
      promptParent_(std::move(promptParent)) {}

void DesktopAttributionSdk::Record(const std::string& name, nlohmann::ordered_json parameters) {
    events_->Append(EventLog::Line(clock_.NowUtcMillis(), name, parameters));
}

void DesktopAttributionSdk::Configure(const AttributionConfig& config) {
    Record("attribution_configure", Describe(config));
}

void DesktopAttributionSdk::Start(const AttributionConfig& config) {
    Record("attribution_start", Describe(config));
}

void DesktopAttributionSdk::TrackEvent(const std::string& eventToken) {
    // The index rises by one with each call, so events can be told apart although their tokens are
    // left out.
    Record("attribution_event", {{"index", ++trackedEvents_}, {"hasToken", !eventToken.empty()}});
}

void DesktopAttributionSdk::RequestTrackingAuthorization(std::function<void(int status)> onStatus) {
    // With an answer on record the callback runs inside this call, before it returns, and no
    // prompt is shown.
    if (const auto stored = TrackingConsent::Stored(prefs_)) {
        if (onStatus) onStatus(*stored);
        return;
    }
    // Queued before the checks below, so this request is answered along with the others, whether
    // by an open prompt, a new one or the failure path.
    waiting_.push_back(std::move(onStatus));
    if (prompting_) return;
    Platform::Element* parent = promptParent_ ? promptParent_() : nullptr;
    if (!parent) {
        log_.Warning("[Attribution] Nowhere to show the consent prompt; tracking stays unanswered");
        // Nothing is stored here, so a later request can still show the prompt.
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& w : waiting)
            if (w) w(TrackingStatus::kNotDetermined);
        return;
    }
    prompting_ = true;
    // The prompt can outlive this object. A weak pointer lets a late answer be ignored without
    // keeping the object alive; it requires the object to be owned by a shared_ptr, or lock()
    // would return null and the answer would be lost.
    std::weak_ptr<DesktopAttributionSdk> weak = weak_from_this();
    BuildConsentPrompt(*parent, [weak](bool allowed) {
        auto self = weak.lock();
        if (!self) return;
        const int status = allowed ? TrackingStatus::kAuthorized : TrackingStatus::kDenied;
        self->prompting_ = false;
        // The choice is stored before the waiting callbacks run, so one that asks again finds an
        // answer on record.
        self->Answer(allowed);
        // The list is moved out first because a callback may request authorisation again and so
        // change waiting_ during the loop. The clear gives the moved-from vector a known, empty
        // state.
        auto waiting = std::move(self->waiting_);
        self->waiting_.clear();
        for (auto& w : waiting)
            if (w) w(status);
    });
}

void DesktopAttributionSdk::Answer(bool granted) {
    const int status = granted ? TrackingStatus::kAuthorized : TrackingStatus::kDenied;
    TrackingConsent::Store(prefs_, status);
    // The uploader first: the line below reaches it from the log's writer thread, and a line
    // that arrives before the consent is dropped.
    if (onConsentChanged) onConsentChanged(granted);
    // A refusal is recorded as well, with its own status.
    Record("attribution_consent", {{"status", status}});
}

}  // namespace Lexora
