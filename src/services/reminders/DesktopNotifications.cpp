// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/reminders/DesktopNotifications.h"

#include <chrono>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "services/reminders/IDesktopNotifier.h"

namespace Lexora {

// Keeps reminder schedules and shows the due ones from a worker thread. SendNotification stores a
// schedule, Tick moves what is due into toShow_, and Run takes it from there to the notifier.
// mutex_ guards the queue, its flags, the count and the click handler, while channels_ and
// schedules_ are used without it, so the calls that touch them belong on one thread. The worker
// starts last, once the notifier and its click callback are in place.
DesktopNotifications::DesktopNotifications(std::unique_ptr<IDesktopNotifier> notifier,
                                           const Platform::WallClock& clock, Platform::Log& log)
    : clock_(clock), log_(log), notifier_(std::move(notifier)) {
    notifier_->SetOnActivated([this] {
        // Copied under the lock but called outside it, so the handler may itself call
        // SetActivationHandler without a deadlock.
        std::function<void()> handler;
        {
            std::lock_guard lock(mutex_);
            handler = onActivated_;
        }
        if (handler) handler();
    });
    thread_ = std::thread([this] { Run(); });
}

void DesktopNotifications::SetActivationHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    onActivated_ = std::move(handler);
}

DesktopNotifications::~DesktopNotifications() {
    {
        std::lock_guard lock(mutex_);
        // Changed under the lock so that the worker cannot miss it between testing its condition
        // and falling asleep.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    for (auto& c : channels_)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    channels_.push_back(channel);
}

void DesktopNotifications::SendNotification(const LocalNotification& notification) {
    bool known = false;
    for (const auto& c : channels_) known = known || c.id == notification.channelId;
    if (!known)
        log_.Warning("[Reminders] The channel " + notification.channelId +
                     " is not registered; the reminder is kept all the same");
    // Channel, title and text together identify a reminder. Sending the same three again replaces
    // the schedule, first firing included, instead of adding a second one.
    for (Schedule& s : schedules_)
        if (s.notification.channelId == notification.channelId &&
            s.notification.title == notification.title &&
            s.notification.text == notification.text) {
            s = {notification, notification.firstFireUtcMillis};
            return;
        }
    schedules_.push_back({notification, notification.firstFireUtcMillis});
}

void DesktopNotifications::Tick() {
    if (schedules_.empty()) return;
    const std::int64_t now = clock_.NowUtcMillis();
    for (auto it = schedules_.begin(); it != schedules_.end();) {
        if (now < it->nextFireUtcMillis) {
            ++it;
            continue;
        }
        // A reminder that falls due in the foreground is not shown, yet its schedule still
        // advances below, or ends if it does not repeat.
        if (inBackground_) {
            std::lock_guard lock(mutex_);
            if (!unavailable_) {
                toShow_.push_back(it->notification);
                wake_.notify_all();
            }
        }
        const std::int64_t interval =
            static_cast<std::int64_t>(it->notification.repeatIntervalMinutes) * 60000;
        if (interval <= 0) {
            it = schedules_.erase(it);
            continue;
        }
        // The next firing after now: missed ones are not made up.
        const std::int64_t missed = (now - it->nextFireUtcMillis) / interval;
        // With an interval of 60000, a firing due at 100000 and now at 250000, missed is 2 and the
        // next firing is 100000 + 3 * 60000 = 280000. The extra interval keeps the result later
        // than now even when missed is 0.
        it->nextFireUtcMillis += (missed + 1) * interval;
        ++it;
    }
}

void DesktopNotifications::WaitIdle() {
    std::unique_lock lock(mutex_);
    // busy_ covers the reminder that has left the queue but is still being shown.
    idle_.wait(lock, [this] { return toShow_.empty() && !busy_; });
}

int DesktopNotifications::ShownCount() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

void DesktopNotifications::Run() {
    // How often a shown reminder's click is looked for.
    constexpr auto kPumpInterval = std::chrono::milliseconds(100);
    std::unique_lock lock(mutex_);
    while (true) {
        const auto ready = [this] { return stopping_ || !toShow_.empty(); };
        if (shown_ > 0 && !unavailable_) {
            if (!wake_.wait_for(lock, kPumpInterval, ready)) {
                // The lock is released around the notifier because a click reported from there
                // runs the callback that takes mutex_.
                lock.unlock();
                notifier_->Pump();
                lock.lock();
                continue;
            }
        } else {
            wake_.wait(lock, ready);
        }
        // Stopping wins over reminders still in the queue, which are not shown.
        if (stopping_) {
            lock.unlock();
            notifier_->Stop();
            return;
        }
        const LocalNotification n = toShow_.front();
        toShow_.pop_front();
        busy_ = true;
        // Availability is asked once, with the first reminder. A negative answer sets
        // unavailable_, after which Tick queues nothing more.
        const bool check = !checked_;
        checked_ = true;
        lock.unlock();
        std::string why;
        bool ok = true;
        if (check && !notifier_->Available(why)) {
            log_.Warning("[Reminders] No desktop notification service is reachable (" + why +
                         "); reminders are not shown");
            ok = false;
        }
        bool shown = false;
        std::string error;
        if (ok) {
            shown = notifier_->Show(n.title, n.text, error);
            if (!shown) log_.Warning("[Reminders] A reminder could not be shown: " + error);
        }
        lock.lock();
        if (!ok) {
            unavailable_ = true;
            // Also drops what Tick queued while the lock was released, so that WaitIdle can
            // return.
            toShow_.clear();
        }
        if (shown) ++shown_;
        busy_ = false;
        idle_.notify_all();
    }
}

}  // namespace Lexora
