#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace Lexora {
namespace {

TEST(AppOptions, ReadsEveryOption) {
    const ParsedOptions parsed = ParseAppOptions({"--data-dir",  "/tmp/d",
                                                  "--assets",    "/opt/a",
                                                  "--seed",      "42",
                                                  "--headless",  "--frames",
                                                  "60",          "--screenshot",
                                                  "shot.png",    "--notch",
                                                  "80",          "--window",
                                                  "720x1280",    "--screen",
                                                  "level",       "--popup",
                                                  "extra_words", "--console",
                                                  "--now",       "2026-12-31T23:59:30Z"});
    ASSERT_EQ(parsed.error, "");
    const AppOptions& o = parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/opt/a");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 60u);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.notchTop, 80);
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_EQ(o.screen, "level");
    EXPECT_EQ(o.popup, "extra_words");
    EXPECT_TRUE(o.console);
    EXPECT_EQ(o.nowUtcMillis, 1798761570000);
    EXPECT_FALSE(o.help);
}

TEST(AppOptions, DefaultsWithoutArguments) {
    const ParsedOptions parsed = ParseAppOptions({});
    EXPECT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.options.seed.has_value());
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 0u);
    EXPECT_EQ(parsed.options.windowWidth, 0) << "no size asked for: the window fits the screen";
    EXPECT_EQ(parsed.options.link, "");
    EXPECT_TRUE(ParseAppOptions({"--help"}).options.help);
}

TEST(AppOptions, TakesTheLinkTheDesktopOpensItWith) {
    const ParsedOptions parsed = ParseAppOptions({"--seed", "1", "lexora://level/12"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.link, "lexora://level/12");
    EXPECT_EQ(parsed.options.seed, 1u);
}

TEST(AppOptions, ExplainsWhatIsWrong) {
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--frames", "0"}, "--frames: '0' is not a number of frames (1 or more)"},
        {{"--frames", "12x"}, "--frames: '12x' is not a number of frames (1 or more)"},
        {{"--seed", "-3"}, "--seed: '-3' is not a whole number"},
        {{"--notch", "9999"}, "--notch: '9999' is not a height in pixels (0 to 4096)"},
        {{"--window", "540"}, "--window: '540' is not a size like 540x960"},
        {{"--screen", "shop"}, "--screen: 'shop' is not main, pack, level, game or settings"},
        {{"--popup"}, "--popup needs a value"},
        {{"--now", "2026-02-30T10:00:00Z"},
         "--now: '2026-02-30T10:00:00Z' is not a UTC time like 2026-01-31T23:59:00Z"},
        {{"--now", "today"}, "--now: 'today' is not a UTC time like 2026-01-31T23:59:00Z"},
        {{"--popup", "shop"},
         "--popup: 'shop' is not level_complete, not_enough_coins, extra_words, daily_gift, "
         "reward_success, reward_fail or statistics"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"shot.png"}, "unknown option 'shot.png'"},
        {{"https://example.org"}, "unknown option 'https://example.org'"},
        {{"lexora://level/3\n[Game] fake line"}, "the link has control characters"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseAppOptions(c.args).error, c.error) << c.args.front();
}

}  // namespace
}  // namespace Lexora
