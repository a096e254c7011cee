// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Attribution on a desktop: there is no attribution network, so the SDK records what the
// game asks of it (configure, start, each tracked event, the consent answer) in the
// analytics event log, without any token. The tracking-consent request asks the player once
// with the service's own prompt; the answer is stored and given at once on later runs, the
// player may change it at any time, and every change of the answer is passed on (the
// uploader sends events only while granted).

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "services/attribution/IAttributionSdk.h"

namespace Lexora::Platform {
class Element;
class Log;
class Preferences;
class WallClock;
}  // namespace Lexora::Platform

namespace Lexora {

class EventLog;

class DesktopAttributionSdk : public IAttributionSdk,
                              public std::enable_shared_from_this<DesktopAttributionSdk> {
public:
    /// Where the prompt is built (null: nowhere to ask).
    using PromptParent = std::function<Platform::Element*()>;

    DesktopAttributionSdk(std::shared_ptr<EventLog> events, const Platform::WallClock& clock,
                          Platform::Preferences& prefs, Platform::Log& log,
                          PromptParent promptParent);

    /// Called with the new answer whenever the player answers the prompt.
    std::function<void(bool granted)> onConsentChanged;

    void Configure(const AttributionConfig& config) override;
    void Start(const AttributionConfig& config) override;
    void TrackEvent(const std::string& eventToken) override;
    void RequestTrackingAuthorization(std::function<void(int status)> onStatus) override;

    /// A new answer given outside the prompt (the settings): stored, recorded and passed on
    /// at once, as a prompt's answer is.
    void Answer(bool granted);

    /// Make it through std::make_shared: the prompt's answer finds the SDK through a weak
    /// reference. Whether the prompt is on screen now:
    bool Prompting() const { return prompting_; }

private:
    void Record(const std::string& name, nlohmann::ordered_json parameters);
    std::shared_ptr<EventLog> events_;
    const Platform::WallClock& clock_;
    Platform::Preferences& prefs_;
    Platform::Log& log_;
    PromptParent promptParent_;
    bool prompting_ = false;
    std::vector<std::function<void(int)>> waiting_;  // requests made while the prompt shows
    int trackedEvents_ = 0;
};

}  // namespace Lexora
