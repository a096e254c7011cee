#pragma once
// The integer preference store, kept as "prefs.json" in the data folder and rewritten on
// every change (changes are rare: switches and one-time flags).
//
// The file is read at the first use, not when the store is made: the engine makes the store
// before the app routes the log to standard error, and a warning about the file must reach
// the player's terminal. A file that is there but cannot be used (not JSON, nested too
// deeply, unreadable, a folder) is moved aside to "prefs.corrupt-<UTC stamp>.json" with a
// warning, and the store starts from defaults; the next change writes a fresh file.

#include <map>
#include <string>

namespace Lexora::Platform {

class DataDirectory;
class Log;

class Preferences {
public:
    Preferences(const DataDirectory& data, Log& log);
    /// The stored value, or the fallback when the key is absent.
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

    static constexpr const char* kFileName = "prefs.json";

private:
    void EnsureLoaded() const;
    void Load() const;
    void KeepAside(const std::string& reason) const;
    void Store() const;
    const DataDirectory& data_;
    Log& log_;
    mutable bool loaded_ = false;
    mutable std::map<std::string, int> values_;
    mutable std::string lastWriteError_;
};

}  // namespace Lexora::Platform
