// SPDX-License-Identifier: GPL-3.0-or-later
// The console session on the fixture catalogue (a 3 × 3 grid level "CAT"/"ACT" with a coin
// under the T of ACT, then a list level "DOG"/"GOD"): the answer of every command, the
// errors, the log carried in the answers, restart and the wall clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleSession.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/headless/TempDirectory.h"

namespace Lexora::Console {
namespace {

using Json = nlohmann::ordered_json;

// Runs whole console sessions over small fixture assets and a temporary data folder, with a fixed
// wall clock. The fixture starts a session, and its helpers pass a line to Execute and keep the
// JSON answer in `last`, which the checks then read. Time passes in the game through "tick", so a
// test must tick far enough before it expects a popup, an advert or a payout. Derived fixtures
// change the assets, the start time or the settings file before the session starts. The final
// tests drive RunConsole through streams instead.
const std::string kFixture = LEXORA_SOURCE_DIR "/tests/app/fixtures/assets";
// 2026-03-14T23:59:00Z
constexpr std::int64_t kNow = 1773532740000;

// Binary mode keeps the bytes as they are on disk, so two reads can be compared exactly. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A quiet session over the fixture's assets and the given data folder, at a fixed time.
SessionOptions QuietOptions(const std::string& assets, const std::string& dataDir) {
    SessionOptions o;
    o.assetsDir = assets;
    o.dataDir = dataDir;
    o.nowUtcMillis = kNow;
    o.fonts = false;
    o.echoLog = false;
    return o;
}

// The folder is declared before the session, so it is destroyed after it: the session has ended by
// the time its folder goes away.
struct Console : ::testing::Test {
    Platform::Headless::TempDirectory data{"lexora-console-"};
    std::unique_ptr<ConsoleSession> session;
    Json last;

    // Virtual so that a derived fixture can swap the assets. SetUp runs after construction, so the
    // override is already in force when it asks for the options.
    virtual std::string Assets() const { return kFixture; }
    // Gives the same data folder at each call, so a session made later in a test finds what an
    // earlier one saved.
    SessionOptions Options() { return QuietOptions(Assets(), data.Path()); }
    void SetUp() override {
        session = std::make_unique<ConsoleSession>(Options());
        std::string error;
        ASSERT_TRUE(session->Start(&error)) << error;
        last = session->StartAnswer();
    }
    /// Runs the line and keeps its answer.
    const Json& Do(const std::string& line) {
        // Execute may give no answer. `last` then becomes null instead of keeping the previous
        // answer, which could pass for the new one.
        auto answer = session->Execute(line);
        last = answer ? *answer : Json();
        return last;
    }
    /// Runs the line and expects it to work.
    const Json& Ok(const std::string& line) {
        Do(line);
        // A missing "ok" counts as a failure here, and as a success in Refused, so an answer
        // without the member fails both helpers.
        EXPECT_TRUE(last.value("ok", false)) << line << ": " << last.dump();
        return last;
    }
    /// Runs the line and expects an error containing the text.
    void Refused(const std::string& line, const std::string& text) {
        Do(line);
        EXPECT_FALSE(last.value("ok", true)) << line;
        EXPECT_NE(last.value("error", std::string()).find(text), std::string::npos)
            << line << ": " << last.value("error", std::string());
    }
    // Looks only at the log of the latest answer. A line written before an earlier command has
    // already left with that command's answer.
    bool Logged(const std::string& text) const {
        for (const auto& line : last["log"])
            if (line.get<std::string>().find(text) != std::string::npos) return true;
        return false;
    }
    // Refers into `last`, so the next command changes what it shows. It is null when no level is
    // being played.
    const Json& Level() const { return last["CurrentLevel"]; }
    /// Plays the grid level to its end and waits for the level-complete popup.
    void FinishGridLevel() {
        Ok("spell CAT");
        Ok("spell ACT");
        Ok("tick 3");
        ASSERT_EQ(last["Popup"], "level_complete") << last.dump();
    }
};

TEST_F(Console, StartUpAnswerIsTheStateWithEveryMemberInOrder) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : last.items()) keys.push_back(key);
    const std::vector<std::string> expected{"Coins",
                                            "GamePoints",
                                            "LastCompletedLevelNumber",
                                            "NumLevelsTillAdShows",
                                            "CoinsText",
                                            "Scene",
                                            "CurrentScreenId",
                                            "Popup",
                                            "Ad",
                                            "Prompt",
                                            "PlayerSelectingHint",
                                            "DictionaryLoaded",
                                            "CurrentLevel",
                                            "ok",
                                            "log"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(last["Scene"], "Main_Grid");
    EXPECT_EQ(last["CurrentScreenId"], "main");
    EXPECT_TRUE(last["Popup"].is_null());
    EXPECT_TRUE(last["Ad"].is_null());
    EXPECT_TRUE(last["Prompt"].is_null());
    EXPECT_TRUE(last["CurrentLevel"].is_null());
    EXPECT_EQ(last["Coins"], 500);
    EXPECT_EQ(last["CoinsText"], "500");
    EXPECT_TRUE(last["ok"].get<bool>());
    // The lines logged during start-up are already in the first answer.
    EXPECT_FALSE(last["log"].empty());
}

TEST_F(Console, PlaysAGridLevelThroughThePlayButtonAndTheWheel) {
    Ok("play");
    EXPECT_EQ(last["CurrentScreenId"], "game");
    ASSERT_TRUE(Level().is_object());
    EXPECT_EQ(Level()["GameLevelNumber"], 1);
    EXPECT_EQ(Level()["Id"], "tide-grid");
    EXPECT_EQ(Level()["LevelType"], 0);
    EXPECT_EQ(Level()["Letters"], "TAC");
    // An underscore is a cell whose letter is still hidden and a dot is no cell. CAT runs across
    // the top row and ACT down the middle column, sharing the A.
    EXPECT_EQ(Level()["characterGrid"], Json::array({"___", "._.", "._."}));

    Ok("spell cat");  // letters are matched whatever their case
    EXPECT_EQ(Level()["foundWords"], Json::array({"CAT"}));
    EXPECT_EQ(Level()["characterGrid"], Json::array({"CAT", "._.", "._."}));

    Ok("hint");
    EXPECT_EQ(last["Coins"], 500 - 10 * 1) << "a hint costs what the catalogue's default says";
    // CAT is already found, so the hint can only go to ACT.
    ASSERT_EQ(Level()["hintIndicesUsed"].size(), 1u);
    EXPECT_TRUE(Level()["hintIndicesUsed"].contains("ACT"));

    Ok("spell ACT");
    // The popup does not come with the last word itself; game time has to pass first.
    Ok("tick 3");
    EXPECT_EQ(last["Popup"], "level_complete");
    EXPECT_EQ(last["LastCompletedLevelNumber"], 1);
    // A refusal lists the answers the popup does take, and leaves it open for the next command.
    Refused("answer close", "does not offer \"close\" (it offers: play_next, back)");
    Ok("answer play_next");
    Ok("tick 1");
    EXPECT_TRUE(last["Popup"].is_null());
    EXPECT_EQ(Level()["GameLevelNumber"], 2);
    EXPECT_EQ(Level()["LevelType"], 1);
    // A list level has no crossword, so its grid is an empty array and not null.
    EXPECT_EQ(Level()["characterGrid"], Json::array());
}

TEST_F(Console, EveryCommandAnswersWithTheState) {
    // The lines run in one session and in this order. "start 2" has to come before the word, hint
    // and tap commands, which need a level in play.
    const char* lines[] = {"state",
                           "start 2",
                           "select GOD",
                           "type do",
                           "key Enter",
                           "key Backspace",
                           "key F11",
                           "shuffle",
                           "tick 0.5",
                           "targethint",
                           "targethint",
                           "multihint",
                           "tap 0 0",
                           "screen pack",
                           "back",
                           "home",
                           "screen game",
                           "key Escape",
                           "now 2026-03-15T00:00:01Z"};
    for (const char* line : lines) {
        Ok(line);
        EXPECT_TRUE(last.contains("Coins") && last.contains("CurrentLevel") && last.contains("log"))
            << line;
        EXPECT_FALSE(last.contains("error")) << line;
    }
}

TEST_F(Console, RefusesWhatCannotBeDoneWithAClearError) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"dance", "unknown command \"dance\""},
        {"start zero", "whole number"},
        {"tick -1", "above 0"},
        {"state now", "takes no arguments"},
        {"hint", "HintButton is hidden"},
        {"spell CAT", "wheel is not shown"},
        {"answer play_next", "no popup is showing"},
        {"gift 0", "daily gift is not showing"},
        {"reward", "rewarded-advert button is not shown"},
        {"tap 0 0", "no level is being played"},
        {"start 99", "there is no level 99 (the game has 2)"},
    };
    // These run on the main screen before any level starts, which is why "spell", "tap" and "hint"
    // are refused here although they are well formed.
    for (const auto& c : cases) Refused(c.line, c.error);

    Ok("start 1");
    // Row 2, column 0 lies inside the 3 × 3 grid but is a dot, while 7 7 lies outside it. The two
    // cases have different errors.
    Refused("tap 2 0", "no cell at 2 0");
    Refused("tap 7 7", "no row and column 7 7");
    // A letter the wheel does not have: nothing is pressed, nothing is judged.
    Refused("spell CAX", "no free letter X");
    // Each wheel letter can be used once per word: the wheel has a single T, which CAT has already
    // taken.
    Refused("spell CATT", "no free letter T");
    EXPECT_EQ(Level()["foundWords"], Json::array());
    EXPECT_FALSE(Logged("[GameController]"));
}

TEST_F(Console, AHintTargetIsChosenByTappingACell) {
    Ok("start 1");
    Ok("targethint");
    EXPECT_TRUE(last["PlayerSelectingHint"].get<bool>());
    // Row and column count from 0. Row 2 of the middle column is the T, the third letter of ACT,
    // so only the third flag of that word turns true.
    Ok("tap 2 1");
    EXPECT_FALSE(last["PlayerSelectingHint"].get<bool>());
    EXPECT_EQ(Level()["characterGrid"][2], ".T.");
    EXPECT_EQ(Level()["hintIndicesUsed"]["ACT"], Json::array({false, false, true}));
}

// Enters words in two ways on the list level: "select" gives a whole word at once, while "type"
// enters letters that Enter then submits. Both add to the same list, in the order found.
TEST_F(Console, AWrongSelectionIsJudgedAsTheWheelWouldReportIt) {
    Ok("start 2");
    Ok("select GOD");
    EXPECT_EQ(Level()["foundWords"], Json::array({"GOD"}));
    Ok("type dog");
    Ok("key Enter");
    EXPECT_EQ(Level()["foundWords"], Json::array({"GOD", "DOG"}));
}

TEST_F(Console, AnswersCarryTheLogLinesWrittenSinceThePreviousAnswer) {
    Ok("screen settings");
    EXPECT_TRUE(Logged("[ScreenController] Showing screen settings"));
    Ok("screen pack");
    EXPECT_TRUE(Logged("[ScreenController] Showing screen pack"));
    // Finding the prefix at position 0 would mean that the line was logged as a warning; changing
    // screens must log none.
    for (const auto& line : last["log"])
        EXPECT_EQ(line.get<std::string>().rfind("warning: ", 0), std::string::npos);
    // Empty because the previous answer took the lines with it and "state" itself logs nothing.
    Ok("state");
    EXPECT_TRUE(last["log"].empty()) << last["log"].dump();
}

TEST_F(Console, RestartKeepsExactlyWhatWasSaved) {
    Ok("start 1");
    Ok("spell CAT");   // a found grid word is saved
    Ok("targethint");  // choosing a hint target is not
    // Read after the hint target choice has begun, so the comparison below shows that leaving the
    // session writes nothing more.
    const std::string saved = ReadFile(data.Path() + "/save.json");
    // A copy, because the next command overwrites `last`.
    const Json before = last;
    Ok("restart");
    EXPECT_EQ(ReadFile(data.Path() + "/save.json"), saved) << "nothing is written on the way out";
    EXPECT_EQ(last["Scene"], "Main_Grid");
    EXPECT_EQ(last["CurrentScreenId"], "main");
    EXPECT_FALSE(last["PlayerSelectingHint"].get<bool>());
    EXPECT_EQ(last["Coins"], before["Coins"]);
    // Opening the level again brings the found word back from the save, and the grid must show the
    // same letters as before the restart.
    Ok("start 1");
    EXPECT_EQ(Level()["foundWords"], Json::array({"CAT"}));
    EXPECT_EQ(Level()["characterGrid"], before["CurrentLevel"]["characterGrid"]);
}

/// One grid level "CATS" across the top, "ACT" and "SAT" down from its A and its S.
struct CrossingConsole : Console {
    std::string Assets() const override {
        return LEXORA_SOURCE_DIR "/tests/app/console/fixtures/assets";
    }
};

// ACT runs down from the A of CATS. With C and T uncovered by hints, only its A is missing, so
// spelling CATS finishes both words though ACT is never spelled. SAT stays unfound. The restart
// shows that ACT was saved as found and not just listed on screen.
TEST_F(CrossingConsole, AWordCompletedByItsCrossingsIsSavedAsFound) {
    Ok("start 1");
    for (const char* cell : {"tap 1 1", "tap 2 1"}) {  // C and T of ACT, by target hints
        Ok("targethint");
        Ok(cell);
    }
    Ok("spell CATS");  // its A completes ACT
    EXPECT_EQ(Level()["foundWords"], Json::array({"CATS", "ACT"}));
    Ok("restart");
    Ok("start 1");
    EXPECT_EQ(Level()["foundWords"], Json::array({"CATS", "ACT"}));
}

TEST_F(Console, TheWallClockIsFixedAndMovesWithTheFrames) {
    Platform::Engine& engine = session->Automation().Eng();
    const std::int64_t start = engine.Clock().NowUtcMillis();
    EXPECT_GE(start, kNow);
    EXPECT_LT(start, kNow + 1000) << "start-up takes a few frames";
    Ok("tick 2");
    // Two seconds of frames move the wall clock by exactly 2000 ms, so dates in the game follow
    // the ticks and not the machine's clock.
    EXPECT_EQ(engine.Clock().NowUtcMillis(), start + 2000);
    Ok("now 2026-03-15T00:00:01Z");
    EXPECT_EQ(engine.Clock().NowUtcMillis(), *ParseUtcStamp("2026-03-15T00:00:01Z"));
    Ok("restart");
    // The engine is asked for again here; the reference taken at the top is used only up to the
    // restart.
    EXPECT_GE(session->Automation().Eng().Clock().NowUtcMillis(),
              *ParseUtcStamp("2026-03-15T00:00:01Z"))
        << "a restart goes on from the time it was";
}

TEST_F(Console, TheConsentQuestionIsAnsweredInAdvanceAtEveryStart) {
    EXPECT_FALSE(TrackingConsent::Granted(session->Automation().Eng().Prefs()))
        << "denied unless asked otherwise";
    // The old session must end before the next one starts, because a folder takes only one session
    // at a time.
    session.reset();
    SessionOptions granted = Options();
    granted.consent = ConsentPreset::Granted;
    session = std::make_unique<ConsoleSession>(granted);
    ASSERT_TRUE(session->Start(nullptr));
    EXPECT_TRUE(TrackingConsent::Granted(session->Automation().Eng().Prefs()));
    session.reset();
    SessionOptions ask = Options();
    ask.consent = ConsentPreset::Ask;
    session = std::make_unique<ConsoleSession>(ask);
    ASSERT_TRUE(session->Start(nullptr));
    // Nothing is stored even though the same folder has just run with consent granted, so the
    // preset decides and not the earlier run.
    EXPECT_FALSE(TrackingConsent::Stored(session->Automation().Eng().Prefs()).has_value())
        << "asked as on a first run";
}

TEST_F(Console, TheConsentPromptIsAnsweredThroughTheConsole) {
    for (const char* answer : {"allow", "deny"}) {
        session.reset();
        SessionOptions ask = Options();
        ask.consent = ConsentPreset::Ask;
        session = std::make_unique<ConsoleSession>(ask);
        ASSERT_TRUE(session->Start(nullptr));
        // `last` still holds the previous session's answer, whose prompt is null, so the loop
        // ticks at least once. It waits up to 10 × 0.5 s = 5 s for the prompt to show.
        for (int i = 0; i < 10 && last["Prompt"].is_null(); ++i) Ok("tick 0.5");
        ASSERT_EQ(last["Prompt"], "consent") << answer;
        Refused("answer maybe", "it offers: allow, deny");
        Ok(std::string("answer ") + answer);
        EXPECT_TRUE(last["Prompt"].is_null()) << answer;
        // True is expected for "allow" and false for "deny", so the second pass also shows that a
        // grant from the first does not linger.
        EXPECT_EQ(TrackingConsent::Granted(session->Automation().Eng().Prefs()),
                  std::string(answer) == "allow");
    }
}

TEST_F(Console, ALinkIsDeliveredAsIfTheSystemHadOpenedIt) {
    Ok("link lexora://level/1");
    EXPECT_TRUE(Logged("Received dynamic link lexora://level/1")) << last["log"].dump();
    // The answer to "link" shows only that it was received. The level opens in the frames that
    // follow.
    Ok("tick 0.5");
    ASSERT_TRUE(Level().is_object()) << last.dump();
    EXPECT_EQ(Level()["GameLevelNumber"], 1);
    Refused("link https://example.com/level/1", "the link was refused");
    // The empty text matches any error, so only the refusal is checked: a link takes one word.
    Refused("link lexora://level/2 extra", "");
}

/// A session started just before midnight UTC: 2026-03-14T23:59:30Z.
struct NearMidnightConsole : Console {
    void SetUp() override {
        // Builds the session itself instead of calling the base SetUp, because the start time has
        // to be in the options before the session is made: 23:59:00 plus 30 s.
        session = std::make_unique<ConsoleSession>([this] {
            SessionOptions o = Options();
            o.nowUtcMillis = kNow + 30'000;
            return o;
        }());
        ASSERT_TRUE(session->Start(nullptr));
        last = session->StartAnswer();
    }
};

TEST_F(NearMidnightConsole, CrossingMidnightMakesTheDailyGiftDue) {
    ASSERT_TRUE(last["Popup"].is_null()) << "a first run's gift comes the next UTC day";
    Ok("start 1");
    Ok("spell CAT");  // saves the game, the first run's gift day with it
    Ok("tick 31");    // past 00:00:00Z
    EXPECT_TRUE(last["Popup"].is_null()) << "the gift is offered at a start";
    Ok("restart");
    ASSERT_EQ(last["Popup"], "daily_gift") << last.dump();
    // With no advert to fill, the app-open advert gives up after its tries and loads the
    // game scene again (play has not started): the gift is picked once that is over.
    Ok("tick 10");
    ASSERT_EQ(last["Popup"], "daily_gift") << last.dump();
    // Copied as a number, since `last` is replaced by the next command.
    const int coins = last["Coins"];
    Ok("gift 0");
    Ok("tick 4.5");
    EXPECT_EQ(last["Coins"], coins) << "the coins come 5 s after the pick";
    // 4.5 s and 1 s make 5.5 s since the pick, just past the 5 s payout, while the check before it
    // fell just short.
    Ok("tick 1");
    EXPECT_GT(last["Coins"].get<int>(), coins);
    const Json save = Json::parse(ReadFile(data.Path() + "/save.json"));
    // The saved day is the one on which the gift was taken, 15 March, which is why the next
    // restart offers none and one on 16 March does.
    EXPECT_EQ(save["daily_gift_manager_new"]["timestamp"], "20260315") << save.dump();

    // The gift is not due again the same day; `now` moves to the next one.
    Ok("restart");
    EXPECT_TRUE(last["Popup"].is_null());
    Ok("now 2026-03-16T00:00:05Z");
    Ok("restart");
    EXPECT_EQ(last["Popup"], "daily_gift");
}

/// The advert pacing of the settings file spaces the interstitials, whatever the catalogue
/// says, in a scene loaded at once as in the window.
struct PacedConsole : Console {
    void SetUp() override {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the session starts and reads it.
        std::ofstream(data.Path() + "/settings.json")
            << R"({"ads":{"pacing":{"levelsBeforeFirstInterstitial":3}}})";
        Console::SetUp();
    }
};

TEST_F(PacedConsole, TheSettingsPacingCountsTheLevelsToTheFirstInterstitial) {
    Ok("start 1");
    EXPECT_EQ(last["NumLevelsTillAdShows"], 2) << "three level starts, one of them gone";
}

/// The shipped house adverts, every interstitial filling at once and no app-open advert.
struct HouseAdsConsole : Console {
    void SetUp() override {
        // App-open adverts never fill, so none can cover the game before the test gets to the
        // interstitial, which always fills. Zero play minutes leave the level count alone to
        // decide when one shows.
        std::ofstream(data.Path() + "/settings.json")
            << R"({"ads":{"house":{"appOpen":{"fillRate":0.0},)"
               R"("interstitial":{"fillRate":1.0,"loadDelaySeconds":0.1},)"
               R"("interstitialCloseAfterSeconds":3},)"
               R"("pacing":{"levelsBeforeFirstInterstitial":1,"levelsBetweenInterstitials":3,)"
               R"("playMinutesBeforeFirstInterstitial":0,"playMinutesBetweenInterstitials":0}}})";
        SessionOptions o = Options();
        // Adverts have to be turned on before the session is made, so this fixture does not use
        // the base SetUp.
        o.adsOff = false;
        session = std::make_unique<ConsoleSession>(o);
        ASSERT_TRUE(session->Start(nullptr));
        last = session->StartAnswer();
    }
};

TEST_F(HouseAdsConsole, AnInterstitialAtTheLevelCountdownIsClosedAfterItsCountdown) {
    Ok("tick 8");  // the interstitial loads 7 s after the advert service starts
    Ok("start 1");
    ASSERT_EQ(last["NumLevelsTillAdShows"], 0) << "the fixture shows one after the first level";
    EXPECT_TRUE(last["Ad"].is_null());
    // The count set by the settings file went from 1 to 0 at the first level start, so this second
    // start brings the advert.
    Ok("start 2");
    ASSERT_EQ(last["Ad"], "interstitial") << last.dump();
    Refused("answer close", "countdown has 3 s to run");
    Refused("answer play_next", "it offers: close");
    Ok("tick 1");  // the game screen has come in
    // While the advert is up the wheel takes no letters. The word is refused and stays unfound,
    // and the same word works once the advert is closed.
    Refused("spell GOD", "wheel is covered by");
    EXPECT_EQ(Level()["foundWords"], Json::array());
    Ok("tick 3.1");
    Ok("answer close");
    EXPECT_TRUE(last["Ad"].is_null());
    Ok("spell GOD");
    EXPECT_EQ(Level()["foundWords"], Json::array({"GOD"}));
}

TEST_F(Console, NoAdvertEverCoversTheScreenWithAdsNone) {
    Ok("start 1");
    // Longer than the 7 s an interstitial needs to load, so one would have had time to get ready.
    Ok("tick 10");
    EXPECT_TRUE(last["Ad"].is_null());
    Refused("answer close", "no popup is showing");
}

TEST_F(Console, ASecondSessionOnTheFolderIsRefused) {
    // Uses the folder of the session that SetUp started and that is still running.
    ConsoleSession second(Options());
    std::string error;
    EXPECT_FALSE(second.Start(&error));
    EXPECT_TRUE(second.FolderInUse());
    EXPECT_FALSE(error.empty());
}

TEST(ConsoleRun, OneJsonLinePerCommandUntilQuit) {
    Platform::Headless::TempDirectory data("lexora-console-");
    const SessionOptions options = QuietOptions(kFixture, data.Path());
    // Holds an empty line, a word of bytes that are not valid UTF-8, and a command after "quit"
    // that must not run.
    std::istringstream in("state\n\nspell \xff\xfe\nquit\nstate\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunConsole(options, in, out, err), 0);
    std::vector<Json> answers;
    std::istringstream lines(out.str());
    // Parsing throws on a line that is not whole JSON, so this also shows that the bad bytes do
    // not spoil the output.
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    // "quit" gives no answer of its own, and the "state" after it would have made a fifth.
    ASSERT_EQ(answers.size(), 4u) << "the start-up, state, the empty line, the bad bytes";
    EXPECT_TRUE(answers[1]["ok"].get<bool>());
    EXPECT_EQ(answers[2]["error"], "empty command");
    EXPECT_FALSE(answers[3]["ok"].get<bool>());
}

TEST(ConsoleRun, EndsAtTheEndOfTheInput) {
    Platform::Headless::TempDirectory data("lexora-console-");
    const SessionOptions options = QuietOptions(kFixture, data.Path());
    // The only line has no newline at its end and must still be run: the two lines written are the
    // start-up answer and the one for "state".
    std::istringstream in("state");
    std::ostringstream out, err;
    EXPECT_EQ(RunConsole(options, in, out, err), 0);
    const std::string written = out.str();
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2);
}

}  // namespace
}  // namespace Lexora::Console
