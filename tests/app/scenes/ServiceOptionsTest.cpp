// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's service options: adverts on or off, the consent preset, the developer
// controls, each with its errors.

#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace Lexora {
namespace {

// Passes argument lists to ParseAppOptions and compares what comes back, one table row per command
// line. Accepted lines must leave the error empty and set the three service options; refused lines
// must give the exact error text.
TEST(ServiceOptions, AdvertsConsentAndDeveloper) {
    struct Case {
        std::vector<std::string> args;
        bool adsOff;
        std::string consent;
        bool developer;
    };
    // Naming house gives the same result as leaving the switch out, and the last row shows that
    // the switches may come in another order.
    const Case cases[] = {
        {{}, false, "", false},
        {{"--ads", "none"}, true, "", false},
        {{"--ads", "house"}, false, "", false},
        {{"--consent", "denied"}, false, "denied", false},
        {{"--consent", "granted", "--developer"}, false, "granted", true},
        {{"--consent", "ask", "--ads", "none", "--developer"}, true, "ask", true},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = ParseAppOptions(c.args);
        // Checked first, since the options mean little after an error; a failure here ends the
        // test.
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.adsOff, c.adsOff);
        EXPECT_EQ(parsed.options.consent, c.consent);
        EXPECT_EQ(parsed.options.developer, c.developer);
    }
}

TEST(ServiceOptions, BadValuesAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Values are case-sensitive, and a switch that follows is not taken as the missing value.
    const Case cases[] = {
        {{"--ads"}, "--ads needs a value"},
        {{"--ads", "all"}, "--ads: 'all' is not none or house"},
        {{"--consent", "yes"}, "--consent takes denied, granted or ask, not \"yes\""},
        {{"--consent", "Denied"}, "--consent takes denied, granted or ask, not \"Denied\""},
        {{"--consent", "--developer"}, "--consent needs a value"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseAppOptions(c.args).error, c.error);
}

}  // namespace
}  // namespace Lexora
