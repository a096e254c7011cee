// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"
#include "services/ServiceSettings.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

// Checks how ServiceSettingsLoader reads the shipped settings and lays an optional override over
// them. Tests feed Parse the real settings.json from the assets folder, or a short or damaged text
// in its place, and then look at the three parts of the result: the settings, the errors and the
// list of overridden keys. The two labels passed to Parse come back at the front of error
// messages, which tells the sources apart. The last test goes through Load and Report with an
// engine's folders instead. Shipped reads the file anew on each call and gives an empty string if
// it cannot be opened.
std::string Shipped() {
    std::ifstream in(std::string(LEXORA_ASSETS_DIR) + "/settings.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string AllErrors(const ServiceSettingsLoad& load) {
    std::string all;
    for (const auto& e : load.errors) all += e + "\n";
    return all;
}

TEST(ServiceSettings, ShippedFileIsCompleteAndValid) {
    const auto load = ServiceSettingsLoader::Parse(Shipped(), std::nullopt);
    EXPECT_TRUE(load.Ok()) << AllErrors(load);
    // Keys and tokens are checked by length only, so a failure prints a number and not the value.
    EXPECT_EQ(load.settings.ads.sdkKey.size(), 86u);
    EXPECT_EQ(load.settings.attribution.appToken.size(), 12u);
    EXPECT_EQ(load.settings.attribution.eventToken.size(), 6u);
    EXPECT_EQ(load.settings.ads.coinIncentReward, 20);
    // The advert pacing as shipped.
    const ServiceSettings::Ads::Pacing& pacing = load.settings.ads.pacing;
    // These numbers pin the shipped file: changing its pacing means changing them here as well.
    EXPECT_EQ(pacing.levelsBeforeFirstInterstitial, 10);
    EXPECT_EQ(pacing.levelsBetweenInterstitials, 4);
    EXPECT_DOUBLE_EQ(pacing.playMinutesBeforeFirstInterstitial, 10);
    EXPECT_DOUBLE_EQ(pacing.playMinutesBetweenInterstitials, 4);
    EXPECT_FALSE(pacing.appOpenOnFirstStart);
    EXPECT_DOUBLE_EQ(pacing.appOpenMinHoursApart, 24);
    EXPECT_DOUBLE_EQ(pacing.appOpenMinMinutesAway, 30);
    EXPECT_TRUE(IsHttpAddress(load.settings.freeGamesUrl));
    EXPECT_TRUE(load.overridden.empty());
}

TEST(ServiceSettings, OverrideReplacesOnlyTheKeysItNames) {
    // The shipped file parsed alone is the baseline, so the untouched keys are compared without
    // repeating their values here.
    const auto shipped = ServiceSettingsLoader::Parse(Shipped(), std::nullopt).settings;
    const auto load =
        ServiceSettingsLoader::Parse(Shipped(),
                                     R"({"ads": {"house": {"rewarded": {"fillRate": 0.25}},
                "pacing": {"appOpenOnFirstStart": true}},
            "analytics": {"endpoint": "http://127.0.0.1:9/e"}})");
    ASSERT_TRUE(load.Ok()) << AllErrors(load);
    // fillRate changes while loadDelaySeconds beside it stays, so the merge works on single keys
    // and does not replace a whole group.
    EXPECT_DOUBLE_EQ(load.settings.ads.houseRewarded.fillRate, 0.25);
    EXPECT_DOUBLE_EQ(load.settings.ads.houseRewarded.loadDelaySeconds,
                     shipped.ads.houseRewarded.loadDelaySeconds);
    EXPECT_EQ(load.settings.analytics.endpoint, "http://127.0.0.1:9/e");
    EXPECT_EQ(load.settings.ads.sdkKey, shipped.ads.sdkKey);
    EXPECT_TRUE(load.settings.ads.pacing.appOpenOnFirstStart);
    EXPECT_EQ(load.settings.ads.pacing.levelsBeforeFirstInterstitial,
              shipped.ads.pacing.levelsBeforeFirstInterstitial);
    // Single values are counted, not groups: the fill rate, the first-start switch and the
    // endpoint make 3.
    EXPECT_EQ(load.overridden.size(), 3u);
}

// A bad override value is named with its file and key, the shipped value stays, and a
// secret's value never appears in the error.
TEST(ServiceSettings, BadOverrideValuesAreReportedAndTheShippedValueKept) {
    struct Case {
        const char* json;
        const char* key;
    };
    // Each entry breaks one rule for one key, so exactly one error is due. The freeGamesUrl script
    // entry uses the raw-string delimiter j because its text contains a closing parenthesis
    // followed by a quote, which would end a plain raw string.
    const Case cases[] = {
        {R"({"ads": {"sdkKey": "short-secret-value"}})", "ads.sdkKey"},
        {R"({"ads": {"interstitial": "ABCDEF0123456789"}})", "ads.interstitial"},
        {R"({"attribution": {"appToken": "secrettoken!"}})", "attribution.appToken"},
        {R"({"attribution": {"eventToken": 123456}})", "attribution.eventToken"},
        {R"({"ads": {"house": {"appOpen": {"fillRate": 1.5}}}})", "ads.house.appOpen.fillRate"},
        {R"({"ads": {"house": {"rewarded": {"loadDelaySeconds": -1}}}})",
         "ads.house.rewarded.loadDelaySeconds"},
        {R"({"reminders": {"delayMinutes": 0}})", "reminders.delayMinutes"},
        {R"({"reminders": {"delayMinutes": 2.5}})", "reminders.delayMinutes"},
        {R"({"analytics": {"endpoint": "ftp://host/x"}})", "analytics.endpoint"},
        {R"j({"freeGamesUrl": "javascript:alert(1)"})j", "freeGamesUrl"},
        {R"({"freeGamesUrl": "https://"})", "freeGamesUrl"},
        {R"({"ads": {"pacing": {"appOpenOnFirstStart": 1}}})", "ads.pacing.appOpenOnFirstStart"},
        {R"({"ads": {"pacing": {"levelsBetweenInterstitials": 0}}})",
         "ads.pacing.levelsBetweenInterstitials"},
        {R"({"ads": {"pacing": {"playMinutesBeforeFirstInterstitial": -1}}})",
         "ads.pacing.playMinutesBeforeFirstInterstitial"},
    };
    const auto shipped = ServiceSettingsLoader::Parse(Shipped(), std::nullopt).settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto load =
            ServiceSettingsLoader::Parse(Shipped(), std::string(c.json), "shipped", "override");
        // ASSERT rather than EXPECT, as errors[0] is read next; with the labels given here the
        // text searched for is, for example, "override: ads.sdkKey".
        ASSERT_EQ(load.errors.size(), 1u) << AllErrors(load);
        EXPECT_NE(load.errors[0].find(std::string("override: ") + c.key), std::string::npos)
            << load.errors[0];
        EXPECT_EQ(load.errors[0].find("short-secret-value"), std::string::npos);
        EXPECT_EQ(load.errors[0].find("secrettoken"), std::string::npos);
        // A refused value does not count as overridden.
        EXPECT_TRUE(load.overridden.empty());
        EXPECT_EQ(load.settings.ads.sdkKey, shipped.ads.sdkKey);
        EXPECT_EQ(load.settings.reminders.delayMinutes, shipped.reminders.delayMinutes);
        EXPECT_EQ(load.settings.freeGamesUrl, shipped.freeGamesUrl);
    }
}

TEST(ServiceSettings, BrokenFilesAndUnknownKeysAreErrors) {
    const auto bad = ServiceSettingsLoader::Parse(Shipped(), std::string("{\"ads\": "), "s", "o");
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_NE(bad.errors[0].find("o: not valid JSON"), std::string::npos);

    const auto typo =
        ServiceSettingsLoader::Parse(Shipped(), std::string(R"({"ads": {"intersitial": "x"}})"));
    ASSERT_EQ(typo.errors.size(), 1u);
    EXPECT_NE(typo.errors[0].find("unknown setting ads.intersitial"), std::string::npos);

    // nullopt stands for an absent file, and gives one error in all instead of one for each
    // missing key.
    const auto missing = ServiceSettingsLoader::Parse(std::nullopt, std::nullopt, "s", "o");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].find("s: the file is missing"), std::string::npos);
    EXPECT_TRUE(missing.settings.ads.sdkKey.empty());

    const auto partialShipped = ServiceSettingsLoader::Parse(
        std::string(R"({"reminders": {"delayMinutes": 30}})"), std::nullopt, "s", "o");
    EXPECT_EQ(partialShipped.settings.reminders.delayMinutes, 30);
    // The position and number of the missing-key errors are left open, so the joined text is
    // searched.
    EXPECT_NE(AllErrors(partialShipped).find("s: ads.sdkKey is missing"), std::string::npos);
}

// Damaged files of any kind are reported and skipped, never thrown out of the loader: a
// number beyond double range, a document nested far past any real one, a number where the
// shipped file has a group.
TEST(ServiceSettings, DamagedFilesAreReportedNotThrown) {
    std::string deep;
    // The braces are balanced, so the text is well formed and depth alone is wrong with it: 100000
    // levels in 600001 characters.
    for (int i = 0; i < 100000; ++i) deep += "{\"a\":";
    deep += "1" + std::string(100000, '}');
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {R"({"x":1e400})", "o: not valid JSON"},
        {R"({"ads":{"coinIncentReward":-1e400}})", "o: not valid JSON"},
        {deep, "o: the document nests deeper than"},
        {R"({"ads":{"coinIncentReward":99999999999999999999999}})",
         "o: ads.coinIncentReward must be a whole number"},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters so that the deep document does not flood a failure message.
        SCOPED_TRACE(c.text.substr(0, 40));
        // The damaged text goes first into the shipped slot and then into the override slot, and
        // carries the label o in both, so one expected message serves for each.
        const auto shipped = ServiceSettingsLoader::Parse(c.text, std::nullopt, "o", "x");
        EXPECT_NE(AllErrors(shipped).find(c.error), std::string::npos) << AllErrors(shipped);
        const auto over = ServiceSettingsLoader::Parse(Shipped(), c.text, "s", "o");
        EXPECT_NE(AllErrors(over).find(c.error), std::string::npos) << AllErrors(over);
        EXPECT_EQ(over.settings.ads.coinIncentReward, 20);
    }
}

TEST(ServiceSettings, LoadsFromTheAssetsAndTheDataFolderAndReportsKeysOnly) {
    Testing::TestEngine t;
    ASSERT_TRUE(
        t->Data().Write("settings.json", R"({"attribution": {"appToken": "abcdef123456"}})"));
    const auto load = ServiceSettingsLoader::Load(t->Assets(), t->Data());
    ASSERT_TRUE(load.Ok()) << AllErrors(load);
    EXPECT_EQ(load.settings.attribution.appToken, "abcdef123456");
    Platform::Log log;
    ServiceSettingsLoader::Report(load, log);
    EXPECT_TRUE(log.Contains("Overridden from the configuration folder: attribution.appToken"));
    // The log names the overridden key but must not hold its value, as the token is a secret.
    EXPECT_FALSE(log.Contains("abcdef123456"));
}

}  // namespace
}  // namespace Lexora
