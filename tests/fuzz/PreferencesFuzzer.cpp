// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file as the engine reads it at start-up, on arbitrary text: no crash, no
// sanitizer report, and whatever was read survives a change: after a switch is set and the
// file rewritten, a fresh read gives every key of the text the value the first read gave,
// and the switch its new value.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {

using Lexora::Fuzz::Check;
using Lexora::Platform::Preferences;

// The keys the game itself uses, then up to a few of the text's own.
std::vector<std::string> KeysToProbe(const std::string& text) {
    std::vector<std::string> keys = {"sound_enabled", "music_enabled", "First_Install",
                                     "FirstAppLaunchedATT", "ATTPopupCountdown"};
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_object()) {
        for (const auto& item : document.items()) {
            if (keys.size() >= 16) break;
            keys.push_back(item.key());
        }
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Lexora::Fuzz::FuzzFolder folder("prefs");
    static const Lexora::Platform::DataDirectory data(folder.Path());
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    folder.Write(Preferences::kFileName, text);
    Lexora::Platform::Log log;
    {
        const std::vector<std::string> keys = KeysToProbe(text);
        Preferences first(data, log);
        std::vector<int> values;
        for (const auto& key : keys) {
            values.push_back(first.GetInt(key, -7));
            Check(first.HasKey(key) || values.back() == -7);
        }
        const int sound = first.GetInt("sound_enabled", 0) == 1 ? 0 : 1;
        first.SetInt("sound_enabled", sound);
        const Preferences second(data, log);
        for (std::size_t i = 0; i < keys.size(); ++i)
            Check(second.GetInt(keys[i], -7) == (keys[i] == "sound_enabled" ? sound : values[i]));
    }
    folder.Empty();
    return 0;
}
