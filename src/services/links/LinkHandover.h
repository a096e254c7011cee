// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands a link from a second start of the game to the game already running on the same
// data folder, over a local UNIX socket: in $XDG_RUNTIME_DIR (when it is set, absolute, ours
// and private), otherwise in the data folder. The running game listens; the second process
// sends one line and exits. An empty line, from a start without a link, asks the running
// game to show itself (every hand-over brings its window to the front).
//
// Only the same user may hand links: the socket file is private (0600) and, on each
// connection, the listener checks the peer's user id (SO_PEERCRED) before reading; the
// sender checks the listener's the same way before writing. Links are checked (GameLink)
// on arrival; at most GameLink::kMaxLength bytes are read from one connection, which must
// deliver its line within a second in all (a client sending a byte now and then is cut off
// like a silent one). Up to kMaxConnections are served side by side, so no client holds up
// another.
//
// The single-instance lock on the data folder decides which process listens: only its
// holder starts a LinkHandover, so a socket file found at start is a stale one.

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Lexora::Platform {
class Log;
}

namespace Lexora {

class LinkHandover {
public:
    static constexpr int kConnectionDeadlineMillis = 1000;
    static constexpr std::size_t kMaxConnections = 16;

    /// The socket for a data folder: "$XDG_RUNTIME_DIR/lexora-<hash of the folder>.sock",
    /// or "<data folder>/link-handover.sock".
    static std::string SocketPathFor(const std::string& dataDir);

    /// Starts listening; each accepted link is passed to onLink on the handover's thread.
    LinkHandover(std::string socketPath, Platform::Log& log,
                 std::function<void(std::string link)> onLink);
    /// Stops listening and removes the socket file.
    ~LinkHandover();
    LinkHandover(const LinkHandover&) = delete;
    LinkHandover& operator=(const LinkHandover&) = delete;

    bool Listening() const { return listenFd_ >= 0; }
    /// Why it is not listening ("" while it is).
    const std::string& Error() const { return error_; }
    const std::string& SocketPath() const { return path_; }

    enum class SendResult { Delivered, NoGame, Refused, Failed };
    struct Sent {
        SendResult result = SendResult::Failed;
        std::string message;  // for the second process to print
    };
    /// Sends the link to the game listening on the socket.
    static Sent Send(const std::string& socketPath, const std::string& link,
                     int timeoutMillis = 2000);

private:
    struct Connection {
        int fd = -1;
        std::string data;
        std::chrono::steady_clock::time_point deadline;
    };
    void Serve();
    void Accept(std::vector<Connection>& connections);
    /// Reads what has arrived; true when the connection has said all it will.
    static bool ReadSome(Connection& connection);
    void Finish(Connection& connection, bool timedOut);

    std::string path_;
    Platform::Log& log_;
    std::function<void(std::string)> onLink_;
    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    std::string error_;
    std::thread thread_;
};

}  // namespace Lexora
