// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/Element.h"
#include "services/MainThreadQueue.h"
#include "services/ServiceStandIns.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/links/DesktopDeepLinks.h"
#include "services/links/DynamicLinksScript.h"
#include "services/links/GameLink.h"
#include "services/links/LinkHandover.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

TEST(GameLink, ChecksAndLevelParsing) {
    struct Case {
        std::string link;
        bool valid;
        std::optional<int> level;
    };
    const Case cases[] = {
        {"lexora://level/12", true, 12},
        {"LEXORA://Level/7/", true, 7},
        {"lexora://level/999999", true, 999999},
        {"lexora://level/1000000", true, std::nullopt},
        {"lexora://level/0", true, std::nullopt},
        {"lexora://level/012", true, std::nullopt},
        {"lexora://level/-3", true, std::nullopt},
        {"lexora://level/3a", true, std::nullopt},
        {"lexora://pack/2", true, std::nullopt},
        {"lexora://level/1 2", false, std::nullopt},
        {"lexora://level/1\n", false, std::nullopt},
        {"lexora://level/\xc3\xa9", false, std::nullopt},
        {"https://level/12", false, std::nullopt},
        {"lexora:level/12", false, std::nullopt},
        {"", false, std::nullopt},
        {"lexora://" + std::string(GameLink::kMaxLength - 9, 'a'), true, std::nullopt},
        {"lexora://" + std::string(GameLink::kMaxLength - 8, 'a'), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Validate returns the reason for refusing a link, and an empty string when there is none.
        EXPECT_EQ(GameLink::Validate(c.link).empty(), c.valid) << GameLink::Validate(c.link);
        EXPECT_EQ(GameLink::ParseLevel(c.link), c.level);
    }
    // A looser test than Validate: the scheme and its colon are enough, while lexora:level/12 is
    // refused as a link above.
    EXPECT_TRUE(GameLink::LooksLikeLink("Lexora:x"));
    EXPECT_FALSE(GameLink::LooksLikeLink("--data-dir"));
}

// A link goes into DesktopDeepLinks, by ReceiveNow directly or by Receive through the queue, which
// the ServicePump empties as frames run. DynamicLinksScript takes it from there, asks
// isLevelUnlocked and calls startLevel, which notes the level in started. The script holds links
// back until an analytics service is present, so most tests call AddAnalytics first.
struct DynamicLinksTest : ::testing::Test {
    Testing::TestEngine t;
    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
    std::shared_ptr<DesktopDeepLinks> links =
        std::make_shared<DesktopDeepLinks>(queue, t->GetLog());
    DynamicLinksScript* script = nullptr;
    std::vector<int> started;
    DynamicLinksTest() {
        t->PersistentRoot().CreateChild("Pump")->AddComponent<ServicePump>(queue);
        script = t->Canvas().CreateChild("Links")->AddComponent<DynamicLinksScript>(links);
        // Levels up to 20 are open, which makes 21 the first locked one.
        script->isLevelUnlocked = [](int level) { return level <= 20; };
        script->startLevel = [this](int level) { started.push_back(level); };
    }
    void AddAnalytics(int status) {
        t->Canvas()
            .CreateChild("Analytics")
            ->AddComponent<AnalyticsManager>(std::make_shared<Testing::StandInAnalytics>(status));
    }
};

TEST_F(DynamicLinksTest, ACommandLineLinkWaitsForTheAnalyticsServiceAndIsDeliveredOnce) {
    links->ReceiveNow("lexora://level/12");
    // Several frames pass with no analytics service, and the link must stay pending instead of
    // being dropped.
    t.Frames(3);
    EXPECT_FALSE(t->GetLog().Contains("Received dynamic link"));
    EXPECT_EQ(links->PendingCount(), 1u);
    AddAnalytics(0);
    t.Frames(3);
    EXPECT_EQ(t->GetLog().Count("Received dynamic link lexora://level/12"), 1u);
    EXPECT_EQ(started, std::vector<int>{12});
    // More frames must not deliver the same link again.
    t.Frames(3);
    EXPECT_EQ(started, std::vector<int>{12});
}

TEST_F(DynamicLinksTest, LockedLevelsAndOtherLinksAreLoggedAndBadLinksRefused) {
    AddAnalytics(0);
    // Gives the script time to find the service and start taking links. After that ReceiveNow
    // handles a link within the call, so the checks below need no further frame.
    t.Frames(3);
    links->ReceiveNow("lexora://level/21");
    links->ReceiveNow("lexora://shop");
    // The link carries an escape character, which a terminal would act on. The refusal is logged,
    // but the raw character must not appear in the log.
    links->ReceiveNow("lexora://level/5\x1b[2J");
    EXPECT_TRUE(
        t->GetLog().Contains("[DynamicLinksScript] Level 21 is locked; the link is ignored"));
    EXPECT_TRUE(t->GetLog().Contains("[DynamicLinksScript] Not a level link; nothing to open"));
    EXPECT_TRUE(t->GetLog().Contains("[DeepLinks] A link was refused: the link holds a space"));
    EXPECT_FALSE(t->GetLog().Contains("\x1b"));
    EXPECT_TRUE(started.empty());
}

// A flood of handed links in one frame opens only the last: every link starts a level, and
// each would replace the one before it anyway.
TEST_F(DynamicLinksTest, AFloodOfHandedLinksOpensOnlyTheLastOfTheFrame) {
    AddAnalytics(0);
    t.Frames(3);
    // The levels run from 1 to 20, all unlocked, so none of these links is dropped for being
    // locked. With the one below, 4001 are waiting when the frame runs.
    for (int i = 0; i < 4000; ++i) links->Receive("lexora://level/" + std::to_string(1 + i % 20));
    links->Receive("lexora://level/7");
    t.Frames(1);
    EXPECT_EQ(started, std::vector<int>{7});
    EXPECT_EQ(t->GetLog().Count("Received dynamic link"), 1u);
    EXPECT_TRUE(
        t->GetLog().Contains("[DeepLinks] 4001 links were handed over at once; only the "
                             "last is opened"));
    // The next frame's link is opened in its turn.
    links->Receive("lexora://level/3");
    t.Frames(2);
    EXPECT_EQ(started, (std::vector<int>{7, 3}));
}

// The listener calls back on a thread of its own, so received is written and read under the mutex.
// Each test has its own folder and therefore its own socket name.
struct HandoverTest : ::testing::Test {
    std::string dir = Testing::MakeTempDir("handover");
    std::string socket = dir + "/link-handover.sock";
    Platform::Log log;
    std::mutex mutex;
    std::vector<std::string> received;
    std::unique_ptr<LinkHandover> Listen() {
        return std::make_unique<LinkHandover>(socket, log, [this](std::string link) {
            std::lock_guard lock(mutex);
            received.push_back(std::move(link));
        });
    }
    // Returns a copy, so the caller can compare it after the lock is released.
    std::vector<std::string> Received() {
        std::lock_guard lock(mutex);
        return received;
    }
    ~HandoverTest() override { std::filesystem::remove_all(dir); }
};

TEST_F(HandoverTest, ASecondStartHandsItsLinkToTheRunningGame) {
    // Nothing listens yet and the socket file does not exist; a sender must be able to tell this
    // from a refusal.
    EXPECT_EQ(LinkHandover::Send(socket, "lexora://level/3").result,
              LinkHandover::SendResult::NoGame);
    {
        auto handover = Listen();
        ASSERT_TRUE(handover->Listening()) << handover->Error();
        // Read and write for the owner alone, mode 0600; the mask leaves out the bits that are not
        // permissions.
        EXPECT_EQ(std::filesystem::status(socket).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        const auto sent = LinkHandover::Send(socket, "lexora://level/3");
        EXPECT_EQ(sent.result, LinkHandover::SendResult::Delivered) << sent.message;
        // Read without waiting, so this holds only if the handler has run before the sender is
        // told Delivered.
        EXPECT_EQ(Received(), std::vector<std::string>{"lexora://level/3"});
        // The sender checks too, but a raw client can still send anything: the game refuses.
        EXPECT_EQ(LinkHandover::Send(socket, "http://evil").result,
                  LinkHandover::SendResult::Refused);
    }
    // The listener removes its socket file when it is destroyed.
    EXPECT_FALSE(std::filesystem::exists(socket));
    // A socket left by a game that died is replaced; anything else in the way is left alone.
    {
        auto first = Listen();
        auto stale = Listen();  // takes over the name, as after a crash
        EXPECT_TRUE(stale->Listening());
    }
    // A directory cannot be a leftover socket, so the listener must report failure and leave it in
    // place.
    std::filesystem::create_directory(socket);
    auto blocked = Listen();
    EXPECT_FALSE(blocked->Listening());
    EXPECT_TRUE(std::filesystem::is_directory(socket));
}

TEST_F(HandoverTest, OversizedSilentAndForeignConnectionsAreRefused) {
    auto handover = Listen();
    ASSERT_TRUE(handover->Listening());
    // Talks to the socket directly, because Send makes its own checks before anything reaches the
    // game. With close set, the write side is shut and the game sees the end of the input; without
    // it the game must give up on its own deadline.
    auto raw = [&](const std::string& bytes, bool close) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, socket.c_str());
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (close) ::shutdown(fd, SHUT_WR);
        // Zeroed, and recv is given one byte less than its size, so the reply is a terminated
        // string however much arrives.
        char reply[16] = {};
        ::recv(fd, reply, sizeof reply - 1, 0);
        ::close(fd);
        return std::string(reply);
    };
    EXPECT_EQ(raw("lexora://" + std::string(2000, 'a') + "\n", true), "refused\n");
    EXPECT_EQ(raw("lexora://level/4", false), "refused\n");  // no newline: dropped after a second
    // The refused connections before this one must not stop the listener from serving a proper
    // link.
    EXPECT_EQ(raw("lexora://level/4\n", true), "ok\n");
    EXPECT_EQ(Received(), std::vector<std::string>{"lexora://level/4"});

    if (::geteuid() != 0) GTEST_SKIP() << "another user's connection needs root to set up";
    // Open the socket file to everyone, so only the peer check stands in the way.
    ::chmod(dir.c_str(), 0711);
    ::chmod(socket.c_str(), 0666);
    // The user is changed in a child process because setuid by root cannot be undone, and the
    // parent still has its checks to make and its folder to remove.
    const pid_t child = ::fork();
    if (child == 0) {
        // The exit code carries the outcome: 3 if the user could not be changed, 0 if the link was
        // delivered, 1 if it was not. _exit skips the exit handlers and buffers copied from the
        // parent.
        if (::setuid(65534) != 0) _exit(3);
        const auto sent = LinkHandover::Send(socket, "lexora://level/9");
        _exit(sent.result == LinkHandover::SendResult::Delivered ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Exactly 1, so a failed setuid does not pass for a refused link.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // The sender gives up as soon as it sees the socket is not its user's, so the game may
    // accept and refuse that connection only after the sender has exited.
    const std::string refusal = "[LinkHandover] Refused a link from another user (uid 65534)";
    // Waits at most 500 * 10 ms = 5 seconds and stops as soon as the line appears.
    for (int i = 0; i < 500 && !log.Contains(refusal); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(log.Contains(refusal));
    EXPECT_EQ(Received(), std::vector<std::string>{"lexora://level/4"});
}

// Clients of the same user that send a byte now and then hold neither the listener nor
// their own connection for long: each connection has a total deadline, and connections are
// served side by side, so a real second start is answered at once.
TEST_F(HandoverTest, TricklingClientsHoldNeitherTheListenerNorTheirConnection) {
    auto handover = Listen();
    ASSERT_TRUE(handover->Listening());
    // Counts the clients that the game cut off; atomic because the client threads add to it side
    // by side.
    std::atomic<int> cutOff = 0;
    std::vector<std::thread> tricklers;
    for (int i = 0; i < 3; ++i)
        tricklers.emplace_back([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::strcpy(addr.sun_path, socket.c_str());
            if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
            // Has no newline, so it is never a complete link. At up to 400 ms a character, its
            // more than thirty characters would take over 12 seconds, far longer than the
            // deadline.
            const std::string slow = "lexora://level/1111111111111111111111";
            for (char c : slow) {
                if (::send(fd, &c, 1, MSG_NOSIGNAL) != 1) break;
                // The wait also sets the pace: when nothing comes back within 400 ms, the next
                // character is sent.
                pollfd p{fd, POLLIN, 0};
                // Closed (or refused) by the game: the connection is over.
                if (::poll(&p, 1, 400) > 0) {
                    ++cutOff;
                    break;
                }
            }
            ::close(fd);
        });
    // Lets the slow clients connect first, so the real sender arrives while they are being served.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto sent = LinkHandover::Send(socket, "lexora://level/5", 2000);
    EXPECT_EQ(sent.result, LinkHandover::SendResult::Delivered) << sent.message;
    // The threads use cutOff and socket by reference, and the count is final only once all have
    // ended.
    for (auto& trickler : tricklers) trickler.join();
    EXPECT_EQ(cutOff.load(), 3);
    // The unfinished links must not reach the handler, not even in part.
    EXPECT_EQ(Received(), std::vector<std::string>{"lexora://level/5"});
}

// Follows a link over the thread boundary: the listener's thread calls Receive, which puts it in
// the queue, and the pump hands it to the handler during a frame on this thread.
TEST_F(HandoverTest, HandedLinksReachTheHandlerOnTheMainThread) {
    Testing::TestEngine t;
    auto queue = std::make_shared<MainThreadQueue>();
    t->PersistentRoot().CreateChild("Pump")->AddComponent<ServicePump>(queue);
    auto links = std::make_shared<DesktopDeepLinks>(queue, t->GetLog());
    const auto mainThread = std::this_thread::get_id();
    // Has no lock: the handler is expected to run on this thread, which is the very thing checked
    // at the end.
    std::vector<std::thread::id> threads;
    Platform::Connection c = links->AddLinkReceivedHandler(
        [&](const std::string&) { threads.push_back(std::this_thread::get_id()); });
    LinkHandover handover(socket, log,
                          [links](std::string link) { links->Receive(std::move(link)); });
    ASSERT_EQ(LinkHandover::Send(socket, "lexora://level/2").result,
              LinkHandover::SendResult::Delivered);
    // Send may return before the link has come through the queue, so frames are run until the
    // handler is called, 100 at most.
    for (int i = 0; i < 100 && threads.empty(); ++i) {
        t.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads[0], mainThread);
}

TEST(LinkHandoverPath, UsesAPrivateRuntimeFolderOrTheDataFolder) {
    const std::string runtime = Testing::MakeTempDir("runtime");
    ::chmod(runtime.c_str(), 0700);
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // Copied before setenv changes the environment that saved points into.
    const std::string restore = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const std::string a = LinkHandover::SocketPathFor("/tmp/data-a");
    // rfind from position 0 matches at the start or not at all, so this checks the prefix and
    // leaves the rest of the name open.
    EXPECT_EQ(a.rfind(runtime + "/lexora-", 0), 0u) << a;
    // Games with different data folders must not receive each other's links, while a trailing
    // slash still means the same folder; otherwise a second start would miss the running game.
    EXPECT_NE(a, LinkHandover::SocketPathFor("/tmp/data-b"));
    EXPECT_EQ(a, LinkHandover::SocketPathFor("/tmp/data-a/"));
    ::chmod(runtime.c_str(), 0755);  // others may enter: not trusted
    EXPECT_EQ(LinkHandover::SocketPathFor("/tmp/data-a"), "/tmp/data-a/link-handover.sock");
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(LinkHandover::SocketPathFor("/tmp/data-a"), "/tmp/data-a/link-handover.sock");
    // If the variable was not set before, the unsetenv above has already put things back.
    if (saved) ::setenv("XDG_RUNTIME_DIR", restore.c_str(), 1);
    std::filesystem::remove_all(runtime);
}

}  // namespace
}  // namespace Lexora
