// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's "app in the background": the window minimised, and back when it is restored.
// The window's runner raises the event between frames on the main thread; the scene
// composition forwards it to the services that care (the reminders and the adverts). Tests
// raise it themselves.

#include "platform/Event.h"

namespace Lexora {

class AppPause {
public:
    /// Raised with true when the app went to the background, false when it came back.
    static Platform::Event<bool>& OnApplicationPause();
    /// Raises the event, only on a change (a restore without a minimise says nothing).
    static void Set(bool paused);
    static bool Paused() { return paused_; }

private:
    inline static bool paused_ = false;
};

}  // namespace Lexora
