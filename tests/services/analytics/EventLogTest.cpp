// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/Log.h"
#include "services/analytics/EventLog.h"
#include "support/FifoWatch.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct EventLogTest : ::testing::Test {
    std::string dir = Testing::MakeTempDir("eventlog");
    std::string path = dir + "/analytics.jsonl";
    Platform::Log log;
    ~EventLogTest() override { std::filesystem::remove_all(dir); }
};

TEST_F(EventLogTest, LinesCarryTimeNameAndParametersAndAppendAcrossRuns) {
    EXPECT_EQ(EventLog::FormatTime(1767614400123), "2026-01-05T12:00:00.123Z");
    {
        EventLog events(path, 1 << 20, log);
        events.Append(EventLog::Line(1767614400123, "AppOpen", {{"app_open", 1}}));
    }
    {
        EventLog events(path, 1 << 20, log);
        events.Append(EventLog::Line(1767614401000, "quote\"name", nullptr));
    }
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        R"({"time":"2026-01-05T12:00:00.123Z","name":"AppOpen","parameters":{"app_open":1}})");
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["name"], "quote\"name");
    // Null parameters are written as an empty object, so a reader finds the same shape on every
    // line.
    EXPECT_TRUE(second["parameters"].is_object());
}

TEST_F(EventLogTest, RotatesBeforeALineWouldPassTheLimit) {
    const std::string line(99, 'x');  // 100 bytes with the newline
    {
        EventLog events(path, 1000, log);
        for (int i = 0; i < 25; ++i) events.Append(line);
        events.Flush();
        // 10 lines fill the first file; the 11th starts a new one, and so on.
        EXPECT_EQ(ReadLines(path).size(), 5u);
        EXPECT_EQ(ReadLines(EventLog::RotatedPath(path)).size(), 10u);
    }
    EXPECT_EQ(EventLog::RotatedPath(path), dir + "/analytics.1.jsonl");
    EXPECT_LE(std::filesystem::file_size(EventLog::RotatedPath(path)), 1000u);
}

TEST_F(EventLogTest, AnUnwritableFileIsReportedOnceAndListenersSeeWrittenLines) {
    std::filesystem::create_directory(path);  // a folder where the file should be
    EventLog events(path, 1 << 20, log);
    bool canWrite = true;
    // The question runs on the writer, and the Flush below waits for it. Starting from true shows
    // that the callback really ran.
    events.RunOnWriter([&] { canWrite = events.CanWrite(); });
    for (int i = 0; i < 5; ++i) events.Append("{}");
    events.Flush();
    EXPECT_FALSE(canWrite);
    EXPECT_EQ(log.Count("[Analytics] Cannot open the event log"), 1u);

    std::filesystem::remove(path);
    std::vector<std::string> seen;
    events.SetLineListener([&](const std::string& l) { seen.push_back(l); });
    events.Append("{\"a\":1}");
    events.Flush();
    // The same log opens the file once the folder is gone. The five earlier lines are not kept for
    // later, so neither the listener nor the file has them.
    EXPECT_EQ(seen, std::vector<std::string>{"{\"a\":1}"});
    EXPECT_EQ(ReadLines(path).size(), 1u);
}

TEST_F(EventLogTest, FlushWaitsForWorkTheWriterHasTakenButNotFinished) {
    EventLog events(path, 1 << 20, log);
    events.Flush();  // nothing queued yet: returns at once
    std::atomic<int> done{0};
    // The writer takes both items together and is still in the first when Flush is called.
    events.RunOnWriter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ++done;
    });
    events.Append("{}");
    events.RunOnWriter([&] { ++done; });
    events.Flush();
    EXPECT_EQ(done.load(), 2);
    EXPECT_EQ(ReadLines(path).size(), 1u);
    events.Flush();  // and again with nothing new
}

// A pipe (or anything but a file) where the log should be is refused without waiting for
// a reader: the game waits for the writer thread every frame.
TEST_F(EventLogTest, APipeInPlaceOfTheLogIsRefusedWithoutWaiting) {
    Testing::FifoWatch fifo(path);
    ASSERT_TRUE(fifo.Made());
    {
        EventLog events(path, 1 << 20, log);
        events.Append("{}");
        events.Flush();
        EXPECT_TRUE(fifo.Stop()) << "the writer waited for a reader";
    }
    EXPECT_EQ(
        log.Count("[Analytics] Cannot open the event log " + path + ": it is not a regular file"),
        1u);
}

}  // namespace
}  // namespace Lexora
