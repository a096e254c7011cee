// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Element.h"
#include "services/MainThreadQueue.h"
#include "services/ServiceStandIns.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/messaging/DesktopPushMessaging.h"
#include "services/messaging/PushNotificationScript.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

struct PushTest : ::testing::Test {
    Testing::TestEngine t;
    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
    std::shared_ptr<DesktopPushMessaging> push = std::make_shared<DesktopPushMessaging>(queue);
    PushTest() { t->PersistentRoot().CreateChild("Pump")->AddComponent<ServicePump>(queue); }
    PushNotificationScript* AddScript() {
        return t->Canvas().CreateChild("Push")->AddComponent<PushNotificationScript>(push);
    }
    // The status decides whether the script starts: with 0 it initialises within four frames, with
    // 3 it stays off.
    void AddAnalytics(int status) {
        t->Canvas()
            .CreateChild("Analytics")
            ->AddComponent<AnalyticsManager>(std::make_shared<Testing::StandInAnalytics>(status));
    }
};

TEST_F(PushTest, OnTheDesktopThePermissionRequestFaultsWithOneErrorThatSaysWhy) {
    auto* script = AddScript();
    AddAnalytics(0);
    t.Frames(4);
    ASSERT_TRUE(script->Initialized());
    const auto lines = t->GetLog().Lines();
    // The detail must be the line right after the headline, so the test keeps the headline's
    // position instead of searching for two separate texts.
    const auto at =
        std::find(lines.begin(), lines.end(), "RequestPermissionAsync encounted an error.");
    ASSERT_NE(at, lines.end());
    // Stops the test before the next check would read past the last line.
    ASSERT_NE(at + 1, lines.end());
    EXPECT_EQ(*(at + 1),
              std::string("Error.ServiceUnavailable: ") + DesktopPushMessaging::kErrorText);
    EXPECT_FALSE(t->GetLog().Contains("RequestPermissionAsync completed"));
}

TEST_F(PushTest, WaitsForTheAnalyticsServiceAndStaysOffWhenItIsUnavailable) {
    auto* script = AddScript();
    AddAnalytics(3);
    // More frames than the four that are enough for a successful start, so a false result here is
    // not just a script that needed longer.
    t.Frames(10);
    EXPECT_FALSE(script->Initialized());
    EXPECT_FALSE(t->GetLog().Contains("RequestPermissionAsync"));
}

TEST_F(PushTest, TaskOutcomesAreLoggedAsTheyEnd) {
    auto* script = AddScript();
    ServiceTask canceled{ServiceTask::Status::Canceled, {}};
    ServiceTask completed{ServiceTask::Status::Completed, {}};
    ServiceTask running{};
    // An outer error that only groups two inner ones. The expected lines leave "outer" out: the
    // inner error with a code and the service flag becomes "Error.Unknown: first", the one without
    // them is the bare "second".
    ServiceTask faulted{
        ServiceTask::Status::Faulted,
        {{"outer", "", false, {{"first", "Unknown", true, {}}, {"second", "", false, {}}}}}};
    EXPECT_FALSE(script->LogTaskCompletion(canceled, "Op"));
    EXPECT_TRUE(script->LogTaskCompletion(completed, "Op"));
    EXPECT_FALSE(script->LogTaskCompletion(running, "Op"));
    // Drops what the three calls above logged, so the exact comparison below sees the faulted task
    // alone.
    t->GetLog().ClearLines();
    EXPECT_FALSE(script->LogTaskCompletion(faulted, "Op"));
    EXPECT_EQ(t->GetLog().Lines(), (std::vector<std::string>{"Op encounted an error.",
                                                             "Error.Unknown: first", "second"}));
}

// A device without a push service is the desktop's normal state, not an error: only other
// faults reach the error level. The texts are the same either way.
TEST_F(PushTest, AMissingPushServiceIsInformationOtherFaultsAreErrors) {
    auto* script = AddScript();
    std::vector<Platform::LogLevel> levels;
    // Records the level of each line, which the list of texts does not show.
    t->GetLog().AddSink(
        [&](Platform::LogLevel level, const std::string&) { levels.push_back(level); });
    const TaskError unavailable{"no service", IPushMessaging::kServiceUnavailable, true, {}};
    const TaskError other{"denied", "PermissionDenied", true, {}};
    using L = Platform::LogLevel;
    struct Case {
        const char* name;
        std::vector<TaskError> errors;
        L level;
    };
    // Info needs the unavailable code on all the listed errors, grouped or not. One other error
    // beside it, the same text without the code, or an empty list gives Error.
    const Case cases[] = {
        {"unavailable", {unavailable}, L::Info},
        {"unavailable, grouped", {{"outer", "", false, {unavailable, unavailable}}}, L::Info},
        {"another service error", {other}, L::Error},
        {"unavailable and another", {unavailable, other}, L::Error},
        {"not the service's own", {{"no service", "", false, {}}}, L::Error},
        {"no error listed", {}, L::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        levels.clear();
        EXPECT_FALSE(script->LogTaskCompletion({ServiceTask::Status::Faulted, c.errors}, "Op"));
        // Without this check, two empty vectors would compare equal and a silent call would pass.
        ASSERT_FALSE(levels.empty());
        // The headline and its details must share one level, so the expected vector repeats it
        // once per logged line.
        EXPECT_EQ(levels, std::vector<L>(levels.size(), c.level));
    }

    // The desktop's own request, end to end.
    AddAnalytics(0);
    // Forgets the levels of the table's cases, some of which were errors by design.
    levels.clear();
    t.Frames(4);
    ASSERT_TRUE(t->GetLog().Contains("RequestPermissionAsync encounted an error."));
    EXPECT_EQ(std::count(levels.begin(), levels.end(), L::Error), 0);
}

TEST_F(PushTest, TokensAreNeverLoggedAndACopyRemovesItself) {
    auto* script = AddScript();
    AddAnalytics(0);
    // The script has to be running before the events below are raised, or nothing would be
    // listening to them.
    t.Frames(3);
    push->TokenReceived().Invoke("secret-registration-token");
    push->MessageReceived().Invoke(PushMessage{"sender-42", {}});
    EXPECT_TRUE(t->GetLog().Contains("Received Registration Token: "));
    EXPECT_FALSE(t->GetLog().Contains("secret-registration-token"));
    EXPECT_TRUE(t->GetLog().Contains("Received a new message from: sender-42"));
    AddScript();
    t.Frames(1);
    EXPECT_EQ(PushNotificationScript::Instance.Get(), script);
    // Looks under both roots, so the one script left is counted wherever it lives.
    std::vector<PushNotificationScript*> all;
    t->PersistentRoot().GetComponentsInChildren(all, true);
    t->Canvas().GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 1u);
}

}  // namespace
}  // namespace Lexora
