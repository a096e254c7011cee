// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local-notification service as the game uses it: a channel, and repeating reminders.

#include <cstdint>
#include <string>

namespace Lexora {

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;  // the service's default importance
};

struct LocalNotification {
    std::string title, text;
    std::int64_t firstFireUtcMillis = 0;
    int repeatIntervalMinutes = 0;  // 0: fires once
    std::string channelId;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void SendNotification(const LocalNotification& notification) = 0;
    /// The app went to the background (true) or came back (false). A service that needs to
    /// know (the desktop shows reminders only while the game is minimised) listens.
    virtual void SetInBackground(bool inBackground) = 0;
};

}  // namespace Lexora
