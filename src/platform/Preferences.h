#pragma once
// The integer preference store, kept as "prefs.json" in the data folder and rewritten on
// every change (changes are rare: switches and one-time flags).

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
    void Store() const;
    const DataDirectory& data_;
    Log& log_;
    std::map<std::string, int> values_;
};

}  // namespace Lexora::Platform
