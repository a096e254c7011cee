// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts one notification on the desktop's screen. Calls may block (they talk to the
// notification service over D-Bus), so the scheduler makes them on a thread of its own.

#include <functional>
#include <string>

namespace Lexora {

class IDesktopNotifier {
public:
    virtual ~IDesktopNotifier() = default;
    /// Whether a notification service answers; on false, `why` says what failed.
    virtual bool Available(std::string& why) = 0;
    virtual bool Show(const std::string& title, const std::string& text, std::string& error) = 0;
    /// Called (on the scheduler's thread, from Pump) when the player clicks a notification.
    virtual void SetOnActivated(std::function<void()> handler) { (void)handler; }
    /// The scheduler's thread, now and then once something was shown: takes in the desktop's
    /// answers (a click).
    virtual void Pump() {}
    /// The scheduler's thread, as it ends: lets go of what it made there.
    virtual void Stop() {}
};

}  // namespace Lexora
