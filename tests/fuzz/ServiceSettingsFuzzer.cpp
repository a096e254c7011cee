// SPDX-License-Identifier: GPL-3.0-or-later
// The services' settings as the game reads them at every start, on arbitrary text given as
// the shipped file and as the override: no crash, no sanitizer report, and the loader's
// promises hold: no error line repeats a secret of the shipped file (unless the text itself
// holds it, say as an unknown key's name), and a file given as its own override changes
// nothing.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "services/ServiceSettings.h"

namespace {

using Lexora::ServiceSettingsLoader;
using Lexora::Fuzz::Check;

const std::string& Shipped() {
    static const std::string text = [] {
        std::ifstream in(std::string(LEXORA_SOURCE_DIR) + "/assets/settings.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    static const Lexora::ServiceSettings shipped =
        ServiceSettingsLoader::Parse(Shipped(), std::nullopt).settings;
    const auto asOverride = ServiceSettingsLoader::Parse(Shipped(), text);
    for (const std::string& error : asOverride.errors)
        for (const std::string* secret :
             {&shipped.ads.sdkKey, &shipped.attribution.appToken, &shipped.attribution.eventToken})
            Check(secret->empty() || text.find(*secret) != std::string::npos ||
                  error.find(*secret) == std::string::npos);
    const auto asShipped = ServiceSettingsLoader::Parse(text, std::nullopt);
    Check(asShipped.overridden.empty());
    // Fed back as its own override, a file changes nothing it did not already set.
    const auto twice = ServiceSettingsLoader::Parse(text, text);
    Check(twice.settings.reminders.delayMinutes == asShipped.settings.reminders.delayMinutes);
    Check(twice.settings.ads.coinIncentReward == asShipped.settings.ads.coinIncentReward);
    return 0;
}
