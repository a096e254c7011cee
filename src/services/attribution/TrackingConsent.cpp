// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/attribution/TrackingConsent.h"

#include "platform/Preferences.h"
#include "services/attribution/IAttributionSdk.h"

namespace Lexora {

// Keeps the consent answer as one integer preference, where a missing key means there is no answer
// yet. Reading and writing both let through only kDenied and kAuthorized, so any other number
// counts as no answer. A command-line preset is parsed from its text and then applied to the same
// key.
std::optional<int> TrackingConsent::Stored(const Platform::Preferences& prefs) {
    if (!prefs.HasKey(kPreferenceKey)) return std::nullopt;
    const int status = prefs.GetInt(kPreferenceKey);
    if (status != TrackingStatus::kDenied && status != TrackingStatus::kAuthorized)
        return std::nullopt;  // an edited file: ask again rather than guess
    return status;
}

void TrackingConsent::Store(Platform::Preferences& prefs, int status) {
    // Any other status is dropped silently and leaves an earlier answer in place.
    if (status == TrackingStatus::kDenied || status == TrackingStatus::kAuthorized)
        prefs.SetInt(kPreferenceKey, status);
}

bool TrackingConsent::Granted(const Platform::Preferences& prefs) {
    // An empty optional never equals a number, so no answer counts as not granted.
    return Stored(prefs) == TrackingStatus::kAuthorized;
}

std::optional<ConsentPreset> TrackingConsent::ParsePreset(std::string_view value) {
    if (value == "denied") return ConsentPreset::Denied;
    if (value == "granted") return ConsentPreset::Granted;
    if (value == "ask") return ConsentPreset::Ask;
    return std::nullopt;
}

std::string TrackingConsent::PresetError(std::string_view value) {
    if (ParsePreset(value)) return {};
    return "--consent takes denied, granted or ask, not \"" + std::string(value) + "\"";
}

void TrackingConsent::ApplyPreset(Platform::Preferences& prefs, ConsentPreset preset) {
    switch (preset) {
        case ConsentPreset::Denied:
            Store(prefs, TrackingStatus::kDenied);
            break;
        case ConsentPreset::Granted:
            Store(prefs, TrackingStatus::kAuthorized);
            break;
        case ConsentPreset::Ask:
            // Store ignores kNotDetermined, so the key itself has to go for Stored to return none.
            prefs.DeleteKey(kPreferenceKey);
            break;
    }
}

}  // namespace Lexora
