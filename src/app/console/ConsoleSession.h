// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console: the real game run headless and driven one command line at a time, for
// automation, bots and acceptance tests (docs/console-protocol.md is the protocol).
//
// A session holds the data folder for its whole life, runs the start-up and the game scene
// in a headless app with fixed 1/60 s frames, no sound and a wall clock that moves only with
// the frames (and with `now`), and answers every command with one JSON object: the state
// read off the game, whether the command worked (and why not), and the log lines written
// since the previous answer. The session has no game logic of its own: every command goes
// through the inputs a player uses or the operations the game's own parts call.
//
//     ConsoleSession session(options);
//     if (!session.Start(&error)) ...;
//     std::cout << session.StartAnswer().dump() << "\n";
//     while (getline(in, line)) if (auto answer = session.Execute(line)) ... else break;

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/automation/GameAutomation.h"
#include "app/console/ConsoleCommand.h"
#include "services/attribution/TrackingConsent.h"

namespace Lexora {
class RunServices;
}

namespace Lexora::Platform {
class DataDirectoryLock;
namespace Headless {
class HeadlessApp;
}
}  // namespace Lexora::Platform

namespace Lexora::Console {

struct SessionOptions {
    std::string assetsDir;  // resolved folders: the caller has found and created them
    std::string dataDir;
    /// The preferences' and the analytics log's folders; empty: the data folder.
    std::string configDir, stateDir;
    std::uint64_t seed = 1;
    /// The wall clock at start, UTC milliseconds; none: the system's clock at start.
    std::optional<std::int64_t> nowUtcMillis;
    /// The tracking-consent question answered in advance (denied, granted), or asked as on a
    /// first run; applied at every start, as the same command line would be.
    ConsentPreset consent = ConsentPreset::Denied;
    /// "--ads none" (the default here): an ad network that never fills, so no advert covers
    /// the screen; false: the shipped house adverts with their configured delays.
    bool adsOff = true;
    /// "--language CODE": the language played (empty: the one stored in the preferences,
    /// else English; the console does not follow the locale, so a script plays the same
    /// game on every desktop).
    std::string language;
    /// Load the fonts (real text metrics, as the window has); tests may go without.
    bool fonts = true;
    /// Copy the log to standard error as the game does.
    bool echoLog = true;
};

class ConsoleSession {
public:
    explicit ConsoleSession(SessionOptions options);
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    /// Takes the data folder and starts the game (the scene load and the game scene's first
    /// frame). False, with the reason, when the folder is held elsewhere or cannot be locked.
    bool Start(std::string* error);
    /// Whether Start failed because another process holds the folder.
    bool FolderInUse() const { return folderInUse_; }
    /// The answer after start-up: the state, as for `state`.
    nlohmann::ordered_json StartAnswer();
    /// Runs one command line; none for `quit` (the session then ends).
    std::optional<nlohmann::ordered_json> Execute(const std::string& line);

    GameAutomation& Automation() { return *automation_; }

private:
    struct LogBuffer {
        std::mutex mutex;
        std::vector<std::string> lines;
    };

    bool Boot(std::string* error);
    void Shutdown();
    ActionResult Run(const Command& command);
    ActionResult StartLevel(int number);
    ActionResult Answer(const std::string& text);
    ActionResult ShowScreen(const std::string& id);
    ActionResult Restart();
    ActionResult AnswerAdvert(const std::string& text);
    ActionResult Link(const std::string& url);
    nlohmann::ordered_json MakeReply(bool ok, const std::string& error);
    std::vector<std::string> TakeLog();

    SessionOptions options_;
    std::shared_ptr<LogBuffer> log_ = std::make_shared<LogBuffer>();
    std::unique_ptr<Platform::DataDirectoryLock> lock_;
    std::unique_ptr<Platform::Headless::HeadlessApp> app_;
    std::unique_ptr<RunServices> services_;  // let go before the app
    std::unique_ptr<GameAutomation> automation_;
    std::int64_t wallClock_ = 0;  // carried over a restart
    bool folderInUse_ = false;
};

/// Runs the console on the streams: the start-up answer, then one answer per line until
/// `quit` or the end of the input. Returns the process exit code (kDataFolderInUse when
/// another process holds the data folder).
int RunConsole(const SessionOptions& options, std::istream& in, std::ostream& out,
               std::ostream& err);

}  // namespace Lexora::Console
