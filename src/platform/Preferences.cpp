#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/DataDirectory.h"
#include "platform/JsonDocument.h"
#include "platform/Log.h"

namespace Lexora::Platform {

Preferences::Preferences(const DataDirectory& data, Log& log) : data_(data), log_(log) {
    const auto text = data_.Read(kFileName);
    if (!text) return;
    const auto doc = ParseJsonDocument(*text);
    if (!doc.is_object()) {
        log_.Warning("Preferences file could not be read; starting with defaults");
        return;
    }
    for (const auto& [key, value] : doc.items())
        if (value.is_number_integer()) values_[key] = value.get<int>();
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Store();
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) Store();
}

void Preferences::Store() const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    if (!data_.Write(kFileName, doc.dump())) log_.Error("Preferences could not be written");
}

}  // namespace Lexora::Platform
