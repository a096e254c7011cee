// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AppOptions.h"

namespace Lexora {
namespace {

// Checks how command-line arguments, given without the program name, become either filled options
// or one error text. ParseAppOptions returns both halves together: an empty error means success,
// and the options are compared only then. The tests share no state, so each can run alone. Error
// texts are compared whole, so rewording a message, or adding a screen, popup or language to the
// names it lists, means updating the tables here.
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
                                                  "extra_words", "--developer",
                                                  "--now",       "2026-12-31T23:59:30Z",
                                                  "--language",  "de"});
    // ASSERT ends the test here on a parse error, so the field checks below do not pile up
    // misleading failures.
    ASSERT_EQ(parsed.error, "");
    const AppOptions& o = parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/opt/a");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 60u);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.notchTop, 80);
    // One argument fills two fields: "720x1280" splits at the x into width 720 and height 1280.
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_EQ(o.screen, "level");
    EXPECT_EQ(o.popup, "extra_words");
    EXPECT_TRUE(o.developer);
    // Milliseconds since 1970 in UTC: 2027 begins at second 1798761600, and 30 seconds earlier is
    // 1798761570, times 1000.
    EXPECT_EQ(o.nowUtcMillis, 1798761570000);
    EXPECT_EQ(o.language, "de");
    // The list above has no --help, so the flag must keep its default.
    EXPECT_FALSE(o.help);
}

TEST(AppOptions, DefaultsWithoutArguments) {
    const ParsedOptions parsed = ParseAppOptions({});
    EXPECT_EQ(parsed.error, "");
    // The seed is optional rather than 0 by default, so a run without a seed can be told from one
    // given --seed 0.
    EXPECT_FALSE(parsed.options.seed.has_value());
    EXPECT_FALSE(parsed.options.headless);
    // Zero can only mean that no count was given, because an explicit "--frames 0" is refused.
    EXPECT_EQ(parsed.options.frames, 0u);
    EXPECT_EQ(parsed.options.windowWidth, 0) << "no size asked for: the window fits the screen";
    EXPECT_EQ(parsed.options.link, "");
    EXPECT_TRUE(ParseAppOptions({"--help"}).options.help);
}

TEST(AppOptions, TakesTheLinkTheDesktopOpensItWith) {
    // The "1" belongs to --seed, which leaves the link as the only free-standing argument.
    const ParsedOptions parsed = ParseAppOptions({"--seed", "1", "lexora://level/12"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.link, "lexora://level/12");
    EXPECT_EQ(parsed.options.seed, 1u);
}

// Each row is one bad command line with its exact message. Some neighbours differ on purpose:
// "--headless" is not accepted as the value of --data-dir, while "-3" is taken as the value of
// --seed and then fails as a number. "--frames" alone lacks a value, but "--seed=" has one, the
// empty text.
TEST(AppOptions, ExplainsWhatIsWrong) {
    // Range and form are both covered: 9999 is above the 4096 limit, 30 February has the right
    // shape but no such day exists, and "ES" fails because language codes are matched by case. An
    // unknown option is reported without its "=yes" part.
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
        {{"--language", "it"}, "--language: 'it' is not a language of the game (en, es, fr, de)"},
        {{"--language", "ES"}, "--language: 'ES' is not a language of the game (en, es, fr, de)"},
        {{"--language"}, "--language needs a value"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--fullscreen=yes"}, "unknown option '--fullscreen'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--seed="}, "--seed: '' is not a whole number"},
        {{"shot.png"}, "unexpected argument 'shot.png'"},
        {{"https://example.org"}, "unexpected argument 'https://example.org'"},
        {{"lexora://level/3\n[Game] fake line"}, "the link has control characters"},
        {{"lexora://level/3", "lexora://level/4"},
         "one link at a time, not 'lexora://level/3' and 'lexora://level/4'"},
    };
    // The failure label reads the first argument, so every row needs at least one.
    for (const auto& c : cases) EXPECT_EQ(ParseAppOptions(c.args).error, c.error) << c.args.front();
}

// The first command line is wrong only in having two links, which shows that everything before
// them was accepted. The second drops the links so that the values themselves can be checked.
TEST(AppOptions, ValuesGoAfterAnEqualsSignOrInTheNextArgument) {
    const ParsedOptions parsed =
        ParseAppOptions({"--seed=3", "--window", "540x960", "--data-dir=/tmp/a=b", "--head",
                         "lexora://level/2", "--frames=9", "--", "lexora://x"});
    // "--" ends the options: what follows is an argument, here a second link.
    EXPECT_EQ(parsed.error, "one link at a time, not 'lexora://level/2' and 'lexora://x'");
    const ParsedOptions good = ParseAppOptions(
        {"--seed=3", "--window", "540x960", "--data-dir=/tmp/a=b", "--head", "--frames=9"});
    ASSERT_EQ(good.error, "");
    EXPECT_EQ(good.options.seed, 3u);
    EXPECT_EQ(good.options.windowWidth, 540);
    // Only the first equals sign separates name from value, so "/tmp/a=b" keeps its own.
    EXPECT_EQ(good.options.dataDir, "/tmp/a=b");
    EXPECT_TRUE(good.options.headless) << "an unambiguous abbreviation names its option";
    EXPECT_EQ(good.options.frames, 9u);
    // An abbreviation must fit a single option. "--head" does, but "--sc" begins three names, and
    // the message lists them all.
    EXPECT_EQ(ParseAppOptions({"--sc", "x"}).error,
              "ambiguous option '--sc' (--screenshot, --scene, --screen)");
    // A repeat is not an error: 2 replaces 1.
    EXPECT_EQ(ParseAppOptions({"--seed", "1", "--seed", "2"}).options.seed, 2u)
        << "the last of a repeated option counts";
}

// Options that parse well one by one can still clash. A console run refuses window and screen
// options, and a --scene run refuses those that open the game's screens. The --window row puts
// --console last, so the check has to wait until all arguments are read.
TEST(AppOptions, RefusesWhatTheRunWouldNotUse) {
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--console", "--screenshot", "a.png"}, "--screenshot is not used with --console"},
        {{"--console", "--frames", "3"}, "--frames is not used with --console"},
        {{"--window", "360x640", "--console"}, "--window is not used with --console"},
        {{"--console", "--notch", "10"}, "--notch is not used with --console"},
        {{"--console", "--screen", "game"}, "--screen is not used with --console"},
        {{"--console", "--developer"}, "--developer is not used with --console"},
        {{"--console", "--headless"}, "--console runs headless already: drop --headless"},
        {{"--console", "lexora://level/2"}, "a link is not used with --console"},
        {{"--scene", "Showcase", "--popup", "extra_words"},
         "--popup opens the game's screens, not used with --scene Showcase"},
        {{"--headless", "--scene", "Showcase", "--screen", "pack"},
         "--screen opens the game's screens, not used with --scene Showcase"},
    };
    // Many rows start with --console, so on a failure the expected message, not the label, tells
    // which row it was.
    for (const auto& c : cases) EXPECT_EQ(ParseAppOptions(c.args).error, c.error) << c.args.front();
    // What each run does use.
    for (const std::vector<std::string>& used : std::vector<std::vector<std::string>>{
             {"--console", "--seed", "1", "--now", "2026-01-01T00:00:00Z", "--ads", "house",
              "--consent", "ask", "--data-dir", "d", "--assets", "a"},
             {"--headless", "--now", "2026-01-01T00:00:00Z", "--screen", "game", "--notch", "8"},
             {"--now", "2026-01-01T00:00:00Z", "--frames", "3", "--screenshot", "w.png"},
         })
        EXPECT_EQ(ParseAppOptions(used).error, "") << used.front();
    // This is the first refused pair from the table plus --help, which turns the error off.
    EXPECT_EQ(ParseAppOptions({"--console", "--screenshot", "a.png", "--help"}).error, "")
        << "--help is answered whatever else is given";
}

TEST(AppOptions, TheHelpDescribesEveryOption) {
    const std::string help = AppUsage("lexora");
    // Names come from the parser's own list, so a new option without a help entry fails here. The
    // space after the name matters: without it, the entry for --screenshot would also satisfy the
    // search for --screen.
    for (const std::string& name : AppOptionNames())
        EXPECT_NE(help.find("  --" + name + " "), std::string::npos) << name;
    EXPECT_TRUE(ParseAppOptions({"--version"}).options.version);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test that leaves the version number free to change.
    EXPECT_EQ(AppVersion().rfind("lexora ", 0), 0u);
}

}  // namespace
}  // namespace Lexora
