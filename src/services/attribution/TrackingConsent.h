// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's answer to the tracking-consent prompt, kept in the preference store so the
// prompt is shown once and later runs answer at once. The command line can preset it
// (--consent denied|granted|ask) for automation: a preset answer is stored like a real one,
// and "ask" forgets the stored answer so the prompt shows again.

#include <optional>
#include <string>
#include <string_view>

namespace Lexora::Platform {
class Preferences;
}

namespace Lexora {

enum class ConsentPreset { Denied, Granted, Ask };

class TrackingConsent {
public:
    static constexpr const char* kPreferenceKey = "TrackingConsentStatus";

    /// The stored answer (TrackingStatus::kDenied or kAuthorized), if any.
    static std::optional<int> Stored(const Platform::Preferences& prefs);
    /// Stores an answer; only kDenied and kAuthorized are answers.
    static void Store(Platform::Preferences& prefs, int status);
    static bool Granted(const Platform::Preferences& prefs);

    /// "denied", "granted" or "ask"; none for anything else.
    static std::optional<ConsentPreset> ParsePreset(std::string_view value);
    /// For the option parser: the error text for a bad value ("" when good).
    static std::string PresetError(std::string_view value);
    static void ApplyPreset(Platform::Preferences& prefs, ConsentPreset preset);
};

}  // namespace Lexora
