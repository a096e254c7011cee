// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reminders on a desktop. Each reminder the game schedules fires at its first time and then
// every interval, as long as the game runs (no background process is left behind). A firing
// is shown on the desktop only while the game is minimised: while the player is in the game
// a reminder to come and play has no purpose, so it is skipped. Firings missed while the
// machine slept are shown once, not in a burst.
//
// The desktop calls go to a thread of the scheduler's own. When no notification service is
// reachable, one log line says so and reminders are not tried again in this run.
//
// A reminder is known by its channel, title and text: scheduling the same one again (each
// load of the game scene does) replaces its schedule, so a process keeps one. A click on a
// shown reminder reaches the activation handler, on the scheduler's thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "services/reminders/ILocalNotifications.h"

namespace Lexora::Platform {
class Log;
class WallClock;
}  // namespace Lexora::Platform

namespace Lexora {

class IDesktopNotifier;

class DesktopNotifications : public ILocalNotifications {
public:
    DesktopNotifications(std::unique_ptr<IDesktopNotifier> notifier,
                         const Platform::WallClock& clock, Platform::Log& log);
    ~DesktopNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void SendNotification(const LocalNotification& notification) override;
    void SetInBackground(bool inBackground) override { inBackground_ = inBackground; }
    /// Called on the scheduler's thread when the player clicks a shown reminder.
    void SetActivationHandler(std::function<void()> handler);

    /// Main thread, once per frame: fires what is due.
    void Tick();
    /// Waits until every notification handed to the desktop so far has been tried (tests).
    void WaitIdle();

    std::size_t ScheduledCount() const { return schedules_.size(); }
    int ShownCount() const;

private:
    struct Schedule {
        LocalNotification notification;
        std::int64_t nextFireUtcMillis;
    };
    void Run();

    const Platform::WallClock& clock_;
    Platform::Log& log_;
    std::vector<NotificationChannel> channels_;
    std::vector<Schedule> schedules_;
    bool inBackground_ = false;

    std::unique_ptr<IDesktopNotifier> notifier_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<LocalNotification> toShow_;
    bool busy_ = false;
    bool stopping_ = false;
    bool unavailable_ = false;
    bool checked_ = false;
    int shown_ = 0;
    std::function<void()> onActivated_;
    std::thread thread_;
};

}  // namespace Lexora
