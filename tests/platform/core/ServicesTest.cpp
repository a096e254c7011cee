// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "platform/Component.h"
#include "platform/DataDirectory.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/TextAssets.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using Lexora::Testing::TestEngine;

namespace {

// Checks the engine's services: preferences, data files, assets, random numbers and scene loading.
// The persistence tests fill a data folder through one engine, by setters or by writing the raw
// file, and then build a second engine on the same folder to see what it reads back. The scene
// tests request a load and step frames by hand, since the switch takes place within a frame.
// Problems are observed through the engine's log, whose lines are counted or searched.
TEST(Preferences, ValuesSurviveARestartAndAbsentKeysReadAsTheFallback) {
    TestEngine first;
    EXPECT_EQ(first->Prefs().GetInt("sound_enabled"), 0);
    EXPECT_EQ(first->Prefs().GetInt("sound_enabled", 7), 7);
    first->Prefs().SetInt("sound_enabled", 1);
    first->Prefs().SetInt("ATTPopupCountdown", -3);

    // The first engine is still alive here, so its values must have reached the file without
    // waiting for its shutdown.
    Engine second({.assetsDir = LEXORA_ASSETS_DIR, .dataDir = first.dataDir});
    EXPECT_EQ(second.Prefs().GetInt("sound_enabled"), 1);
    EXPECT_EQ(second.Prefs().GetInt("ATTPopupCountdown"), -3);
    EXPECT_FALSE(second.Prefs().HasKey("music_enabled"));
}

// A text (the language chosen) is kept beside the numbers; a key holds one or the other, and
// a text too long to be a choice is not taken from the file.
TEST(Preferences, TextsSurviveARestartBesideTheNumbers) {
    TestEngine first;
    Preferences& prefs = first->Prefs();
    EXPECT_EQ(prefs.GetString("language", "en"), "en");
    prefs.SetString("language", "es");
    prefs.SetInt("sound_enabled", 1);
    prefs.SetInt("mixed", 3);
    prefs.SetString("mixed", "three");
    // HasKey answers for numbers and HasString for texts, so a key that changes kind must vanish
    // from the one and appear in the other.
    EXPECT_FALSE(prefs.HasKey("mixed")) << "the text replaced the number";

    Engine second({.assetsDir = LEXORA_ASSETS_DIR, .dataDir = first.dataDir});
    EXPECT_EQ(second.Prefs().GetString("language"), "es");
    EXPECT_TRUE(second.Prefs().HasString("language"));
    EXPECT_FALSE(second.Prefs().HasKey("language"));
    EXPECT_EQ(second.Prefs().GetInt("sound_enabled"), 1);
    EXPECT_EQ(second.Prefs().GetString("mixed"), "three");
    second.Prefs().SetInt("mixed", 4);
    EXPECT_FALSE(second.Prefs().HasString("mixed"));
    second.Prefs().DeleteKey("language");
    EXPECT_FALSE(second.Prefs().HasString("language"));

    // Written as a raw file so the 300-character text arrives by loading, without passing through
    // SetString.
    TestEngine setup;
    ASSERT_TRUE(setup->Data().Write(Preferences::kFileName,
                                    R"({"language":")" + std::string(300, 'x') + R"("})"));
    Engine third({.assetsDir = LEXORA_ASSETS_DIR, .dataDir = setup.dataDir});
    EXPECT_EQ(third.Prefs().GetString("language", "en"), "en");
    EXPECT_EQ(third.GetLog().Count("Preference language"), 1u);
}

// A stored value the game cannot use reads as the fallback, with one line per key: an
// integer beyond 32 bits (never cut to fit), and a switch restricted to 0 or 1 holding
// anything else.
TEST(Preferences, ValuesOutOfTheirRangeReadAsTheFallbackWithOneLine) {
    // The value is pasted into the JSON unquoted, so it can spell integers that no int can hold.
    // The restricted cases do fit in 32 bits and fail only the 0 to 1 rule.
    struct Case {
        const char* value;
        bool restricted;
    } cases[] = {{"4294967297", false},
                 {"-9223372036854775808", false},
                 {"18446744073709551615", false},
                 {"2", true},
                 {"-1", true},
                 {"-2147483648", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TestEngine setup;
        ASSERT_TRUE(setup->Data().Write(
            Preferences::kFileName, std::string(R"({"ok":1,"sound_enabled":)") + c.value + "}"));
        Engine engine({.assetsDir = LEXORA_ASSETS_DIR, .dataDir = setup.dataDir});
        Preferences& prefs = engine.Prefs();
        // Must come before the reads: 2 and -1 are valid ints and would otherwise be returned as
        // stored.
        if (c.restricted) prefs.Restrict("sound_enabled", 0, 1);
        EXPECT_EQ(prefs.GetInt("sound_enabled", 1), 1);
        // GetInt alone cannot settle every case: 4294967297 is 2^32 + 1, which cut to 32 bits
        // gives 1, the same as the fallback. The absent key and the log line tell the two apart.
        EXPECT_FALSE(prefs.HasKey("sound_enabled"));
        // A second read of the same bad key, so that the count of one below shows the message is
        // not repeated.
        EXPECT_EQ(prefs.GetInt("sound_enabled", 1), 1);
        EXPECT_EQ(prefs.GetInt("ok"), 1);
        EXPECT_EQ(engine.GetLog().Count("Preference sound_enabled"), 1u);
        EXPECT_TRUE(engine.GetLog().Contains(std::string("Preference sound_enabled = ") + c.value));
    }
    // Values in range pass, before and after the restriction.
    TestEngine setup;
    setup->Prefs().SetInt("sound_enabled", 0);
    setup->Prefs().Restrict("sound_enabled", 0, 1);
    EXPECT_EQ(setup->Prefs().GetInt("sound_enabled", 1), 0);
    // The bare prefix matches a message about whichever key, so this also rules out complaints
    // about other keys.
    EXPECT_EQ(setup->GetLog().Count("Preference "), 0u);
}

TEST(Preferences, AnUnreadableFileStartsFromDefaults) {
    TestEngine setup;
    ASSERT_TRUE(setup->Data().Write(Preferences::kFileName, "{not json"));
    Engine engine({.assetsDir = LEXORA_ASSETS_DIR, .dataDir = setup.dataDir});
    // A fallback of 5 cannot be confused with the 0 that GetInt gives when no fallback is passed.
    EXPECT_EQ(engine.Prefs().GetInt("sound_enabled", 5), 5);
    EXPECT_TRUE(engine.GetLog().Contains("Preferences file could not be read"));
}

TEST(DataDirectory, WholeFilesAndNamesThatWouldLeaveTheFolder) {
    TestEngine engine;
    DataDirectory& data = engine->Data();
    EXPECT_FALSE(data.Exists("save.json"));
    ASSERT_TRUE(data.Write("save.json", "{\"a\":1}"));
    EXPECT_EQ(data.Read("save.json").value_or(""), "{\"a\":1}");
    ASSERT_TRUE(data.Write("save.json", "{}"));  // replaces the whole file
    EXPECT_EQ(data.Read("save.json").value_or(""), "{}");
    EXPECT_TRUE(data.Delete("save.json"));
    EXPECT_FALSE(data.Exists("save.json"));
    // A climb to the parent, an absolute path, an empty name, and a climb hidden behind a
    // subfolder: a/../../b comes down to ../b.
    for (const char* bad : {"../outside.json", "/etc/passwd", "", "a/../../b"}) {
        EXPECT_FALSE(data.Write(bad, "x")) << bad;
        EXPECT_FALSE(data.Read(bad).has_value()) << bad;
    }
}

TEST(TextAssets, LoadsAndListsFilesOfTheAssetsFolder) {
    TestEngine engine;
    TextAssets& assets = engine->Assets();
    EXPECT_TRUE(assets.Load("catalogue.json").has_value());
    EXPECT_FALSE(assets.Load("no/such/file.json").has_value());
    EXPECT_FALSE(assets.Load("../CMakeLists.txt").has_value());
    const auto music = assets.List("music", ".ogg");
    ASSERT_FALSE(music.empty());
    // rfind with position 0 can match only at the start, so this is a prefix test: listed paths
    // keep their folder name.
    for (const auto& path : music) EXPECT_EQ(path.rfind("music/", 0), 0u) << path;
}

TEST(RandomNumbers, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42), c(43);
    bool differs = false;
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int va = a.Range(0, 7);
        EXPECT_EQ(va, b.Range(0, 7));
        // Two seeds may agree on a single draw out of seven values, so one difference anywhere in
        // the run is enough.
        differs |= va != c.Range(0, 7);
        seen.insert(va);
        const float f = a.Range(-1.f, 1.f);
        // b and c draw a float and discard it to stay in step with a; without this, the next
        // integers of a and b would come from different points of the sequence.
        b.Range(-1.f, 1.f);
        c.Range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
    EXPECT_TRUE(differs);
    // The upper bound is excluded for integers: Range(0, 7) yields 0 to 6, and a thousand draws
    // are ample to meet all seven.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(a.Range(5, 5), 5);  // empty range
}

// The count is static because it is read after the instances it counts have been destroyed.
struct Marker : Component {
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

TEST(Scenes, LoadingReplacesTheSceneAndKeepsWhatSurvivesLoads) {
    TestEngine engine;
    int builds = 0;
    // A scene is registered as a pair: a preparation step, null here as there is nothing to
    // prepare, and a builder that fills the canvas.
    engine->RegisterScene("Main_Grid", {nullptr, [&](Element& canvas) {
                                            ++builds;
                                            canvas.CreateChild("board")->AddComponent<Marker>();
                                        }});
    Element* keeper = engine->Canvas().CreateChild("music");
    engine->DontDestroyOnLoad(keeper);
    engine->Canvas().CreateChild("old")->AddComponent<Marker>();
    Marker::destroyed = 0;

    engine->LoadScene("Main_Grid");
    EXPECT_NE(engine->Canvas().FindChild("old"), nullptr);  // switches at the end of the frame
    engine.Frames(1);
    EXPECT_EQ(engine->Canvas().FindChild("old"), nullptr);
    EXPECT_NE(engine->Canvas().FindChild("board"), nullptr);
    EXPECT_EQ(engine->PersistentRoot().FindChild("music"), keeper);
    // Only the marker on "old" has gone; the one on "board" belongs to the new scene and is still
    // alive, so the count is 1, not 2.
    EXPECT_EQ(Marker::destroyed, 1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(engine->CurrentSceneName(), "Main_Grid");

    // The complaint is logged by the call itself; no frame is stepped before the check.
    engine->LoadScene("Nowhere");
    EXPECT_TRUE(engine->GetLog().Contains("Scene 'Nowhere' is not registered"));
}

TEST(Scenes, ABackgroundLoadPreparesOffTheMainThreadThenBuilds) {
    TestEngine engine;
    // Both flags are shared between the preparing thread and this one, hence atomics.
    std::atomic<bool> release{false};
    std::atomic<bool> preparedOffMain{false};
    const auto mainThread = std::this_thread::get_id();
    engine->RegisterScene("Main_Grid", {[&] {
                                            // Holds the load in its preparation phase until the
                                            // test opens the gate, which makes the unfinished
                                            // state below observable without relying on timing.
                                            preparedOffMain =
                                                std::this_thread::get_id() != mainThread;
                                            while (!release) std::this_thread::yield();
                                        },
                                        [](Element& canvas) { canvas.CreateChild("board"); }});
    const auto load = engine->LoadSceneAsync("Main_Grid");
    engine.Frames(3);
    // These checks must not leave the test early: the preparing thread spins until release is set
    // below, so an ASSERT failing here would leave it spinning.
    EXPECT_FALSE(load->isDone);
    EXPECT_LT(load->progress, 0.9f);
    release = true;
    // The preparing thread needs real time to be scheduled; bound the wait generously.
    for (int i = 0; i < 5000 && !load->isDone; ++i) {
        // Frames must keep running while waiting, since the load is completed by the engine's
        // frames and not by the preparing thread alone.
        engine.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.f);
    EXPECT_TRUE(preparedOffMain);
    EXPECT_NE(engine->Canvas().FindChild("board"), nullptr);
}

}  // namespace
