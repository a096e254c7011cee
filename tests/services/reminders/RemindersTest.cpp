// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/Element.h"
#include "platform/Preferences.h"
#include "services/reminders/DesktopNotifications.h"
#include "services/reminders/FakeNotificationService.h"
#include "services/reminders/IDesktopNotifier.h"
#include "services/reminders/LibnotifyLibrary.h"
#include "services/reminders/LibnotifyNotifier.h"
#include "services/reminders/NotificationController.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

constexpr std::int64_t kMinute = 60000;
constexpr std::int64_t kStart = 1767614400000;  // 2026-01-05 12:00 UTC

// Records what it is asked to show. Its data sits in a shared block because the notifier itself is
// moved into DesktopNotifications, after which the test can no longer reach it directly.
struct StandInNotifier : IDesktopNotifier {
    struct Shared {
        bool available = true;
        int checks = 0;
        std::vector<std::string> shown;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    bool Available(std::string& why) override {
        // Counted so that a test can prove an unreachable service is not asked again.
        ++shared->checks;
        if (!shared->available) why = "stand-in says no";
        return shared->available;
    }
    bool Show(const std::string& title, const std::string& text, std::string&) override {
        shared->shown.push_back(title + " / " + text);
        return true;
    }
};

struct RemindersTest : ::testing::Test {
    Testing::TestEngine t;
    std::shared_ptr<StandInNotifier::Shared> desktop;
    std::shared_ptr<DesktopNotifications> notifications;
    NotificationController* controller = nullptr;
    // The clock is fixed before the scheduler is built on it, and the shared block is taken before
    // the notifier is moved away.
    RemindersTest() {
        t->Clock().SetFixed(kStart);
        auto notifier = std::make_unique<StandInNotifier>();
        desktop = notifier->shared;
        notifications =
            std::make_shared<DesktopNotifications>(std::move(notifier), t->Clock(), t->GetLog());
    }
    // May be called repeatedly, like a scene that loads again; controller then points to the
    // newest one. The frame gives the component its start, where the reminder gets scheduled.
    void AddController(int minutes = 30) {
        controller = t->Canvas()
                         .CreateChild("Reminders")
                         ->AddComponent<NotificationController>(notifications, minutes);
        t.Frames(1);
    }
    // Moves the wall clock on and lets the scheduler look.
    void At(std::int64_t minutesAfterStart) {
        // Counted from kStart, not from the last call: At(30) sets kStart + 1,800,000 ms however
        // often the clock moved before, and repeating At(29) leaves the time where it is.
        t->Clock().SetFixed(kStart + minutesAfterStart * kMinute);
        notifications->Tick();
        // Lets work begun by the tick finish, so the shown list can be read right after.
        notifications->WaitIdle();
    }
};

TEST_F(RemindersTest, TheRepeatingReminderShowsOnlyWhileTheGameIsMinimised) {
    AddController(30);
    ASSERT_EQ(notifications->ScheduledCount(), 1u);
    At(29);
    // True stands for the game being minimised, false for the player coming back.
    controller->OnApplicationPause(true);
    At(29);
    EXPECT_TRUE(desktop->shown.empty());
    At(30);
    EXPECT_EQ(desktop->shown,
              std::vector<std::string>{"Time to exercise your brain! / Tap here to play now."});
    controller->OnApplicationPause(false);
    At(60);  // in the game: skipped
    EXPECT_EQ(desktop->shown.size(), 1u);
    controller->OnApplicationPause(true);
    // The reminder due at 60 was dropped, not put off: minimising afterwards does not bring it
    // back, and the next one is due at 90.
    At(89);
    EXPECT_EQ(desktop->shown.size(), 1u);
    At(90);
    EXPECT_EQ(desktop->shown.size(), 2u);
    // Asleep for five intervals: one reminder on waking, then the rhythm goes on.
    At(245);
    // The times 120, 150, 180, 210 and 240 have all passed, yet the count rises by just one.
    EXPECT_EQ(desktop->shown.size(), 3u);
    // The rhythm keeps to the first schedule: the next reminder comes at 270, which is 9 times 30,
    // and not at 275, thirty minutes after the late one.
    At(269);
    EXPECT_EQ(desktop->shown.size(), 3u);
    At(270);
    EXPECT_EQ(desktop->shown.size(), 4u);
}

// The player turned reminders off in the settings: minimised, nothing shows; turned on
// again, the next minimise shows them, without a restart.
TEST_F(RemindersTest, RemindersTurnedOffShowNothingUntilTurnedOnAgain) {
    AddController(30);
    t->Prefs().SetInt(NotificationController::kEnabledKey, 0);
    controller->OnApplicationPause(true);
    At(30);
    EXPECT_TRUE(desktop->shown.empty());
    controller->OnApplicationPause(false);
    t->Prefs().SetInt(NotificationController::kEnabledKey, 1);
    // Minimising again is what applies the changed setting. The reminder due at 30 is lost, so the
    // next is at 60.
    controller->OnApplicationPause(true);
    At(60);
    EXPECT_EQ(desktop->shown.size(), 1u);
}

// Each load of the game scene schedules the reminder: the process keeps one schedule, the
// last, so a minimised game shows one reminder, not one per load.
TEST_F(RemindersTest, SceneLoadsKeepOneReminder) {
    for (int i = 0; i < 3; ++i) {
        // The loads happen at minutes 0, 1 and 2. The last schedule wins, so the reminders are due
        // at 32 and 62, and nothing shows at 31, when the second load's would have been due.
        t->Clock().SetFixed(kStart + i * kMinute);
        AddController(30);
    }
    EXPECT_EQ(notifications->ScheduledCount(), 1u);
    controller->OnApplicationPause(true);
    At(31);
    EXPECT_TRUE(desktop->shown.empty());
    At(32);
    EXPECT_EQ(desktop->shown.size(), 1u);
    At(62);
    EXPECT_EQ(desktop->shown.size(), 2u);
}

TEST_F(RemindersTest, NoNotificationServiceIsOneLogLineAndNoMoreTries) {
    desktop->available = false;
    AddController(10);
    controller->OnApplicationPause(true);
    // Six due times pass while the game is minimised, but the service is checked once and the log
    // gets one line.
    for (int m = 10; m <= 60; m += 10) At(m);
    EXPECT_EQ(desktop->checks, 1);
    EXPECT_TRUE(desktop->shown.empty());
    EXPECT_EQ(t->GetLog().Count("No desktop notification service is reachable (stand-in says no)"),
              1u);
}

TEST(LibnotifyNotifier, WithoutASessionBusItSaysSoAndStartsNoBus) {
    // An empty runtime folder, so that no bus socket can be found there once the address variable
    // is gone.
    const std::string runtime = Testing::MakeTempDir("nobus");
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    // Copied into strings, since the pointers from getenv may no longer be valid after the
    // environment changes.
    const std::string savedBus = bus ? bus : "", savedXdg = xdg ? xdg : "";
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    LibnotifyNotifier notifier;
    std::string why;
    EXPECT_FALSE(notifier.Available(why));
    EXPECT_EQ(why, "there is no session bus");
    // Later tests in this process need the old environment. The checks above use EXPECT, which
    // carries on after a failure, so the restore is still reached.
    if (bus) ::setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
    if (xdg)
        ::setenv("XDG_RUNTIME_DIR", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::remove_all(runtime);
}

// On a desktop's notification service, a reminder is the game's: its icon and desktop entry
// name it, and a click on it (the default action) reaches the activation handler.
TEST(LibnotifyNotifier, AReminderCarriesTheGamesIconAndEntryAndAClickComesBack) {
    // Asked before the fake service is constructed, because its constructor already starts the
    // daemon.
    if (!Testing::FakeNotificationService::CanRun()) GTEST_SKIP() << "dbus-daemon is not installed";
    // Declared first so that it is destroyed last, after the notifier that talks to its bus.
    Testing::FakeNotificationService service;
    ASSERT_TRUE(service.Ready());
    Testing::TestEngine t;
    t->Clock().SetFixed(kStart);
    // Atomic because the click may be reported from another thread than the one waiting below.
    std::atomic<int> clicks = 0;
    {
        // The inner scope ends the notifications before the final count is read, and before the
        // engine that owns their clock and log goes away.
        DesktopNotifications notifications(std::make_unique<LibnotifyNotifier>(), t->Clock(),
                                           t->GetLog());
        notifications.SetActivationHandler([&clicks] { ++clicks; });
        // The channel's id is the one the notification below names.
        notifications.RegisterChannel({"reminders", "Reminders", "", 3});
        notifications.SendNotification(
            {"Come back", "A puzzle waits", kStart + kMinute, 30, "reminders"});
        // Reminders are shown only in the background, so without this the tick would send nothing.
        notifications.SetInBackground(true);
        t->Clock().SetFixed(kStart + kMinute);
        notifications.Tick();
        notifications.WaitIdle();
        // The entry read below exists only if something was shown. On failure the last log line is
        // printed, and the empty check keeps back() off an empty list.
        ASSERT_EQ(notifications.ShownCount(), 1)
            << (t->GetLog().Lines().empty() ? "" : t->GetLog().Lines().back());
        auto sent = service.Notifications();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].appName, "Lexora");
        EXPECT_EQ(sent[0].summary, "Come back");
        EXPECT_EQ(sent[0].body, "A puzzle waits");
        EXPECT_EQ(sent[0].icon, "org.lexora.Lexora");
        EXPECT_EQ(sent[0].stringHints["desktop-entry"], "org.lexora.Lexora");
        // Actions travel as a flat list of key and label pairs: "default" is the key, "Play" the
        // label.
        EXPECT_EQ(sent[0].actions, (std::vector<std::string>{"default", "Play"}));

        service.Invoke(sent[0].id, "default");
        // The signal crosses the bus asynchronously, so the test polls, stopping at the first
        // click or after five seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (clicks == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(clicks.load(), 1);
}

// The library is opened by name when the first reminder is due: every function the notifier
// calls must be found in the installed one.
TEST(LibnotifyNotifier, TheLibraryOpensWithEveryFunctionTheNotifierCalls) {
    std::string error;
    const LibnotifyLibrary* library = LibnotifyLibrary::Get(error);
    // Ends the test with the loader's message before the pointer is used.
    ASSERT_NE(library, nullptr) << error;
    EXPECT_TRUE(library->init && library->uninit && library->getServerInfo &&
                library->notificationNew && library->setAppName && library->show &&
                library->setHintString && library->addAction && library->free &&
                library->errorFree && library->objectUnref && library->contextNew &&
                library->contextUnref && library->contextPush && library->contextPop &&
                library->contextIteration);
}

}  // namespace
}  // namespace Lexora
