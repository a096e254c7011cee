// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts the attribution SDK when created (production, verbose, a 5.5 s start delay) and,
// on its first frame, asks for tracking consent and logs the answer's meaning. The app
// token is a setting and never written to the log.

#include <memory>
#include <string>

#include "platform/Component.h"
#include "services/attribution/IAttributionSdk.h"

namespace Lexora {

class AttributionSdkHandller : public Platform::Component {
public:
    AttributionSdkHandller(std::shared_ptr<IAttributionSdk> sdk, std::string appToken);

    std::string m_app_token;

    static constexpr double kStartDelaySeconds = 5.5;
    /// The log line for a tracking status, or null for a status with none.
    static const char* StatusMessage(int status);

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<IAttributionSdk> sdk_;
    std::string configuredToken_;
};

}  // namespace Lexora
