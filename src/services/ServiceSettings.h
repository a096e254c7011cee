// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the outside services: one file shipped in the assets ("settings.json"),
// which a "settings.json" in the configuration folder may override key by key (a partial file
// changes only the keys it names).
//
// Every value is checked. A bad value in the override is reported and the shipped value
// kept; a bad shipped value is reported and the field keeps its built-in fallback (empty
// text for keys and tokens, so the service that needs it stays off). Unknown keys are
// reported too, so a misspelt override does not pass silently.
//
// Keys and tokens are secrets: no error, log line or description ever contains their values.

#include <optional>
#include <string>
#include <vector>

namespace Lexora::Platform {
class DataDirectory;
class Log;
class TextAssets;
}  // namespace Lexora::Platform

namespace Lexora {

/// How the house-ad network serves one kind of advert.
struct HouseAdKindSettings {
    double loadDelaySeconds = 2.0;  // from the load request to the loaded (or failed) answer
    double fillRate = 1.0;          // share of loads that fill, in [0, 1]
};

struct ServiceSettings {
    struct Ads {
        std::string sdkKey;  // secret: 86 letters, digits or hyphens
        std::string appOpenIos, appOpenAndroid, interstitial, rewarded;  // 16 lowercase hex
        int coinIncentReward = 20;
        HouseAdKindSettings houseAppOpen, houseInterstitial, houseRewarded;
        double interstitialCloseAfterSeconds = 5.0;  // the close button appears after this
        double rewardedWatchSeconds = 15.0;          // a rewarded card must run this long
        /// When adverts may interrupt the player (the rewarded advert is always their choice).
        struct Pacing {
            int levelsBeforeFirstInterstitial = 10;  // level starts with none at all
            int levelsBetweenInterstitials = 4;      // at most one per this many level starts
            double playMinutesBeforeFirstInterstitial = 10;  // of a new player's play
            double playMinutesBetweenInterstitials = 4;
            bool appOpenOnFirstStart = false;   // an app-open card at a new player's first start
            double appOpenMinHoursApart = 24;   // between two app-open cards
            double appOpenMinMinutesAway = 30;  // a window restored sooner shows none
        } pacing;
    } ads;
    struct Attribution {
        std::string appToken;    // secret: 12 lowercase letters or digits
        std::string eventToken;  // secret: 6 lowercase letters or digits
    } attribution;
    struct Analytics {
        std::string endpoint;  // empty: events stay in the local file; else http(s)://
        int batchSize = 20;
        double flushIntervalSeconds = 30.0;  // a partial batch is sent after this long
        int maxQueuedBatches = 16;           // beyond it the oldest batch is dropped
        int maxAttempts = 5;                 // tries per batch before it is dropped
        double retryBaseSeconds = 1.0;       // first back-off; doubles per failure
        double retryMaxSeconds = 60.0;
        long rotateBytes = 1048576;  // the event log is rotated at this size
    } analytics;
    struct Reminders {
        int delayMinutes = 1440;
    } reminders;
    std::string freeGamesUrl;  // http(s) only
};

struct ServiceSettingsLoad {
    ServiceSettings settings;
    /// One line per problem, naming the file and the key (never a secret's value).
    std::vector<std::string> errors;
    /// Dotted keys whose value came from the override (the configuration folder's file).
    std::vector<std::string> overridden;
    bool Ok() const { return errors.empty(); }
};

class ServiceSettingsLoader {
public:
    static constexpr const char* kFileName = "settings.json";

    /// Reads the shipped file from the assets and the override from the configuration
    /// folder (Engine::ConfigFolder). An override that is there but cannot be read (a pipe,
    /// a folder, no permission) is an error, and the shipped values are used.
    static ServiceSettingsLoad Load(const Platform::TextAssets& assets,
                                    const Platform::DataDirectory& config);
    /// The same from texts (an absent override is none); the names are used in errors.
    static ServiceSettingsLoad Parse(const std::optional<std::string>& shipped,
                                     const std::optional<std::string>& override,
                                     const std::string& shippedName = "assets/settings.json",
                                     const std::string& overrideName = "data/settings.json");
    /// Writes the errors as error lines and the overridden keys (names only) as one line.
    static void Report(const ServiceSettingsLoad& load, Platform::Log& log);
};

/// Whether the address is an absolute http:// or https:// address with a host.
bool IsHttpAddress(const std::string& address);

}  // namespace Lexora
