// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Multicast callback list. Handlers may add or remove handlers (also themselves) while the
// event is being raised: removals take effect at once (a removed handler is not called
// later in the same raise), additions are called from the next raise on.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Lexora::Platform {

/// Removes its handler when reset or destroyed; lets a listener that dies detach itself.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& o) noexcept : disconnect_(std::exchange(o.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            disconnect_ = std::exchange(o.disconnect_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }
    void Disconnect() {
        if (disconnect_) std::exchange(disconnect_, nullptr)();
    }

private:
    std::function<void()> disconnect_;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { *alive_ = false; }

    /// Adds a handler; the id removes it again with Remove.
    HandlerId Add(Handler handler) {
        const HandlerId id = nextId_++;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }
    void Remove(HandlerId id) {
        for (auto& entry : handlers_)
            if (entry.id == id) entry.handler = nullptr;
        Compact();
    }
    /// Adds a handler that is removed when the returned connection goes away.
    [[nodiscard]] Connection Connect(Handler handler) {
        const HandlerId id = Add(std::move(handler));
        std::weak_ptr<bool> alive = alive_;
        return Connection([this, id, alive] {
            if (auto a = alive.lock(); a && *a) Remove(id);
        });
    }
    void Clear() {
        for (auto& entry : handlers_) entry.handler = nullptr;
        Compact();
    }
    bool HasListeners() const {
        for (const auto& entry : handlers_)
            if (entry.handler) return true;
        return false;
    }
    /// Calls every handler in the order added. Raised only when there are listeners.
    void Invoke(Args... args) {
        if (handlers_.empty()) return;
        ++raising_;
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count && i < handlers_.size(); ++i) {
            if (!handlers_[i].handler) continue;
            auto handler = handlers_[i].handler;  // survives removal inside the call
            handler(args...);
        }
        --raising_;
        Compact();
    }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
    }
    std::vector<Entry> handlers_;
    HandlerId nextId_ = 1;
    int raising_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Lexora::Platform
