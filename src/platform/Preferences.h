// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preference store, kept as "prefs.json" in the configuration folder and rewritten on
// every change (changes are rare: switches, one-time flags, a choice of language). Values
// are 32-bit integers (a larger number in the file is refused, never cut to fit) or short
// texts; a key holds one or the other.
//
// The file is read at the first use, not when the store is made: the engine makes the store
// before the app routes the log to standard error, and a warning about the file must reach
// the player's terminal. A file that is there but cannot be used (not JSON, nested too
// deeply, unreadable, a folder) is moved aside to "prefs.corrupt-<UTC stamp>.json" with a
// warning, and the store starts from defaults; the next change writes a fresh file.

#include <map>
#include <set>
#include <string>

namespace Lexora::Platform {

class DataDirectory;
class Log;

class Preferences {
public:
    Preferences(const DataDirectory& data, Log& log);
    /// The stored value, or the fallback when the key is absent or its value is out of the
    /// key's range (said once per key in the log).
    int GetInt(const std::string& key, int fallback = 0) const;
    /// Declares the values the key may hold (a switch: 0 to 1). A stored value outside them
    /// reads as absent: hand-edited or damaged files must not reach code that counts on it.
    void Restrict(const std::string& key, int min, int max);
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    /// The stored text, or the fallback when the key holds none.
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    /// Stores a text (replacing a number under the key). Texts longer than kMaxTextLength
    /// are not stored.
    void SetString(const std::string& key, const std::string& value);
    bool HasString(const std::string& key) const;

    static constexpr std::size_t kMaxTextLength = 256;

    static constexpr const char* kFileName = "prefs.json";

private:
    void EnsureLoaded() const;
    void Load() const;
    void KeepAside(const std::string& reason) const;
    void Store() const;
    bool InRange(const std::string& key, int value) const;
    void Refuse(const std::string& key, const std::string& value, const std::string& range) const;
    const DataDirectory& data_;
    Log& log_;
    mutable bool loaded_ = false;
    mutable std::map<std::string, int> values_;
    mutable std::map<std::string, std::string> texts_;
    std::map<std::string, std::pair<int, int>> ranges_;
    mutable std::set<std::string> refused_;  // keys already said in the log
    mutable std::string lastWriteError_;
};

}  // namespace Lexora::Platform
