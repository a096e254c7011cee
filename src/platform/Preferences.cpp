// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Preferences.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/DataDirectory.h"
#include "platform/FileSystem.h"
#include "platform/JsonDocument.h"
#include "platform/Log.h"

namespace Lexora::Platform {

// Keeps settings in two maps, one of numbers and one of texts, filled from a JSON file on first
// use and written back whole after each change. Reads and changes of values go through
// EnsureLoaded first, so a change is made on top of what the file held. A setter erases its key
// from the other map, which keeps a key to one kind of value. Ranges are applied when a number is
// read, not when it is loaded or set. The data directory and the log are held by reference and
// must outlive the store.
Preferences::Preferences(const DataDirectory& data, Log& log) : data_(data), log_(log) {}

void Preferences::EnsureLoaded() const {
    if (loaded_) return;
    // Set before loading, so a file that fails is handled and reported once, not at every access.
    loaded_ = true;
    Load();
}

void Preferences::Load() const {
    const std::string path = data_.PathOf(kFileName);
    const FileSystem::Kind kind = FileSystem::KindOf(path);
    // No file is the normal first run: nothing to warn about, and the maps stay empty.
    if (kind == FileSystem::Kind::Missing) return;
    if (kind != FileSystem::Kind::File) {
        KeepAside(kind == FileSystem::Kind::Directory ? "it is a directory, not a file"
                                                      : "it is not a regular file");
        return;
    }
    std::string problem;
    const auto text = FileSystem::ReadAll(path, &problem);
    if (!text) {
        // Moving the file away keeps its content from being replaced by the next Store.
        KeepAside(problem);
        return;
    }
    JsonError error = JsonError::None;
    const auto doc = ParseJsonDocument(*text, &error, &problem);
    if (error != JsonError::None) {
        KeepAside(error == JsonError::Syntax ? "the text is not valid JSON" : problem);
        return;
    }
    if (!doc.is_object()) {
        KeepAside("the text is not a JSON object");
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            // The length is counted in bytes, not characters: 256 bytes pass and 257 are refused.
            if (value.get_ref<const std::string&>().size() <= kMaxTextLength)
                texts_[key] = value.get<std::string>();
            else
                Refuse(key,
                       "a text of " + std::to_string(value.get_ref<const std::string&>().size()) +
                           " bytes",
                       "a text of at most " + std::to_string(kMaxTextLength) + " bytes");
            continue;
        }
        // Other kinds of value, such as true, 1.5 or a nested object, are passed over without a
        // warning.
        if (!value.is_number_integer()) continue;
        // Unsigned numbers are tested as unsigned, because one beyond the signed 64-bit range
        // would turn negative if read as signed and could seem to fit. 3000000000 is refused here,
        // as the largest int is 2147483647.
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                              : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (fits)
            values_[key] = value.get<int>();
        else
            Refuse(key, value.dump(), "a 32-bit whole number");
    }
}

void Preferences::Refuse(const std::string& key, const std::string& value,
                         const std::string& range) const {
    // The insert fails for a key already in the set, so a value read every frame is reported only
    // once.
    if (!refused_.insert(key).second) return;
    log_.Warning("Preference " + key + " = " + value + " in " + data_.PathOf(kFileName) +
                 " is not " + range + "; the default is used");
}

void Preferences::Restrict(const std::string& key, int min, int max) {
    // Both ends are allowed values, and a second call for a key replaces its range. The stored
    // number is left as it is.
    ranges_[key] = {min, max};
}

bool Preferences::InRange(const std::string& key, int value) const {
    const auto range = ranges_.find(key);
    if (range == ranges_.end()) return true;
    const auto [min, max] = range->second;
    if (value >= min && value <= max) return true;
    Refuse(key, std::to_string(value),
           "from " + std::to_string(min) + " to " + std::to_string(max));
    return false;
}

void Preferences::KeepAside(const std::string& reason) const {
    // The time stamp goes into the name, so copies set aside at different times can be told apart.
    const std::string stem =
        data_.Root() + "/prefs.corrupt-" + FormatUtcStamp(WallClock().NowUtcMillis());
    std::string problem;
    if (const auto aside = FileSystem::MoveAside(data_.PathOf(kFileName), stem, &problem))
        log_.Warning("Preferences file could not be read (" + reason + "); it was moved to " +
                     *aside + " and the game starts with default preferences");
    else
        log_.Warning("Preferences file could not be read (" + reason +
                     ") and could not be moved aside (" + problem +
                     "); the game starts with default preferences");
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    EnsureLoaded();
    const auto it = values_.find(key);
    // The fallback is returned as given, without a check against the key's range.
    return it == values_.end() || !InRange(key, it->second) ? fallback : it->second;
}

void Preferences::SetInt(const std::string& key, int value) {
    EnsureLoaded();
    texts_.erase(key);
    values_[key] = value;
    Store();
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    EnsureLoaded();
    const auto it = texts_.find(key);
    return it == texts_.end() ? fallback : it->second;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    // Leaves before anything is touched, so the key keeps its earlier value.
    if (value.size() > kMaxTextLength) return;
    EnsureLoaded();
    values_.erase(key);
    texts_[key] = value;
    Store();
}

bool Preferences::HasString(const std::string& key) const {
    EnsureLoaded();
    return texts_.contains(key);
}

bool Preferences::HasKey(const std::string& key) const {
    EnsureLoaded();
    const auto it = values_.find(key);
    // Answers for numbers only: a key holding a text gives false here and true from HasString.
    return it != values_.end() && InRange(key, it->second);
}

void Preferences::DeleteKey(const std::string& key) {
    EnsureLoaded();
    // The sum makes both erasures run, where a short-circuiting "or" could skip the second.
    // Deleting an absent key writes no file.
    const bool had = values_.erase(key) + texts_.erase(key) > 0;
    if (had) Store();
}

void Preferences::Store() const {
    // Built from the maps alone, so entries that Load did not take over are absent from the new
    // file. Numbers outside their range are in the map and are written back.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    for (const auto& [key, value] : texts_) doc[key] = value;
    std::string problem;
    if (FileSystem::WriteAllAtomic(data_.PathOf(kFileName), doc.dump(), &problem)) {
        // Forgetting the last error after a success lets the same failure be reported again if it
        // returns.
        lastWriteError_.clear();
        return;
    }
    const std::string line =
        "Preferences could not be written to " + data_.PathOf(kFileName) + ": " + problem;
    // Each change tries the write again, but a repeated identical failure is logged once.
    if (line == lastWriteError_) return;
    lastWriteError_ = line;
    log_.Error(line);
}

}  // namespace Lexora::Platform
