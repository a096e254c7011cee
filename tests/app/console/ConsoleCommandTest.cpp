// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleState.h"

using namespace Lexora::Console;

namespace {

// Checks the parsing of console lines and the JSON answers built from a game state, without
// starting the game. A line goes through ParseCommand, which gives either a command with its kind,
// text and two numbers, or an error text. The tests feed it tables of accepted and refused lines,
// and test the UTC time stamps on their own. The last test fills a GameState by hand and reads
// back what MakeAnswer makes of it.
struct GoodLine {
    const char* line;
    CommandKind kind;
    std::string text;
    // Zero unless a row gives a number, so the commands without numbers are also checked to leave
    // both at zero: "start 12" expects 12 and 0.
    int first = 0;
    int second = 0;
};

TEST(ConsoleCommand, ParsesEveryCommandWithItsArguments) {
    const GoodLine cases[] = {
        {"state", CommandKind::State, ""},
        {"  play  ", CommandKind::Play, ""},
        {"start 12", CommandKind::Start, "", 12},
        {"spell CAFÉ", CommandKind::Spell, "CAFÉ"},
        {"select two words", CommandKind::Select, "two words"},
        {"type abc", CommandKind::Type, "abc"},
        {"key Escape", CommandKind::Key, "Escape"},
        {"hint", CommandKind::Hint, ""},
        {"multihint", CommandKind::MultiHint, ""},
        {"targethint", CommandKind::TargetHint, ""},
        {"tap 3 0", CommandKind::Tap, "", 3, 0},
        {"shuffle", CommandKind::Shuffle, ""},
        {"extra", CommandKind::Extra, ""},
        {"gift 2", CommandKind::Gift, "", 2},
        {"reward", CommandKind::Reward, ""},
        {"link lexora://level/12", CommandKind::Link, "lexora://level/12"},
        {"answer play_next", CommandKind::Answer, "play_next"},
        {"screen pack", CommandKind::Screen, "pack"},
        {"screen back", CommandKind::Screen, "back"},
        {"screen settings", CommandKind::Screen, "settings"},
        {"home", CommandKind::Screen, "home"},
        {"restart", CommandKind::Restart, ""},
        {"quit", CommandKind::Quit, ""},
    };
    for (const GoodLine& c : cases) {
        const ParsedCommand parsed = ParseCommand(c.line);
        // Stops the test on a refused line, because the checks below dereference the command.
        ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
        EXPECT_EQ(parsed.command->kind, c.kind) << c.line;
        EXPECT_EQ(parsed.command->text, c.text) << c.line;
        EXPECT_EQ(parsed.command->first, c.first) << c.line;
        EXPECT_EQ(parsed.command->second, c.second) << c.line;
    }
}

TEST(ConsoleCommand, RefusesBadLinesWithAnErrorNamingTheProblem) {
    // The second text is only a fragment that the error must contain. "start 99999999999" is too
    // large for a 32-bit int and must get the same range message as "start 0", not a wrapped
    // number.
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty command"},
        {"dance", "unknown command \"dance\""},
        {"state now", "state takes no arguments"},
        {"start", "usage: start N"},
        {"start 0", "from 1"},
        {"start 1x", "from 1"},
        {"start 99999999999", "from 1"},
        {"spell", "usage: spell WORD"},
        {"spell A B", "usage: spell WORD"},
        {"key Home", "unknown key \"Home\""},
        {"key space", "unknown key \"space\""},
        {"tap 1", "usage: tap ROW COLUMN"},
        {"tap -1 2", "from 0"},
        {"gift x", "from 0"},
        {"tick 0", "above 0"},
        {"tick nan", "above 0"},
        {"tick 1e9", "at most 86400"},
        {"screen shop", "unknown screen \"shop\""},
        {"now 2026-02-30T00:00:00Z", "YYYY-MM-DDTHH:MM:SSZ"},
        {"now 2026-12-24 10:00:00", "usage: now"},
        {"answer", "usage: answer TEXT"},
    };
    for (const auto& [line, error] : cases) {
        const ParsedCommand parsed = ParseCommand(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_NE(parsed.error.find(error), std::string::npos) << line << " -> " << parsed.error;
    }
}

TEST(ConsoleCommand, UtcStampsAcrossMidnightAndLeapDays) {
    EXPECT_EQ(ParseUtcStamp("1970-01-01T00:00:00Z"), 0);
    EXPECT_EQ(ParseUtcStamp("2026-12-24T23:59:59Z"), 1798156799000);
    // One second apart across midnight gives 1000, so the stamps count milliseconds and the day
    // change adds no gap.
    EXPECT_EQ(*ParseUtcStamp("2026-12-25T00:00:00Z") - *ParseUtcStamp("2026-12-24T23:59:59Z"),
              1000);
    EXPECT_TRUE(ParseUtcStamp("2028-02-29T12:00:00Z"));
    // One fault per stamp: 29 February in a common year, month 13, hour 24, no Z, an offset in
    // place of the Z, and a letter among digits at the right length.
    for (const char* bad :
         {"2027-02-29T12:00:00Z", "2026-13-01T00:00:00Z", "2026-12-24T24:00:00Z",
          "2026-12-24T10:00:00", "2026-12-24T10:00:00+01", "2026-1a-24T10:00:00Z"})
        EXPECT_FALSE(ParseUtcStamp(bad)) << bad;
}

TEST(ConsoleState, AnswersCarryTheStateMembersInOrderThenOkErrorAndLog) {
    GameState state;
    state.coins = 510;
    state.coinsText = "510";
    state.scene = "Main_Grid";
    state.currentScreenId = "game";
    state.popup = "level_complete";
    LevelState level;
    level.gameLevelNumber = 2;
    level.letters = "NOW";
    level.foundWords = {"OWN", "NOW"};
    level.hintIndicesUsed = {{"WON", {true, false, false}}};
    level.characterGrid = {"_.N", "WON"};
    state.currentLevel = level;

    const auto ok = MakeAnswer(state, true, "", {"line one"});
    // The keys are collected as the JSON object yields them, so this checks their order as well as
    // their presence. A successful answer has no "error" member.
    std::vector<std::string> keys;
    for (const auto& [key, value] : ok.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "Coins", "GamePoints", "LastCompletedLevelNumber", "NumLevelsTillAdShows",
                        "CoinsText", "Scene", "CurrentScreenId", "Popup", "Ad", "Prompt",
                        "PlayerSelectingHint", "DictionaryLoaded", "CurrentLevel", "ok", "log"}));
    EXPECT_EQ(ok["Popup"], "level_complete");
    EXPECT_TRUE(ok["Ad"].is_null());
    EXPECT_EQ(ok["CurrentLevel"]["hintIndicesUsed"]["WON"], nlohmann::json({true, false, false}));
    EXPECT_EQ(ok["CurrentLevel"]["foundWords"], nlohmann::json({"OWN", "NOW"}));
    // The answer must stay on one line, since a reader of the console takes one line as one
    // answer.
    EXPECT_EQ(ok.dump().find('\n'), std::string::npos);

    // With no level the member stays and turns null, so a reader finds the same state members in
    // each answer.
    state.currentLevel.reset();
    const auto failed = MakeAnswer(state, false, "no such button", {});
    EXPECT_FALSE(failed["ok"]);
    EXPECT_EQ(failed["error"], "no such button");
    EXPECT_TRUE(failed["CurrentLevel"].is_null());
    EXPECT_TRUE(failed["log"].empty());
}

}  // namespace
