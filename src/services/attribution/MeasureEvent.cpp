// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/attribution/MeasureEvent.h"

#include "platform/Engine.h"

namespace Lexora {

// Passes the event token to the SDK if there is one; the log line omits it.
void MeasureEvent::Start() {
    if (sdk_) sdk_->TrackEvent(eventToken_);
    GetEngine()->GetLog().Info("Measure Event Start = ");
}

}  // namespace Lexora
