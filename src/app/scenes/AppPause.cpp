// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scenes/AppPause.h"

namespace Lexora {

// A function-local static is built on first use, so connecting works whatever order other statics
// are built in.
Platform::Event<bool>& AppPause::OnApplicationPause() {
    static Platform::Event<bool> event;
    return event;
}

void AppPause::Set(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    OnApplicationPause().Invoke(paused);
}

}  // namespace Lexora
