// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the reminder channel and schedules the repeating reminder on its first frame;
// a later load of the scene schedules it again, which replaces the earlier schedule. The
// window's minimise and restore reach the service through OnApplicationPause; with
// reminders turned off in the settings, a minimised game shows none.

#include <memory>

#include "platform/Component.h"
#include "platform/Translation.h"
#include "services/reminders/ILocalNotifications.h"

namespace Lexora {

class NotificationController : public Platform::Component {
public:
    NotificationController(std::shared_ptr<ILocalNotifications> notifications, int delayMinutes)
        : localNotificationDelayMinutesAndroid(delayMinutes),
          notifications_(std::move(notifications)) {}

    /// Minutes to the first reminder and between reminders (a setting).
    int localNotificationDelayMinutesAndroid;

    void InitLocalNotificationsAndroid();
    void ScheduleNotificationAndroid();
    /// The game was minimised (true) or restored (false).
    void OnApplicationPause(bool paused);

    static constexpr const char* kChannelId = "channel_id";
    static constexpr const char* kChannelName = "Default Channel";
    static constexpr const char* kChannelDescription = "Generic notifications";
    static constexpr int kChannelImportance = 3;
    /// The player's switch for reminders (the settings screen): 0 keeps them from showing.
    static constexpr const char* kEnabledKey = "notifications_enabled";
    static constexpr const char* kTitle = TrNoop("Time to exercise your brain!");
    static constexpr const char* kText = TrNoop("Tap here to play now.");

protected:
    void Start() override;

private:
    std::shared_ptr<ILocalNotifications> notifications_;
};

}  // namespace Lexora
