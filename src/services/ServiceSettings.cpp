// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ServiceSettings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/DataDirectory.h"
#include "platform/FileSystem.h"
#include "platform/JsonDocument.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace Lexora {

namespace {

using nlohmann::json;

// Loads the service settings from a shipped JSON file and an optional override, driven by one
// table of fields. Each row joins a dotted key to a check and an assignment. Parse reads both
// texts, reports names the table does not know, then walks the rows, trying the override's value
// first and the shipped one second. Problems are collected as messages instead of stopping the
// load, so a field without a good value keeps what ServiceSettings gave it. Load fetches the two
// texts, and Report writes the outcome to the log.
bool AllOf(const std::string& s, const std::function<bool(char)>& ok) {
    return std::all_of(s.begin(), s.end(), [&](char c) { return ok(c); });
}
bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}
bool IsLowerAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}
bool IsKeyChar(char c) {
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // may hold for bytes above 127.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
}

// A check returns what is wrong ("" when the value is good); the text never repeats the value.
using Check = std::function<std::string(const json&)>;
using Assign = std::function<void(ServiceSettings&, const json&)>;

// One row of the settings table. The check has to pass before assign is called, since assign
// converts the value without testing its type and the JSON library throws on a mismatch.
struct Field {
    std::string key;
    Check check;
    Assign assign;
};

// The string test comes first because get_ref throws on any other type. With length 6 and
// IsLowerAlnum, "ab12cd" passes, while "AB12cd" gives "must be 6 lowercase letters or digits".
Check FixedText(std::size_t length, bool (*ok)(char), std::string what) {
    return [=](const json& v) -> std::string {
        if (!v.is_string() || v.get_ref<const std::string&>().size() != length ||
            !AllOf(v.get_ref<const std::string&>(), ok))
            return "must be " + std::to_string(length) + " " + what;
        return {};
    };
}

// Both bounds are allowed values. The type is tested as well as the size, so 5.0 is refused where
// 5 is accepted.
Check Integer(long min, long max) {
    return [=](const json& v) -> std::string {
        if (!v.is_number_integer() || v.get<long>() < min || v.get<long>() > max)
            return "must be a whole number from " + std::to_string(min) + " to " +
                   std::to_string(max);
        return {};
    };
}

// Whole numbers pass too, so 1 is as good as 1.0. The range text is used as given and not derived
// from the bounds, so the two must be changed together.
Check Real(double min, double max, std::string range) {
    return [=](const json& v) -> std::string {
        if (!v.is_number() || v.get<double>() < min || v.get<double>() > max)
            return "must be a number " + range;
        return {};
    };
}

// The empty string is accepted only on request: the analytics endpoint may be empty, which means
// no uploader, but freeGamesUrl may not.
Check Address(bool allowEmpty) {
    return [=](const json& v) -> std::string {
        if (v.is_string()) {
            const auto& s = v.get_ref<const std::string&>();
            if ((allowEmpty && s.empty()) || IsHttpAddress(s)) return {};
        }
        return allowEmpty ? "must be empty or an http:// or https:// address"
                          : "must be an http:// or https:// address";
    };
}

Check Boolean() {
    return
        [](const json& v) -> std::string { return v.is_boolean() ? "" : "must be true or false"; };
}

// V is deduced from the member itself, so the JSON value is converted to exactly the type of the
// field it is stored in.
template <typename V>
Assign SetPacing(V ServiceSettings::Ads::Pacing::*member) {
    return [=](ServiceSettings& s, const json& v) { s.ads.pacing.*member = v.get<V>(); };
}

// Reaches a string through two member pointers, the group and then the field: Set(&S::ads,
// &Ads::sdkKey) writes s.ads.sdkKey.
template <typename T>
Assign Set(T ServiceSettings::*group, std::string T::*member) {
    return [=](ServiceSettings& s, const json& v) { (s.*group).*member = v.get<std::string>(); };
}
template <typename T, typename V>
Assign SetNumber(T ServiceSettings::*group, V T::*member) {
    return [=](ServiceSettings& s, const json& v) { (s.*group).*member = v.get<V>(); };
}
// The house-ad numbers sit one level deeper, so this goes through the kind as well, for example
// s.ads.houseRewarded.fillRate.
Assign SetHouse(HouseAdKindSettings ServiceSettings::Ads::*kind, double HouseAdKindSettings::*m) {
    return [=](ServiceSettings& s, const json& v) { (s.ads.*kind).*m = v.get<double>(); };
}

// The table is built on the first call and shared afterwards. Its order is the order in which
// Parse reports bad or missing values and lists overridden keys.
const std::vector<Field>& Fields() {
    using S = ServiceSettings;
    using Ads = S::Ads;
    using An = S::Analytics;
    static const std::vector<Field> fields = [] {
        const Check adUnit = FixedText(16, IsLowerHex, "lowercase hexadecimal digits");
        const Check delay = Real(0, 3600, "of seconds from 0 to 3600");
        const Check rate = Real(0, 1, "from 0 to 1");
        const Check minutes = Real(0, 525600, "of minutes from 0 to 525600");
        using Pacing = Ads::Pacing;
        // A setting exists for the loader only through its row here: without one its key is
        // reported as unknown and its value is not read. Each row is also required of the shipped
        // file, unless a good override supplies it.
        std::vector<Field> f = {
            {"ads.sdkKey", FixedText(86, IsKeyChar, "letters, digits or hyphens"),
             Set(&S::ads, &Ads::sdkKey)},
            {"ads.appOpenIos", adUnit, Set(&S::ads, &Ads::appOpenIos)},
            {"ads.appOpenAndroid", adUnit, Set(&S::ads, &Ads::appOpenAndroid)},
            {"ads.interstitial", adUnit, Set(&S::ads, &Ads::interstitial)},
            {"ads.rewarded", adUnit, Set(&S::ads, &Ads::rewarded)},
            {"ads.coinIncentReward", Integer(0, 1000000),
             SetNumber(&S::ads, &Ads::coinIncentReward)},
            {"ads.house.interstitialCloseAfterSeconds", delay,
             SetNumber(&S::ads, &Ads::interstitialCloseAfterSeconds)},
            {"ads.house.rewardedWatchSeconds", delay,
             SetNumber(&S::ads, &Ads::rewardedWatchSeconds)},
            {"ads.pacing.levelsBeforeFirstInterstitial", Integer(0, 100000),
             SetPacing(&Pacing::levelsBeforeFirstInterstitial)},
            {"ads.pacing.levelsBetweenInterstitials", Integer(1, 100000),
             SetPacing(&Pacing::levelsBetweenInterstitials)},
            {"ads.pacing.playMinutesBeforeFirstInterstitial", minutes,
             SetPacing(&Pacing::playMinutesBeforeFirstInterstitial)},
            {"ads.pacing.playMinutesBetweenInterstitials", minutes,
             SetPacing(&Pacing::playMinutesBetweenInterstitials)},
            {"ads.pacing.appOpenOnFirstStart", Boolean(), SetPacing(&Pacing::appOpenOnFirstStart)},
            {"ads.pacing.appOpenMinHoursApart", Real(0, 8760, "of hours from 0 to 8760"),
             SetPacing(&Pacing::appOpenMinHoursApart)},
            {"ads.pacing.appOpenMinMinutesAway", minutes,
             SetPacing(&Pacing::appOpenMinMinutesAway)},
            {"attribution.appToken", FixedText(12, IsLowerAlnum, "lowercase letters or digits"),
             Set(&S::attribution, &S::Attribution::appToken)},
            {"attribution.eventToken", FixedText(6, IsLowerAlnum, "lowercase letters or digits"),
             Set(&S::attribution, &S::Attribution::eventToken)},
            {"analytics.endpoint", Address(true), Set(&S::analytics, &An::endpoint)},
            {"analytics.batchSize", Integer(1, 10000), SetNumber(&S::analytics, &An::batchSize)},
            {"analytics.flushIntervalSeconds", Real(0.01, 86400, "of seconds from 0.01 to 86400"),
             SetNumber(&S::analytics, &An::flushIntervalSeconds)},
            {"analytics.maxQueuedBatches", Integer(1, 10000),
             SetNumber(&S::analytics, &An::maxQueuedBatches)},
            {"analytics.maxAttempts", Integer(1, 100), SetNumber(&S::analytics, &An::maxAttempts)},
            {"analytics.retryBaseSeconds", Real(0.001, 3600, "of seconds from 0.001 to 3600"),
             SetNumber(&S::analytics, &An::retryBaseSeconds)},
            {"analytics.retryMaxSeconds", Real(0.001, 86400, "of seconds from 0.001 to 86400"),
             SetNumber(&S::analytics, &An::retryMaxSeconds)},
            {"analytics.rotateBytes", Integer(4096, 1L << 30),
             SetNumber(&S::analytics, &An::rotateBytes)},
            {"reminders.delayMinutes", Integer(1, 525600),
             SetNumber(&S::reminders, &S::Reminders::delayMinutes)},
            {"freeGamesUrl", Address(false),
             [](S& s, const json& v) { s.freeGamesUrl = v.get<std::string>(); }},
        };
        // The three kinds share the same two settings, so their six rows are generated, with keys
        // such as "ads.house.rewarded.fillRate".
        const std::pair<const char*, HouseAdKindSettings Ads::*> kinds[] = {
            {"appOpen", &Ads::houseAppOpen},
            {"interstitial", &Ads::houseInterstitial},
            {"rewarded", &Ads::houseRewarded}};
        for (const auto& [name, kind] : kinds) {
            const std::string base = std::string("ads.house.") + name + ".";
            f.push_back({base + "loadDelaySeconds", delay,
                         SetHouse(kind, &HouseAdKindSettings::loadDelaySeconds)});
            f.push_back({base + "fillRate", rate, SetHouse(kind, &HouseAdKindSettings::fillRate)});
        }
        return f;
    }();
    return fields;
}

// Follows a dotted name one object at a time and returns null as soon as a part is missing or its
// parent is not an object. The result points into doc, so it is valid only as long as doc is.
const json* Lookup(const json& doc, const std::string& dotted) {
    const json* at = &doc;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = dotted.find('.', start);
        // For "analytics.batchSize" the first dot is at 9, giving "analytics", and the search
        // resumes at 10. No dot follows, so the length is larger than what remains and substr
        // takes the whole tail, "batchSize".
        const std::string part = dotted.substr(start, dot - start);
        if (!at->is_object()) return nullptr;
        const auto it = at->find(part);
        if (it == at->end()) return nullptr;
        at = &*it;
        if (dot == std::string::npos) return at;
        start = dot + 1;
    }
}

// The dotted names of the leaves under `node`, walked with a stack of its own: the parser
// caps the depth already, but a walk must not depend on it to keep the stack in bounds.
std::vector<std::string> CollectLeaves(const json& node) {
    std::vector<std::string> out;
    std::vector<std::pair<const json*, std::string>> pending{{&node, std::string()}};
    while (!pending.empty()) {
        // The entry is moved into locals before it is popped, because the pushes below may reuse
        // or reallocate its storage.
        auto [at, prefix] = std::move(pending.back());
        pending.pop_back();
        // Anything but a filled object counts as a leaf, arrays included. An empty document
        // therefore yields one empty name, which ReportUnknown skips.
        if (!at->is_object() || at->empty()) {
            out.push_back(std::move(prefix));
            continue;
        }
        const std::size_t first = pending.size();
        for (const auto& [key, value] : at->items())
            pending.emplace_back(&value, prefix.empty() ? key : prefix + "." + key);
        // The stack is popped from the back, so the new children are reversed to come out in the
        // document's order.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
    }
    return out;
}

// Where the parser stopped ("line 1, column 8"), from its message: the rest of the message
// quotes the text, which may hold a secret.
std::string PlaceOfSyntaxError(const std::string& detail) {
    const std::size_t at = detail.find("line ");
    if (at == std::string::npos) return "a number out of range";
    const std::size_t end = detail.find(':', at);
    return detail.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Parses a file; an error names the file and the reader's position.
std::optional<json> ParseFile(const std::optional<std::string>& text, const std::string& name,
                              bool required, std::vector<std::string>& errors) {
    // Absent text is an error only for a required file; a missing override passes silently.
    if (!text) {
        if (required) errors.push_back(name + ": the file is missing or cannot be read");
        return std::nullopt;
    }
    Platform::JsonError problem = Platform::JsonError::None;
    std::string detail;
    json doc = Platform::ParseJsonDocument(*text, &problem, &detail);
    if (problem == Platform::JsonError::Syntax) {
        errors.push_back(name + ": not valid JSON (" + PlaceOfSyntaxError(detail) + ")");
        return std::nullopt;
    }
    if (problem == Platform::JsonError::TooDeep) {
        errors.push_back(name + ": " + detail);
        return std::nullopt;
    }
    // Valid JSON such as [] or 5 is refused too, since the settings are looked up by name from an
    // object at the root.
    if (!doc.is_object()) {
        errors.push_back(name + ": the file must hold one JSON object");
        return std::nullopt;
    }
    return doc;
}

// Catches misspelt names, which would otherwise be ignored without a word. Only the name is
// reported, not its value, and the remaining settings still load.
void ReportUnknown(const json& doc, const std::string& name, std::vector<std::string>& errors) {
    std::set<std::string> known;
    for (const Field& f : Fields()) known.insert(f.key);
    for (const std::string& leaf : CollectLeaves(doc))
        if (!leaf.empty() && !known.contains(leaf))
            errors.push_back(name + ": unknown setting " + leaf);
}

}  // namespace

// The scheme is compared in lower case, so "HTTPS" is accepted as well. The address itself is left
// unchanged.
bool IsHttpAddress(const std::string& address) {
    std::string lower = address;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t hostStart = 0;
    if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else
        return false;
    // The host part runs to the first slash, question mark or hash, or to the end when there is
    // none: "host:80/x" gives "host:80".
    const std::size_t hostEnd = lower.find_first_of("/?#", hostStart);
    const std::string host = lower.substr(hostStart, hostEnd - hostStart);
    // Refuses a missing host, a port with no host before it, and user details in front of an "@".
    // An "@" later in the path is allowed, as only the host part is searched.
    if (host.empty() || host.front() == ':' || host.find('@') != std::string::npos) return false;
    // Spaces and control characters have no place in an address we hand to a browser or to
    // the upload client.
    return AllOf(address, [](char c) {
        // Without the cast, bytes above 127 could be negative and fail the comparison with 0x20,
        // so non-ASCII text would be refused.
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7f;
    });
}

ServiceSettingsLoad ServiceSettingsLoader::Parse(const std::optional<std::string>& shipped,
                                                 const std::optional<std::string>& override,
                                                 const std::string& shippedName,
                                                 const std::string& overrideName) {
    ServiceSettingsLoad load;
    const std::optional<json> base = ParseFile(shipped, shippedName, true, load.errors);
    const std::optional<json> over = ParseFile(override, overrideName, false, load.errors);
    if (base) ReportUnknown(*base, shippedName, load.errors);
    if (over) ReportUnknown(*over, overrideName, load.errors);
    for (const Field& field : Fields()) {
        if (over) {
            if (const json* v = Lookup(*over, field.key)) {
                // A bad override value is reported and then falls through to the shipped one. With
                // a fillRate of 1.5 here and 0.5 shipped, the error is recorded and 0.5 is used.
                if (const std::string wrong = field.check(*v); !wrong.empty()) {
                    load.errors.push_back(overrideName + ": " + field.key + " " + wrong +
                                          "; the shipped value is used");
                } else {
                    field.assign(load.settings, *v);
                    load.overridden.push_back(field.key);
                    // A good override ends the row, so the shipped value for this key is neither
                    // checked nor required.
                    continue;
                }
            }
        }
        // ParseFile has already reported why there is no base, so the keys are not each reported
        // as missing too.
        if (!base) continue;
        const json* v = Lookup(*base, field.key);
        if (!v) {
            load.errors.push_back(shippedName + ": " + field.key + " is missing");
            continue;
        }
        if (const std::string wrong = field.check(*v); !wrong.empty()) {
            load.errors.push_back(shippedName + ": " + field.key + " " + wrong);
            continue;
        }
        field.assign(load.settings, *v);
    }
    return load;
}

ServiceSettingsLoad ServiceSettingsLoader::Load(const Platform::TextAssets& assets,
                                                const Platform::DataDirectory& config) {
    std::vector<std::string> unreadable;
    const std::string overridePath = config.PathOf(kFileName);
    std::optional<std::string> override;
    // A missing override is the usual case; anything else that cannot be read is said.
    std::error_code ec;
    // is_symlink looks at the link itself, so a link whose target is gone still goes on to be read
    // and reported instead of passing for an absent file. The error code overload keeps a failed
    // query from throwing.
    if (Platform::FileSystem::KindOf(overridePath) != Platform::FileSystem::Kind::Missing ||
        std::filesystem::is_symlink(overridePath, ec)) {
        std::string problem;
        override = Platform::FileSystem::ReadAll(overridePath, &problem);
        if (!override) unreadable.push_back(overridePath + ": " + problem);
    }
    ServiceSettingsLoad load =
        Parse(assets.Load(kFileName), override, assets.PathOf(kFileName), overridePath);
    // Parse treats an unreadable override like an absent one and says nothing, so the reason is
    // added here, ahead of the other errors.
    load.errors.insert(load.errors.begin(), unreadable.begin(), unreadable.end());
    return load;
}

// Logs each problem on its own line, then the overridden keys in one line, such as "ads.sdkKey,
// freeGamesUrl". Only the names are listed, which keeps keys and tokens out of that line.
void ServiceSettingsLoader::Report(const ServiceSettingsLoad& load, Platform::Log& log) {
    for (const std::string& error : load.errors) log.Error("[ServiceSettings] " + error);
    if (load.overridden.empty()) return;
    std::string keys;
    for (const std::string& key : load.overridden) keys += (keys.empty() ? "" : ", ") + key;
    log.Info("[ServiceSettings] Overridden from the configuration folder: " + keys);
}

}  // namespace Lexora
