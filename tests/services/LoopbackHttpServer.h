// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for upload tests: it accepts one request per
// connection, records it, and answers with the next scripted status (200 once the script
// runs out).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Lexora::Testing {

// Plays the remote end of uploads for tests, on a loopback port the system picks. The constructor
// opens the socket and starts a thread; that thread takes connections in turn, reads one request
// from each, answers it with the front of the status queue and then stores it. The test builds its
// address with Url, waits for a number of requests and copies them out. Once the thread runs, the
// status queue and the stored requests are shared and touched only under the mutex.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method, path, contentType, body;
    };

    explicit LoopbackHttpServer(std::deque<int> statuses = {}) : statuses_(std::move(statuses)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system for a free port, so tests running side by side do not collide;
        // getsockname below reads back the one it chose.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        // The thread is joined before the socket closes, as Serve still polls fd_ until it sees
        // stop_; when idle that takes about one 20 ms poll.
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }

    std::string Url(const std::string& path = "/events") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// Waits (up to the timeout) until at least n requests have arrived.
    bool WaitForRequests(std::size_t n,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, timeout, [&] { return requests_.size() >= n; });
    }
    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) continue;
            Handle(client);
            ::close(client);
        }
    }
    void Handle(int client) {
        std::string data;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        std::size_t contentLength = 0;
        while (true) {
            pollfd p{client, POLLIN, 0};
            // Two quiet seconds, or a connection closed before the request is complete, drop it:
            // nothing is recorded and no scripted status is used up.
            if (::poll(&p, 1, 2000) <= 0) return;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            data.append(buffer, static_cast<std::size_t>(n));
            if (headerEnd == std::string::npos) {
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd == std::string::npos) continue;
                contentLength =
                    std::stoul(Header(data.substr(0, headerEnd), "content-length", "0"));
            }
            // The 4 is the blank line's length: with headerEnd 100 and a 20-byte body, reading
            // ends at 124 bytes.
            if (data.size() >= headerEnd + 4 + contentLength) break;
        }
        Request r;
        const std::string head = data.substr(0, headerEnd);
        const std::size_t sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
        r.method = head.substr(0, sp1);
        r.path = head.substr(sp1 + 1, sp2 - sp1 - 1);
        r.contentType = Header(head, "content-type", "");
        r.body = data.substr(headerEnd + 4, contentLength);
        int status = 200;
        {
            std::lock_guard lock(mutex_);
            if (!statuses_.empty()) {
                status = statuses_.front();
                statuses_.pop_front();
            }
        }
        const std::string reply = "HTTP/1.1 " + std::to_string(status) +
                                  " Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        {
            std::lock_guard lock(mutex_);
            // Stored after the reply went out, so a client can have its answer before Requests
            // shows the request; WaitForRequests closes that gap.
            requests_.push_back(std::move(r));
        }
        arrived_.notify_all();
    }
    static std::string Header(const std::string& head, const std::string& lowerName,
                              const std::string& fallback) {
        std::string lower = head;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The leading line break ties the name to the start of a line; offsets found in the
        // lowercase copy fit head too, which keeps the value's own case.
        const std::size_t at = lower.find("\r\n" + lowerName + ":");
        if (at == std::string::npos) return fallback;
        std::size_t start = at + 3 + lowerName.size();
        while (start < head.size() && head[start] == ' ') ++start;
        // The last header has no line break after it, as head was cut there; find then gives npos
        // and substr takes the rest.
        return head.substr(start, head.find("\r\n", start) - start);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<int> statuses_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace Lexora::Testing
