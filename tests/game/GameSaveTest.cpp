// SPDX-License-Identifier: GPL-3.0-or-later
// The game's save section: its exact written form, restoring it, migrating older saves,
// the one-time legacy file and saves that cannot be used.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/GameScene.h"
#include "platform/Preferences.h"

namespace Lexora {
namespace {

using Testing::GameScene;
using Testing::SceneOptions;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

// Most of these tests seed the data folder through WithData, start a GameScene on it, and compare
// the values the controller holds with the text it writes back. The seeded files must be in the
// options, because the scene writes them in its constructor, before Start creates the save
// registry and the controller that read them. A restart is therefore a second scene given the
// first one's text. GiveCoins doubles as the way to force a save, with 0 when no value should
// change.
SceneOptions WithData(std::vector<std::pair<std::string, std::string>> files) {
    SceneOptions options;
    options.dataFiles = std::move(files);
    return options;
}

// Returns bare file names, so a result can go straight to Data().Read, which takes names inside
// the data folder. rfind with position 0 can match only at the start, which makes it a prefix
// test. The order is whatever the directory iterator gives, so index the result only after
// checking its size.
std::vector<std::string> FilesIn(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

// Pins the whole file text, including key order and sections the game section does not own, so a
// change to the written form shows up here. Records do not follow the order of play: arts comes
// first although the grid level was started before it.
TEST(GameSaveForm, AScriptedSessionWritesExactlyThisFile) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(2);            // countdown 1 -> 0
    scene.Select("CAT");      // saves
    game.ShowHint();          // the O of TO completes TO and the level
    scene.PassHalfASecond();  // popup, then a save
    scene.Play(1);            // interstitial; countdown 3 -> 2
    scene.Select("TSAR");     // an extra word, saved
    scene.Play(2);            // a replay: countdown 2 -> 1
    game.ShowHint();          // the T of TO on a fresh record
    // The 500 starting coins less two hints at 10 each leave 480, which agrees with hints_single 2
    // and coins_spent 20. The replayed grid holds only the hinted T, code 84 at row 0, column 2.
    // The other letter cells hold 32 and the two cells no word covers hold 0. TO was completed by
    // a hint, so words_found counts CAT alone.
    EXPECT_EQ(
        scene.SaveText(),
        R"({"save":{"version":2,"levels":[)"
        R"({"id":"arts","data":{"found_words":["TSAR"],"hint_indices":[)"
        R"({"key":"ART","value":[false,false,false]},{"key":"RAT","value":[false,false,false]},)"
        R"({"key":"TAR","value":[false,false,false]},{"key":"ARTS","value":[false,false,false,false]},)"
        R"({"key":"STAR","value":[false,false,false,false]}],"character_grid":[],"extra_words":1}},)"
        R"({"id":"grid-cat-to","data":{"found_words":[],"hint_indices":[)"
        R"({"key":"TO","value":[true,false]},{"key":"CAT","value":[false,false,false]}],)"
        R"("character_grid":[[32,32,84],[0,0,32]],"extra_words":0}}],)"
        R"("coins":480,"game_points":2,"num_levels_till_ad_shown":1,"last_completed_level_number":2},)"
        R"("statistics":{"version":1,"levels_completed":1,"words_found":1,"extra_words_found":1,)"
        R"("hints_single":2,"hints_target":0,"hints_multi":0,"coins_earned":0,"coins_spent":20,)"
        R"("daily_puzzles_solved":0,"seconds_played":0},)"
        R"("daily_puzzle":{"version":1,"last_solved":"","streak":0,"best_streak":0}})");
}

TEST(GameSaveRestore, ACurrentSaveReadsBackUnchanged) {
    std::string written;
    {
        GameScene scene;
        auto& game = scene.Start();
        scene.Play(2);
        // TO alone leaves CAT open, so the grid level stays unfinished and its record keeps the
        // found letters for the check on the grid below.
        scene.Select("TO");
        scene.Play(1);
        scene.Select("STAR");
        scene.Select("TSAR");
        game.SetGamePoints(1234);
        // The save made here also takes in the points set just before, so this call has to stay
        // after SetGamePoints and ahead of reading the text.
        game.GiveCoins(7);
        written = scene.SaveText();
    }
    GameScene again(WithData({{"save.json", written}}));
    auto& game = again.Start();
    EXPECT_EQ(game.Coins(), 507);
    EXPECT_EQ(game.GamePoints(), 1234);
    // The countdown went from 1 to 0 on the first start. The second start showed the ad, reset it
    // to 3 and counted down to 2.
    EXPECT_EQ(game.NumLevelsTillAdShows(), 2);
    EXPECT_EQ(game.LevelSaveDatas().size(), 2u);
    EXPECT_EQ(game.GetLevelSaveData("arts")->foundWords, (Strings{"STAR", "TSAR"}));
    EXPECT_EQ(game.GetLevelSaveData("grid-cat-to")->characterGrid[1][2], u'O');
    // A restored player is not a new one: the sound switches are left alone.
    EXPECT_FALSE(again.Eng().Prefs().HasKey("sound_enabled"));
    // Adding nothing still writes the file, so equal text proves that reading and writing lose or
    // reorder nothing.
    game.GiveCoins(0);
    EXPECT_EQ(again.SaveText(), written);
}

// A version 2 save is taken as it stands: the empty arts record survives, and the marker stays 3
// although no record says a level was completed. The older saves in the migration tests are
// treated differently on both points.
TEST(GameSaveRestore, ACurrentSaveKeepsRecordsWithoutProgress) {
    const std::string save =
        R"({"save":{"version":2,"levels":[{"id":"arts","data":{}}],"coins":9,"game_points":1,)"
        R"("num_levels_till_ad_shown":0,"last_completed_level_number":3}})";
    GameScene scene(WithData({{"save.json", save}}));
    auto& game = scene.Start();
    EXPECT_NE(game.GetLevelSaveData("arts"), nullptr);
    EXPECT_EQ(game.LastCompletedLevelNumber(), 3);
    EXPECT_EQ(game.Coins(), 9);
}

TEST(GameSaveMigration, AnOlderSaveTakesItsMarkerFromCompletedLevels) {
    const std::string save =
        R"({"save":{"levels":[{"id":"arts","data":{"completed":true}},)"
        R"({"id":"grid-cat-to","data":{"completed":true,"found_words":["CAT"]}},)"
        R"({"id":"to-act-cat","data":{"found_words":["TO"]}},{"id":"owl","data":{}}],)"
        R"("coins":70,"game_points":5,"num_levels_till_ad_shown":2,"last_completed_level_number":0}})";
    GameScene scene(WithData({{"save.json", save}}));
    auto& game = scene.Start();
    // The completed levels are numbers 1 and 2 in the catalogue, and the marker becomes 2 in place
    // of the stored 0.
    EXPECT_EQ(game.LastCompletedLevelNumber(), 2);
    EXPECT_EQ(game.Coins(), 70);
    // Records without progress are dropped; the completed level with progress stays.
    EXPECT_EQ(game.GetLevelSaveData("arts"), nullptr);
    // A completed flag alone does not count as progress, so arts goes the same way as the empty
    // owl record. Found words do count, which is why to-act-cat stays.
    EXPECT_EQ(game.GetLevelSaveData("owl"), nullptr);
    EXPECT_NE(game.GetLevelSaveData("to-act-cat"), nullptr);
    // Forces a save, so that the file carries the current version and the migration is not needed
    // again.
    game.GiveCoins(0);
    EXPECT_EQ(scene.SavedGame()["version"], 2);
}

TEST(GameSaveMigration, WithoutCompletedLevelsTheMarkerIsKept) {
    // With no levels the stored 4 stands, and with neither a completed level nor a stored marker
    // the result is 0. The third save does have a completed level, but its id has no number in the
    // catalogue, so the stored 4 gives way to 0.
    const std::pair<std::string, int> cases[] = {
        {R"({"save":{"version":1,"levels":[],"last_completed_level_number":4}})", 4},
        {R"({"save":{"levels":[{"id":"arts","data":{"found_words":["ART"]}}]}})", 0},
        {R"({"save":{"levels":[{"id":"not-in-catalogue","data":{"completed":true}}],"last_completed_level_number":4}})",
         0},
    };
    for (const auto& [save, marker] : cases) {
        GameScene scene(WithData({{"save.json", save}}));
        EXPECT_EQ(scene.Start().LastCompletedLevelNumber(), marker) << save;
    }
}

// The save id names both the legacy file, progress.json, and the section inside save.json, so
// setting it to something other than "save" gives the two separate paths.
TEST(GameSaveLegacy, TheLegacyFileIsReadOnceAndItsContentMovesIntoTheRegistry) {
    auto catalogue = Testing::StandardCatalogue();
    catalogue.settings.saveFileName = "progress";
    const std::string legacy =
        R"({"version":2,"levels":[],"coins":321,"last_completed_level_number":2})";
    GameScene scene(WithData({{"progress.json", legacy}}));
    auto& game = scene.Start(catalogue);
    EXPECT_EQ(game.Coins(), 321);
    // The legacy file is gone after one read, so a later start cannot bring back its older values
    // over the registry's.
    EXPECT_FALSE(scene.Eng().Data().Exists("progress.json"));
    EXPECT_EQ(scene.SaveText(), "");  // only in memory until the next save
    game.GiveCoins(1);
    const auto doc = nlohmann::json::parse(scene.SaveText());
    // The section takes the save id as its key, and the 321 coins from the legacy file plus the 1
    // given make 322.
    EXPECT_EQ(doc["progress"]["coins"], 322);
    EXPECT_EQ(doc["progress"]["last_completed_level_number"], 2);
}

TEST(GameSaveLegacy, TheRegistryFileIsNeverTakenForTheLegacyFile) {
    // With the default save id both paths are "save.json": the file is the registry's.
    const std::string save =
        R"({"save":{"version":2,"levels":[],"coins":77,"last_completed_level_number":1}})";
    GameScene scene(WithData({{"save.json", save}}));
    auto& game = scene.Start();
    EXPECT_EQ(game.SaveFilePath(), scene.engine->dataDir + "/save.json");
    EXPECT_EQ(game.Coins(), 77);
    // Identical text shows that start-up neither moved the file away nor rewrote it.
    EXPECT_EQ(scene.SaveText(), save);
}

TEST(GameSaveLegacy, AnUnusableLegacyFileIsKeptAsideAndTheRegistryIsUsed) {
    auto catalogue = Testing::StandardCatalogue();
    catalogue.settings.saveFileName = "progress";
    const std::string registry = R"({"progress":{"version":2,"levels":[],"coins":44}})";
    // Both sources are present, so the 44 coins can only come from the registry once the legacy
    // text fails to parse.
    GameScene scene(WithData({{"progress.json", "{broken"}, {"save.json", registry}}));
    auto& game = scene.Start(catalogue);
    EXPECT_EQ(game.Coins(), 44);
    EXPECT_FALSE(scene.Eng().Data().Exists("progress.json"));
    EXPECT_EQ(FilesIn(scene.engine->dataDir, "progress.corrupt-").size(), 1u);
    EXPECT_TRUE(scene.LogHas("[GameController] The legacy save file could not be used"));
}

TEST(GameSaveBroken, ABrokenSaveStartsANewPlayerAndIsKeptAside) {
    // The faults sit at different depths: a repeated hint key, a grid row that is a number, a
    // section that is an array, and text that ends too early. The first two carry a readable coin
    // count of 5, yet one bad record is enough to reject the whole section.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"save":{"version":2,"coins":5,"levels":[{"id":"arts","data":{"hint_indices":[{"key":"ART"},{"key":"ART"}]}}]}})",
         "the hint key \"ART\" appears twice"},
        {R"({"save":{"version":2,"coins":5,"levels":[{"id":"arts","data":{"character_grid":[3]}}]}})",
         "a character_grid row is not an array"},
        {R"({"save":[1,2]})", "the game section is not a JSON object"},
        {R"({"save":{"coins":5)", ""},
    };
    for (const auto& [save, reason] : cases) {
        GameScene scene(WithData({{"save.json", save}}));
        auto& game = scene.Start();
        EXPECT_EQ(game.Coins(), 500) << save;
        EXPECT_TRUE(game.LevelSaveDatas().empty()) << save;
        EXPECT_FALSE(scene.Eng().Data().Exists("save.json")) << save;
        const auto aside = FilesIn(scene.engine->dataDir, "save.corrupt-");
        // Stops the test here on a wrong count, because the next check reads the first entry.
        ASSERT_EQ(aside.size(), 1u) << save;
        // The copy set aside must match the original text exactly, so nothing of the player's save
        // is lost.
        EXPECT_EQ(scene.Eng().Data().Read(aside[0]).value_or(""), save);
        EXPECT_TRUE(scene.LogHas(reason)) << reason;
        // Saving again must work after the rejection, and the new file must hold the fresh 500
        // coins, not the 5 from the rejected save.
        game.GiveCoins(0);
        EXPECT_EQ(scene.SavedGame()["coins"], 500);
    }
}

// The registry is optional: the controller starts with the new player's values and still handles
// coins, but nothing reaches the disk, and SaveText gives an empty string for a file that is not
// there.
TEST(GameSaveRestore, WithoutARegistryThePlayerIsNew) {
    SceneOptions options;
    options.saveManager = false;
    GameScene scene(options);
    auto& game = scene.Start();
    EXPECT_EQ(game.Coins(), 500);
    game.GiveCoins(1);
    EXPECT_EQ(scene.SaveText(), "");
}

}  // namespace
}  // namespace Lexora
