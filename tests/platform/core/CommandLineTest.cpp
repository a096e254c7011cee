// SPDX-License-Identifier: GPL-3.0-or-later
// The shared command-line reader: GNU rules on a small table, and one parse not leaking
// into the next (getopt keeps its state in globals).

#include <gtest/gtest.h>

#include "platform/CommandLine.h"

namespace Lexora::Platform::CommandLine {
namespace {

// Runs argument lists through Parse against one small table and compares the positionals, values
// and error text that come back, then checks the helpers that build usage and version text and
// read integers. The table's names are picked for their prefixes: "--word" can only mean words,
// while "--j" fits both json and jobs. Parse reports a mistake in the error field of its result,
// so tests of good input check that the field is empty before they look at the rest.
const std::vector<OptionSpec> kTable = {
    {"words", true}, {"json"}, {"help", false, 'h'}, {"max-words", true}, {"jobs", true}};

TEST(CommandLine, SplitsOptionsFromArgumentsWhereverTheyStand) {
    // The "5" belongs to --max-words, which takes the next argument as its value, so it must not
    // turn up among the positionals. --words shows the other form, with the value attached by "=".
    const Parsed parsed =
        Parse(kTable, {"assets", "--words=a.txt", "--json", "more", "-h", "--max-words", "5"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.positional, (std::vector<std::string>{"assets", "more"}));
    EXPECT_EQ(parsed.Value("words"), "a.txt");
    EXPECT_EQ(parsed.Value("max-words"), "5");
    EXPECT_TRUE(parsed.Has("json"));
    EXPECT_TRUE(parsed.Has("help")) << "-h is --help";
    EXPECT_FALSE(parsed.Value("nothing").has_value());
}

TEST(CommandLine, EachMistakeHasItsOwnLine) {
    // A value-taking option does not swallow a following option, so "--words --json" is a missing
    // value. For an unknown option the message drops the attached part: "--nope=3" is reported as
    // '--nope'.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--word"}, "--words needs a value"},  // abbreviated, still named in full
        {{"--words", "--json"}, "--words needs a value"},
        {{"--json=1"}, "--json takes no value"},
        {{"--jsonl"}, "unknown option '--jsonl'"},
        {{"--nope=3"}, "unknown option '--nope'"},
        {{"-q"}, "unknown option '-q'"},
        {{"--j"}, "ambiguous option '--j' (--json, --jobs)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse(kTable, c.args).error, c.error) << c.args.front();
}

TEST(CommandLine, DoubleDashEndsTheOptionsAndParsesDoNotLeakIntoEachOther) {
    // A bad parse stops half-way through; the next one must start afresh.
    EXPECT_NE(Parse(kTable, {"--json", "--bad", "--words", "w"}).error, "");
    // "--=odd" starts with dashes, so it is not taken as the value of --words; the next parse
    // passes such a text with "=".
    const Parsed parsed = Parse(kTable, {"--words", "--=odd", "--", "--json"});
    EXPECT_EQ(parsed.error, "--words needs a value");
    const Parsed ended = Parse(kTable, {"--words=--odd", "--", "--json", "-h"});
    ASSERT_EQ(ended.error, "");
    EXPECT_EQ(ended.Value("words"), "--odd") << "an attached value is taken as it is";
    // The "--" itself is dropped, and what follows it stays positional even where it spells a
    // known option.
    EXPECT_EQ(ended.positional, (std::vector<std::string>{"--json", "-h"}));
    EXPECT_FALSE(ended.Has("json"));
}

TEST(CommandLine, UsageErrorsAndVersionFollowTheUsualForm) {
    EXPECT_EQ(UsageErrorLine("lexora", "unknown option '--x'", "lexora --help"),
              "lexora: unknown option '--x' (see lexora --help)");
    const std::string version = VersionText("lexora-levels");
    // rfind with position 0 can only match at the start, so this checks the first line and leaves
    // the text after it free.
    EXPECT_EQ(version.rfind("lexora-levels " LEXORA_PROJECT_VERSION "\n", 0), 0u) << version;
}

TEST(CommandLine, AnIntegerValueIsTheWholeTextAsADecimalNumber) {
    EXPECT_EQ(IntegerValue("365"), 365);
    EXPECT_EQ(IntegerValue("-3"), -3);
    // The last text has 20 digits, beyond the range of a 64-bit integer: overflow gives no value
    // rather than a clamped one.
    for (const char* text : {"", "12x", "0x10", "1e3", "99999999999999999999"})
        EXPECT_EQ(IntegerValue(text), std::nullopt) << text;
}

}  // namespace
}  // namespace Lexora::Platform::CommandLine
