// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/links/LinkHandover.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"
#include "services/links/GameLink.h"

namespace Lexora {

namespace {

// Runs both ends of a one-line exchange over a local socket. The constructor binds, listens and
// starts a thread in Serve, which polls the listening socket, a wake pipe and the open
// connections. Accept adds a connection, ReadSome gathers its bytes, and Finish checks the line,
// calls onLink_ and answers. Send is the other end: it connects, writes the line and waits for one
// of the two replies below. The connection list belongs to the serving thread alone and so needs
// no lock.
constexpr const char* kAccepted = "ok\n";
constexpr const char* kRefused = "refused\n";

std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

bool FillAddress(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // The path must fit sun_path together with its terminating zero, so one as long as the array
    // is refused rather than cut short. With the 108 bytes Linux gives sun_path, the longest
    // accepted path has 107.
    if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The user id at the other end of a connected UNIX socket, or -1.
long PeerUid(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return -1;
    return static_cast<long>(cred.uid);
}

bool WaitFor(int fd, short events, int timeoutMillis) {
    pollfd p{fd, events, 0};
    int r;
    do {
        r = ::poll(&p, 1, timeoutMillis);
    } while (r < 0 && errno == EINTR);
    // A hang-up or an error reported without the requested event counts as not ready, as does a
    // timeout.
    return r > 0 && (p.revents & events);
}

// Both processes must work out the same socket name from the same folder, so the result may depend
// on the text alone. std::hash does not promise equal values in different runs.
std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// XDG_RUNTIME_DIR is only trusted when it is what the XDG base-directory rules promise: an absolute
// folder owned by us that nobody else may enter.
bool UsableRuntimeDir(const char* dir) {
    if (!dir || dir[0] != '/') return false;
    struct stat st {};
    return ::stat(dir, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

}  // namespace

std::string LinkHandover::SocketPathFor(const std::string& dataDir) {
    std::error_code ec;
    // Resolves symbolic links and dots, so that different spellings of one folder lead to one
    // socket, and accepts a path whose last parts do not exist yet. If it fails, the path is used
    // as given.
    std::string canonical = std::filesystem::weakly_canonical(dataDir, ec).string();
    if (ec || canonical.empty()) canonical = dataDir;
    while (canonical.size() > 1 && canonical.back() == '/') canonical.pop_back();
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); UsableRuntimeDir(runtime)) {
        // The name needs 30 bytes: 8 for "/lexora-", 16 hex digits, 5 for ".sock" and the
        // terminating zero.
        char name[40];
        std::snprintf(name, sizeof name, "/lexora-%016llx.sock",
                      static_cast<unsigned long long>(Fnv1a(canonical)));
        return std::string(runtime) + name;
    }
    return canonical + "/link-handover.sock";
}

LinkHandover::LinkHandover(std::string socketPath, Platform::Log& log,
                           std::function<void(std::string link)> onLink)
    : path_(std::move(socketPath)), log_(log), onLink_(std::move(onLink)) {
    sockaddr_un addr{};
    if (!FillAddress(path_, addr)) {
        error_ = "the socket path is too long for a local socket: " + path_;
        log_.Error("[LinkHandover] " + error_);
        return;
    }
    struct stat st {};
    // lstat examines the name itself, so a symbolic link found here is refused as something other
    // than a socket, even if it points to one.
    if (::lstat(path_.c_str(), &st) == 0) {
        // Only ever remove a stale socket, never whatever else might sit under that name.
        if (!S_ISSOCK(st.st_mode)) {
            error_ = "something other than a socket is in the way: " + path_;
            log_.Error("[LinkHandover] " + error_);
            return;
        }
        ::unlink(path_.c_str());
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error_ = Errno("socket");
        log_.Error("[LinkHandover] " + error_);
        return;
    }
    // The file is made private before anyone can connect: bind under a tight umask.
    const mode_t old = ::umask(077);
    const int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::umask(old);
    if (bound != 0 || ::chmod(path_.c_str(), 0600) != 0 || ::listen(fd, 8) != 0 ||
        ::pipe2(wakeFds_, O_CLOEXEC) != 0) {
        error_ = Errno(("listen on " + path_).c_str());
        log_.Error("[LinkHandover] " + error_);
        ::close(fd);
        ::unlink(path_.c_str());
        return;
    }
    // Set only after each step above has succeeded, because Listening() and the destructor take -1
    // to mean that nothing was started. The thread comes last, since Serve uses both this
    // descriptor and the wake pipe.
    listenFd_ = fd;
    thread_ = std::thread([this] { Serve(); });
}

LinkHandover::~LinkHandover() {
    // After a failed start there is no thread to join, and whatever sits at the path must be left
    // alone.
    if (listenFd_ < 0) return;
    const char stop = 1;
    // The byte makes the pipe readable, which ends a poll that may have no timeout. The join has
    // to come before the descriptors are closed, or Serve could still be polling them.
    [[maybe_unused]] const ssize_t w = ::write(wakeFds_[1], &stop, 1);
    thread_.join();
    ::close(listenFd_);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
    ::unlink(path_.c_str());
}

void LinkHandover::Serve() {
    using Clock = std::chrono::steady_clock;
    std::vector<Connection> connections;
    // A Connection does not close its own descriptor, so both ways out of Serve must call this.
    const auto closeAll = [&connections] {
        for (Connection& c : connections) ::close(c.fd);
    };
    while (true) {
        // Slots 0 and 1 are fixed, and the connections follow in list order, so connection i is
        // found at fds[i + 2] below.
        std::vector<pollfd> fds = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        auto first = Clock::time_point::max();
        for (const Connection& c : connections) {
            fds.push_back({c.fd, POLLIN, 0});
            first = std::min(first, c.deadline);
        }
        // Without connections there is no deadline to keep, so poll waits until something happens.
        // Otherwise it waits for the earliest deadline, rounded up to whole milliseconds: 0.4 ms
        // left becomes 1, whereas 0 would make the loop spin until the deadline passed. A deadline
        // already behind us is clamped to 0.
        int timeout = -1;
        if (!connections.empty())
            timeout = static_cast<int>(std::clamp<long long>(
                std::chrono::ceil<std::chrono::milliseconds>(first - Clock::now()).count(), 0,
                kConnectionDeadlineMillis));
        if (::poll(fds.data(), fds.size(), timeout) < 0) {
            if (errno == EINTR) continue;
            log_.Error("[LinkHandover] " + Errno("poll"));
            closeAll();
            return;
        }
        // Stopping comes before any waiting data: open connections are closed without an answer.
        if (fds[1].revents) {
            closeAll();
            return;
        }
        const auto now = Clock::now();
        std::vector<Connection> open;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            Connection& c = connections[i];
            const bool done = fds[i + 2].revents != 0 && ReadSome(c);
            // A line completed in the same round as its deadline still counts as delivered,
            // because done is what decides timedOut. Finish closes the descriptor, so a finished
            // connection must not go into open.
            if (done || now >= c.deadline)
                Finish(c, !done);
            else
                open.push_back(std::move(c));
        }
        connections = std::move(open);
        // Accepting comes last so that fds and connections stay in step during the loop above. One
        // client is taken per round; others remain in the backlog and make the next poll return at
        // once.
        if (fds[0].revents & POLLIN) Accept(connections);
    }
}

void LinkHandover::Accept(std::vector<Connection>& connections) {
    // A non-blocking client lets ReadSome read until nothing is left without holding up the other
    // connections.
    const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) return;
    // If the lookup fails, the -1 matches no user id and the connection is refused as well.
    const long uid = PeerUid(client);
    if (uid != static_cast<long>(::geteuid())) {
        log_.Warning("[LinkHandover] Refused a link from another user (uid " + std::to_string(uid) +
                     ")");
        ::close(client);
        return;
    }
    if (connections.size() >= kMaxConnections) {
        ::send(client, kRefused, std::strlen(kRefused), MSG_NOSIGNAL);
        ::close(client);
        log_.Warning("[LinkHandover] Refused a connection: " + std::to_string(kMaxConnections) +
                     " are open already");
        return;
    }
    connections.push_back(
        {client,
         {},
         std::chrono::steady_clock::now() + std::chrono::milliseconds(kConnectionDeadlineMillis)});
}

bool LinkHandover::ReadSome(Connection& connection) {
    char buffer[256];
    while (true) {
        const ssize_t n = ::recv(connection.fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        // An empty socket is no end: the connection stays open for the next round. Any other error
        // finishes it, and Finish judges what has arrived so far.
        if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
        if (n == 0) return true;
        // Reading stops at a newline or once the data exceeds the longest valid link. At most 512
        // bytes can be held before another 256 are added, so data never grows beyond 768.
        connection.data.append(buffer, static_cast<std::size_t>(n));
        if (connection.data.find('\n') != std::string::npos ||
            connection.data.size() > GameLink::kMaxLength)
            return true;
    }
}

void LinkHandover::Finish(Connection& connection, bool timedOut) {
    // Closes the descriptor on leaving the function, after the reply has been sent on either path.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{connection.fd};
    const std::size_t newline = connection.data.find('\n');
    // Without a newline this takes all the data, but wrong is then set and the text is not used.
    // Anything after the first newline is dropped.
    std::string link = connection.data.substr(0, newline);
    std::string wrong;
    if (newline == std::string::npos)
        wrong = timedOut ? "the link did not arrive whole within a second"
                         : "the link did not arrive whole or is too long";
    else
        wrong = link.empty() ? std::string() : GameLink::Validate(link);
    if (!wrong.empty()) {
        ::send(connection.fd, kRefused, std::strlen(kRefused), MSG_NOSIGNAL);
        log_.Warning("[LinkHandover] A handed link was refused: " + wrong);
        return;
    }
    log_.Info("[LinkHandover] A link was handed over by another start of the game");
    // Passed on before the answer, so "ok" means the game has it.
    if (onLink_) onLink_(std::move(link));
    ::send(connection.fd, kAccepted, std::strlen(kAccepted), MSG_NOSIGNAL);
}

LinkHandover::Sent LinkHandover::Send(const std::string& socketPath, const std::string& link,
                                      int timeoutMillis) {
    // An empty link skips Validate, which would reject it, and goes out as a bare newline. Finish
    // makes the same exception on the other side.
    if (const std::string wrong = link.empty() ? "" : GameLink::Validate(link); !wrong.empty())
        return {SendResult::Refused, wrong};
    sockaddr_un addr{};
    if (!FillAddress(socketPath, addr))
        return {SendResult::Failed, "the socket path is too long: " + socketPath};
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return {SendResult::Failed, Errno("socket")};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        // ENOENT means there is no socket file, and ECONNREFUSED that nobody listens on the one
        // found, as after a game that ended without its destructor. Both mean no game is running,
        // not that sending failed.
        if (errno == ENOENT || errno == ECONNREFUSED)
            return {SendResult::NoGame, "no game is listening on " + socketPath};
        return {SendResult::Failed, Errno(("connect to " + socketPath).c_str())};
    }
    if (PeerUid(fd) != static_cast<long>(::geteuid()))
        return {SendResult::Failed, "the socket " + socketPath + " belongs to another user"};
    const std::string line = link + "\n";
    if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
        return {SendResult::Failed, Errno("send")};
    std::string reply;
    char buffer[32];
    // The reply may come in pieces, so reading goes on until its newline; timeoutMillis limits
    // each wait, not the whole. A timeout, a closed connection or an error leaves a text that
    // matches neither answer and ends as Failed.
    while (reply.find('\n') == std::string::npos && WaitFor(fd, POLLIN, timeoutMillis)) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    if (reply == kAccepted)
        return {SendResult::Delivered, link.empty() ? "the running game was brought to the front"
                                                    : "the link was handed to the running game"};
    if (reply == kRefused) return {SendResult::Refused, "the running game refused the link"};
    return {SendResult::Failed, "the running game did not answer"};
}

}  // namespace Lexora
