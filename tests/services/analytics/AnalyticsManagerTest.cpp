// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/DataDirectory.h"
#include "platform/Preferences.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/DesktopAnalyticsService.h"
#include "services/analytics/EventLog.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

// Runs the analytics manager on a data folder and checks which events reach the log file, in what
// order, and on which thread they are sent. A GameRun joins an engine, an event log, the desktop
// service and a manager, so a second one on the same folder acts as a later launch. The readiness
// answer does not come at once, so tests tick frames until it is handled, flush the log, and only
// then read the names back. The last test uses a service of its own that answers from another
// thread.
std::vector<std::string> EventNames(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);)
        names.push_back(nlohmann::json::parse(line)["name"].get<std::string>());
    return names;
}

// One run of the game on a data folder: an engine, the desktop service and the manager.
struct GameRun {
    Platform::EngineConfig config;
    std::unique_ptr<Platform::Engine> engine;
    std::shared_ptr<EventLog> events;
    AnalyticsManager* manager = nullptr;

    explicit GameRun(const std::string& dataDir) {
        config.dataDir = dataDir;
        config.assetsDir = LEXORA_ASSETS_DIR;
        engine = std::make_unique<Platform::Engine>(config);
        // The limit of 1 MiB is far above what these tests write, so the log does not rotate and
        // the names stay in one file.
        events = std::make_shared<EventLog>(engine->Data().PathOf(EventLog::kFileName), 1 << 20,
                                            engine->GetLog());
        auto service = std::make_shared<DesktopAnalyticsService>(events, engine->Clock());
        manager =
            engine->Canvas().CreateChild("Analytics")->AddComponent<AnalyticsManager>(service);
    }
    // Each round ticks one frame and sleeps a millisecond, which gives the answer time to arrive.
    // After 200 rounds it gives up without an error, and the caller's own checks then fail. The
    // flush puts queued lines on disk before a test reads the file.
    void FramesUntilAnswered() {
        for (int i = 0; i < 200 && !manager->m_initilized_services; ++i) {
            engine->Tick(1.0 / 60);
            // A failed check leaves the flag false, so the log line is what ends the wait in that
            // case.
            if (engine->GetLog().Contains("analytics dependencies")) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        events->Flush();
    }
};

struct AnalyticsManagerTest : ::testing::Test {
    std::string dir = Testing::MakeTempDir("analytics");
    std::string eventsPath = dir + "/analytics.jsonl";
    // Runs after the test body's own objects are gone, so no run is still using the folder when it
    // is deleted.
    ~AnalyticsManagerTest() override { std::filesystem::remove_all(dir); }
};

TEST_F(AnalyticsManagerTest, FirstRunSendsInstallThenAppOpenLaterRunsOnlyAppOpen) {
    {
        // Each run has its own block, so its engine and log are torn down before the next one
        // opens the same folder.
        GameRun first(dir);
        // Set before the first tick, so the time in the first line is known: it is the
        // 12:00:00.000Z compared at the end of this test.
        first.engine->Clock().SetFixed(1767614400000);
        first.FramesUntilAnswered();
        EXPECT_TRUE(first.manager->m_initilized_services);
        EXPECT_TRUE(first.manager->app.valid);
        EXPECT_EQ(first.engine->Prefs().GetInt("First_Install", -1), 1);
        EXPECT_TRUE(first.engine->GetLog().Contains("Install Event added"));
        EXPECT_EQ(EventNames(eventsPath), (std::vector<std::string>{"InstallCount", "AppOpen"}));
    }
    {
        GameRun second(dir);
        second.FramesUntilAnswered();
        EXPECT_TRUE(second.manager->m_initilized_services);
        EXPECT_FALSE(second.engine->GetLog().Contains("Install Event added"));
    }
    // The file is appended to, so the second run adds one AppOpen behind the two lines of the
    // first.
    EXPECT_EQ(EventNames(eventsPath),
              (std::vector<std::string>{"InstallCount", "AppOpen", "AppOpen"}));
    std::ifstream in(eventsPath);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, R"({"time":"2026-01-05T12:00:00.000Z","name":"InstallCount",)"
                    R"("parameters":{"install_count":1}})");
}

TEST_F(AnalyticsManagerTest, AnUnavailableServiceSendsNothingAndTheInstallWaitsForALaterRun) {
    std::filesystem::create_directory(eventsPath);  // the event log cannot be opened
    {
        GameRun broken(dir);
        broken.FramesUntilAnswered();
        EXPECT_FALSE(broken.manager->m_initilized_services);
        EXPECT_TRUE(broken.engine->GetLog().Contains(
            "[AnalyticsManager] Could not resolve all analytics dependencies: 2"));
        // The key has to stay unset after a failure. If it were written here, the next run would
        // count as a later one and InstallCount would never be sent.
        EXPECT_FALSE(broken.engine->Prefs().HasKey("First_Install"));
        EXPECT_FALSE(broken.engine->GetLog().Contains("AppOpen Event added"));
    }
    std::filesystem::remove(eventsPath);
    {
        GameRun fixed(dir);
        fixed.FramesUntilAnswered();
        EXPECT_TRUE(fixed.manager->m_initilized_services);
    }
    EXPECT_EQ(EventNames(eventsPath), (std::vector<std::string>{"InstallCount", "AppOpen"}));
}

// The readiness answer comes from another thread; the events and the flag follow on the
// main thread, and a copy of the manager brought by a later scene removes itself.
TEST_F(AnalyticsManagerTest, AnswerFromAnotherThreadIsHandledOnTheMainThreadAndCopiesLeave) {
    struct ThreadedService : IAnalyticsService {
        std::thread::id mainThread = std::this_thread::get_id();
        std::vector<std::thread::id> eventThreads;
        std::thread answerer;
        void CheckAndFixDependenciesAsync(std::function<void(int)> onResult) override {
            // Assigning over a thread that is still joinable ends the program, so this may run
            // only once per service. The manager copy added below shares the service and must
            // therefore leave without asking again.
            answerer = std::thread([onResult] { onResult(0); });
        }
        AnalyticsApp DefaultApp() override { return {"test", true}; }
        void LogEvent(const std::string&, const std::string&, int) override {
            eventThreads.push_back(std::this_thread::get_id());
        }
        // Destroying a joinable thread would also end the program, hence the join. It needs the
        // check to have been started, since joining an empty thread throws.
        ~ThreadedService() override { answerer.join(); }
    };
    Testing::TestEngine t;
    auto service = std::make_shared<ThreadedService>();
    auto* manager = t->Canvas().CreateChild("A")->AddComponent<AnalyticsManager>(service);
    for (int i = 0; i < 200 && !manager->m_initilized_services; ++i) {
        t.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(manager->m_initilized_services);
    ASSERT_EQ(service->eventThreads.size(), 2u);
    for (auto id : service->eventThreads) EXPECT_EQ(id, service->mainThread);

    // Not to be used after the next frame, as the copy has removed itself by then.
    auto* copy = t->Canvas().CreateChild("B")->AddComponent<AnalyticsManager>(service);
    t.Frames(1);
    EXPECT_EQ(AnalyticsManager::Instance.Get(), manager);
    EXPECT_EQ(t->FindComponent<AnalyticsManager>(), manager);
    (void)copy;
    manager->_TestEvent();
    EXPECT_TRUE(t->GetLog().Contains("Event added"));
    // Two events from the start plus the one from _TestEvent; the copy sent none.
    EXPECT_EQ(service->eventThreads.size(), 3u);
}

}  // namespace
}  // namespace Lexora
