// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/reminders/NotificationController.h"

#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Translation.h"

namespace Lexora {

// Sets up the repeating reminder and passes the game's minimised state to the notification
// service. The channel is registered first, since the reminder names it by id. Without a service,
// each step does nothing.
void NotificationController::Start() {
    InitLocalNotificationsAndroid();
    ScheduleNotificationAndroid();
}

void NotificationController::InitLocalNotificationsAndroid() {
    if (notifications_)
        notifications_->RegisterChannel(
            {kChannelId, kChannelName, kChannelDescription, kChannelImportance});
}

void NotificationController::ScheduleNotificationAndroid() {
    if (!notifications_) return;
    // A repeat interval of 0 would mean a reminder that fires once, so only positive delays go
    // through.
    if (localNotificationDelayMinutesAndroid <= 0) {
        GetEngine()->GetLog().Error("[NotificationController] The reminder delay must be positive");
        return;
    }
    LocalNotification n;
    n.title = Tr(kTitle);
    n.text = Tr(kText);
    // Widened before multiplying: as int, 35792 minutes in milliseconds would already overflow.
    n.firstFireUtcMillis = GetEngine()->Clock().NowUtcMillis() +
                           static_cast<std::int64_t>(localNotificationDelayMinutesAndroid) * 60000;
    n.repeatIntervalMinutes = localNotificationDelayMinutesAndroid;
    n.channelId = kChannelId;
    notifications_->SendNotification(n);
}

void NotificationController::OnApplicationPause(bool paused) {
    // Reminders show only while the game is minimised: turned off, it never is for them.
    const bool enabled = GetEngine()->Prefs().GetInt(kEnabledKey, 1) != 0;
    // The preference is read on each call, so a changed setting counts from the next minimise or
    // restore.
    if (notifications_) notifications_->SetInBackground(paused && enabled);
}

}  // namespace Lexora
