#pragma once
// Puts one notification on the desktop's screen. Calls may block (they talk to the
// notification service over D-Bus), so the scheduler makes them on a thread of its own.

#include <string>

namespace Lexora {

class IDesktopNotifier {
public:
    virtual ~IDesktopNotifier() = default;
    /// Whether a notification service answers; on false, `why` says what failed.
    virtual bool Available(std::string& why) = 0;
    virtual bool Show(const std::string& title, const std::string& text, std::string& error) = 0;
};

}  // namespace Lexora
