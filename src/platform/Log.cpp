// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Log.h"

#include <cstdio>

namespace Lexora::Platform {

namespace {
// Keeps long-running sessions from growing without bound; tests read far fewer lines.
constexpr std::size_t kMaxKeptLines = 20000;
}  // namespace

void Log::Write(LogLevel level, std::string line) {
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(mutex_);
        // At 20000 kept lines the oldest 10000 go in one step, so the cost of shifting the rest is
        // paid rarely and not on each write.
        if (lines_.size() >= kMaxKeptLines)
            lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
        lines_.push_back(line);
        // Sinks are called from a copy after the lock is released. A sink that logs or adds a sink
        // would otherwise lock the same non-recursive mutex again.
        sinks = sinks_;
    }
    if (echo_) {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
    }
    for (auto& sink : sinks) sink(level, line);
}

void Log::AddSink(Sink sink) {
    std::lock_guard lock(mutex_);
    sinks_.push_back(std::move(sink));
}

// Returns a copy made under the lock, so later writes do not disturb the caller.
std::vector<std::string> Log::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Log::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one. Lines already dropped or
// cleared are not counted.
std::size_t Log::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

void Log::ClearLines() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace Lexora::Platform
