// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reports the attribution event once, on its first frame. The event token is a setting and
// never written to the log.

#include <memory>
#include <string>

#include "platform/Component.h"
#include "services/attribution/IAttributionSdk.h"

namespace Lexora {

class MeasureEvent : public Platform::Component {
public:
    MeasureEvent(std::shared_ptr<IAttributionSdk> sdk, std::string eventToken)
        : sdk_(std::move(sdk)), eventToken_(std::move(eventToken)) {}

protected:
    void Start() override;

private:
    std::shared_ptr<IAttributionSdk> sdk_;
    std::string eventToken_;
};

}  // namespace Lexora
