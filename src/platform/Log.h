// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Log output. Lines go to every sink; the memory sink lets tests read what was logged.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Lexora::Platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    /// Safe from any thread (the word-list worker logs too).
    void Write(LogLevel level, std::string line);
    void Info(std::string line) { Write(LogLevel::Info, std::move(line)); }
    void Warning(std::string line) { Write(LogLevel::Warning, std::move(line)); }
    void Error(std::string line) { Write(LogLevel::Error, std::move(line)); }

    void AddSink(Sink sink);
    /// Writes lines to stderr with a level prefix (the default for the game).
    void EchoToStderr(bool on) { echo_ = on; }

    /// Every line logged so far, in order (kept for tests and diagnostics).
    std::vector<std::string> Lines() const;
    /// Whether any line contains the text.
    bool Contains(std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    void ClearLines();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<Sink> sinks_;
    bool echo_ = false;
};

}  // namespace Lexora::Platform
