// SPDX-License-Identifier: GPL-3.0-or-later
// Progress per language: English's stays in the save's top sections, another language's in
// its part of the "languages" section, the coins and the advert countdown are one for the
// player; switching back and forth keeps every language's progress; the daily puzzle of a
// language follows its letter rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/GameScene.h"
#include "levelgen/DailyLevel.h"
#include "levelgen/GeneratedLevel.h"
#include "platform/Preferences.h"

namespace Lexora {
namespace {

using Testing::CatalogueBuilder;
using Testing::GameScene;
using Testing::ListLevelText;
using Testing::SceneOptions;
using Strings = std::vector<std::string>;
using Json = nlohmann::json;

// Level ids may repeat between languages: "arts" is a level of both.
CatalogueFile SpanishCatalogue() {
    CatalogueBuilder b;
    b.file.settings.language = "es";
    b.Pack("playa").Category("arena", 15,
                             {ListLevelText("arts", "SOL", {"SOL", "LOS"}),
                              ListLevelText("mas", "MAS", {"M\u00c1S", "AS"})});
    return b.file;
}

// A common-word list whose one daily seed is SALÓN: of its two five-letter seeds, the
// catalogue keeps the more familiar, CETRO. Fillers come first, too long to be a seed or to
// be spelled from one.
std::string SpanishCommonWords() {
    std::string text;
    const std::string fill = "qxkwyz";
    for (int i = 0; i < 2600; ++i) {
        std::string word(10, 'q');
        for (std::size_t at = 0, n = static_cast<std::size_t>(i); n > 0; ++at, n /= fill.size())
            word[at] = fill[n % fill.size()];
        text += word + "\n";
    }
    for (const char* word : {"cetro", "corte", "recto", "cero", "roce", "reto"})
        text += std::string(word) + "\n";
    for (const char* word : {"sal\u00f3n", "sola", "losa", "asno", "sol", "los", "sal", "nos",
                             "son", "las", "osa", "al\u00f3n"})
        text += std::string(word) + "\n";
    return text;
}

SceneOptions Options(const std::string& save, const std::string& language = "") {
    SceneOptions options;
    if (!save.empty()) options.dataFiles = {{"save.json", save}};
    options.progressLanguage = language;
    return options;
}

struct Player {
    std::unique_ptr<GameScene> scene;
    Player(const std::string& save, const std::string& language) {
        scene = std::make_unique<GameScene>(Options(save, language));
        if (language.empty())
            scene->Start();
        else
            scene->Start(SpanishCatalogue());
    }
    GameController& Game() { return scene->Game(); }
    std::string Saved() {
        Game().GiveCoins(0);  // a save, as any event makes
        return scene->SaveText();
    }
};

Json Parse(const std::string& text) {
    return Json::parse(text);
}

TEST(LanguageProgress, SwitchingBackAndForthKeepsEachLanguagesProgressAndOneCoinTotal) {
    // English: a word of the first level, some coins.
    Player english("", "");
    english.scene->Play(1);
    english.scene->Select("ART");
    english.Game().GiveCoins(5);
    const int coinsAfterEnglish = english.Game().Coins();
    const std::string first = english.Saved();
    english.scene.reset();
    EXPECT_FALSE(Parse(first).contains("languages")) << "an English-only save is as before";

    // Spanish, on the same save: the coins are there, the English progress is not.
    Player spanish(first, "es");
    EXPECT_EQ(spanish.Game().Coins(), coinsAfterEnglish);
    EXPECT_EQ(spanish.Game().LastCompletedLevelNumber(), 0);
    EXPECT_EQ(spanish.Game().GetLevelSaveData("arts"), nullptr);
    spanish.scene->Play(1);
    spanish.scene->Select("SOL");
    spanish.scene->Select("LOS");
    spanish.scene->PassHalfASecond();
    spanish.scene->Play(2);
    spanish.scene->Select("AS");
    spanish.Game().GiveCoins(3);
    const int coinsAfterSpanish = spanish.Game().Coins();
    const int countdownAfterSpanish = spanish.Game().NumLevelsTillAdShows();
    EXPECT_GT(coinsAfterSpanish, coinsAfterEnglish);
    const std::string second = spanish.Saved();
    spanish.scene.reset();

    const Json before = Parse(first), after = Parse(second);
    // The top sections keep English's progress, with the player's coins brought up to date.
    Json top = after["save"], expectedTop = before["save"];
    EXPECT_EQ(top["coins"], coinsAfterSpanish);
    EXPECT_EQ(top["num_levels_till_ad_shown"], countdownAfterSpanish) << "one advert countdown";
    for (Json* section : {&top, &expectedTop}) {
        section->erase("coins");
        section->erase("num_levels_till_ad_shown");
    }
    EXPECT_EQ(top, expectedTop);
    EXPECT_EQ(after["statistics"], before["statistics"]);
    EXPECT_EQ(after["daily_puzzle"], before["daily_puzzle"]);
    const Json& part = after["languages"]["es"];
    EXPECT_FALSE(part["game"].contains("coins"));
    EXPECT_FALSE(part["game"].contains("num_levels_till_ad_shown"));
    EXPECT_EQ(part["game"]["last_completed_level_number"], 1);
    EXPECT_EQ(part["statistics"]["levels_completed"], 1);
    EXPECT_EQ(part["statistics"]["words_found"], 3);
    EXPECT_TRUE(part.contains("daily_puzzle"));

    // Back to English: its own record, marker and figures; one coin total.
    Player englishAgain(second, "");
    EXPECT_EQ(englishAgain.Game().Coins(), coinsAfterSpanish);
    EXPECT_EQ(englishAgain.Game().LastCompletedLevelNumber(), 0);
    ASSERT_NE(englishAgain.Game().GetLevelSaveData("arts"), nullptr);
    EXPECT_EQ(englishAgain.Game().GetLevelSaveData("arts")->foundWords, Strings{"ART"});
    EXPECT_EQ(englishAgain.Game().GetStatistics().Figures().wordsFound, 1);
    const std::string third = englishAgain.Saved();
    englishAgain.scene.reset();
    EXPECT_EQ(Parse(third)["languages"], after["languages"]) << "carried as it was";

    // And Spanish again: where it was left, the level half played.
    Player spanishAgain(third, "es");
    EXPECT_EQ(spanishAgain.Game().LastCompletedLevelNumber(), 1);
    ASSERT_NE(spanishAgain.Game().GetLevelSaveData("mas"), nullptr);
    EXPECT_EQ(spanishAgain.Game().GetLevelSaveData("mas")->foundWords, Strings{"AS"});
    EXPECT_EQ(spanishAgain.Game().GetStatistics().Figures().levelsCompleted, 1);
    EXPECT_EQ(spanishAgain.Game().Coins(), coinsAfterSpanish);
}

// A save written before languages existed, with a streak and figures of its own: played in
// Spanish, every English key stays as it was but the shared coins.
TEST(LanguageProgress, AnOlderSaveKeepsItsEnglishSectionsWhileAnotherLanguagePlays) {
    const std::string old =
        R"({"save":{"version":2,"levels":[{"id":"arts","data":{"found_words":["RAT"],)"
        R"("hint_indices":[],"character_grid":[],"extra_words":0}}],"coins":77,"game_points":40,)"
        R"("num_levels_till_ad_shown":2,"last_completed_level_number":1},)"
        R"("statistics":{"version":1,"levels_completed":1,"words_found":4,"extra_words_found":0,)"
        R"("hints_single":0,"hints_target":0,"hints_multi":0,"coins_earned":10,"coins_spent":0,)"
        R"("daily_puzzles_solved":2,"seconds_played":90},)"
        R"("daily_puzzle":{"version":1,"last_solved":"20250101","streak":2,"best_streak":5}})";
    Player spanish(old, "es");
    EXPECT_EQ(spanish.Game().Coins(), 77);
    EXPECT_EQ(spanish.Game().NumLevelsTillAdShows(), 2);
    EXPECT_EQ(spanish.Game().GamePoints(), 0);
    EXPECT_EQ(spanish.Game().GetDailyPuzzle().BestStreak(), 0) << "Spanish has a streak of its own";
    EXPECT_EQ(spanish.Game().GetStatistics().Figures().wordsFound, 0);
    const Json saved = Parse(spanish.Saved()), before = Parse(old);
    for (const char* section : {"save", "statistics", "daily_puzzle"})
        EXPECT_EQ(saved[section], before[section]) << section;
}

TEST(LanguageProgress, AnUnusablePartIsKeptAsideAndTheRestOfTheSavePlays) {
    const std::string top = R"("save":{"version":2,"levels":[],"coins":31,"game_points":0,)"
                            R"("num_levels_till_ad_shown":0,"last_completed_level_number":0})";
    const struct {
        const char* name;
        std::string languages;
        std::string keptAside;  // the key the part is kept under, empty when dropped
    } cases[] = {
        {"a broken record",
         R"({"es":{"game":{"version":2,"levels":[{"id":"arts","data":{"character_grid":[1]}}]}}})",
         "es.unusable"},
        {"a part that is not an object", R"({"es":[1,2]})", ""},
        {"a section that is not an object", R"("es")", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player spanish("{" + top + R"(,"languages":)" + c.languages + "}", "es");
        EXPECT_EQ(spanish.Game().Coins(), 31);
        EXPECT_EQ(spanish.Game().LastCompletedLevelNumber(), 0);
        EXPECT_TRUE(spanish.scene->LogHas("language \"es\"") ||
                    spanish.scene->LogHas("\"languages\" section"));
        const Json saved = Parse(spanish.Saved());
        EXPECT_TRUE(saved["languages"].contains("es"));
        if (!c.keptAside.empty()) {
            EXPECT_EQ(saved["languages"][c.keptAside], Parse(c.languages)["es"]);
        }
    }
}

// A new player whose first language is not English: the top section is made with the coins.
TEST(LanguageProgress, ANewPlayerInAnotherLanguageGetsTheStartingCoinsInTheTopSection) {
    Player spanish("", "es");
    const int coins = SpanishCatalogue().settings.coinsToStart;
    EXPECT_EQ(spanish.Game().Coins(), coins);
    const Json saved = Parse(spanish.Saved());
    EXPECT_EQ(saved["save"]["coins"], coins);
    EXPECT_EQ(saved["save"]["last_completed_level_number"], 0);
    spanish.scene.reset();
    Player english(saved.dump(), "");
    EXPECT_EQ(english.Game().Coins(), coins);
    EXPECT_FALSE(english.scene->Eng().Prefs().HasKey("sound_enabled")) << "not a new player";
}

// The daily puzzle of a language is made from its common words by its letter rules, as the
// level tool makes it: the wheel has no accented letter, the words keep their spelling.
TEST(LanguageDailyPuzzle, ASpanishListMakesTheToolsLevelWithFoldedLetters) {
    const std::string text = SpanishCommonWords();
    DailyPuzzle daily;
    daily.SetRules(*LetterRules::ForLanguage("es"));
    daily.SetCommonWords(text);
    const long day = 20'000;  // 2024-10-04
    std::string error;
    const LevelData* level = daily.LevelFor(day, &error);
    ASSERT_NE(level, nullptr) << error;
    EXPECT_EQ(level->Rules().Language(), "es");
    bool accented = false;
    for (const auto& word : level->Words())
        accented |= word.Word.find("\u00d3") != std::string::npos;
    EXPECT_TRUE(accented) << "a word keeps its accent: " << level->LevelFileContents();
    for (char32_t letter : level->WheelLetters())
        EXPECT_NE(letter, U'\u00d3') << "the wheel has a plain O";

    const auto list = LevelGen::WordList::FromText(text, *LetterRules::ForLanguage("es"));
    const auto tool = LevelGen::GenerateDailyLevel(list, static_cast<std::uint64_t>(day));
    ASSERT_TRUE(tool);
    EXPECT_EQ(LevelGen::ToJson(*tool).dump(), level->LevelFileContents());
}

// In the game: the list comes from the language's folder, the solve pays the shared coins
// and moves the language's own streak; English's streak stays as it was.
TEST(LanguageDailyPuzzle, ALanguagesPuzzleComesFromItsFolderAndMovesItsOwnStreak) {
    const std::string folder = Testing::MakeTempDir("language-content");
    ASSERT_TRUE(Platform::FileSystem::WriteAllAtomic(folder + "/common.txt", SpanishCommonWords()));
    const std::string save =
        R"({"save":{"version":2,"levels":[],"coins":40,"game_points":0,)"
        R"("num_levels_till_ad_shown":0,"last_completed_level_number":0},)"
        R"("daily_puzzle":{"version":1,"last_solved":"20241003","streak":2,"best_streak":2}})";
    SceneOptions options = Options(save, "es");
    options.contentDir = folder;
    options.waitForWords = false;
    GameScene scene(options);
    scene.Eng().Clock().SetFixed(1'728'043'200'000);  // 2024-10-04 12:00 UTC
    CatalogueFile catalogue = SpanishCatalogue();
    catalogue.settings.dailyPuzzleWordFile = "common.txt";
    GameController& game = scene.Start(std::move(catalogue));
    EXPECT_EQ(game.GetDailyPuzzle().CurrentStreak(game.Today()), 0);
    ASSERT_TRUE(game.StartDailyPuzzle());
    const LevelData& level = *game.CurrentActiveLevel()->levelData;
    EXPECT_EQ(level.Rules().Language(), "es");
    for (const auto& word : level.Words()) scene.Select(word.Word);
    scene.PassHalfASecond();
    EXPECT_EQ(game.GetDailyPuzzle().CurrentStreak(game.Today()), 1);
    EXPECT_EQ(game.Coins(), 40 + game.Settings().dailyPuzzleCoins);
    const Json saved = Json::parse(scene.SaveText());
    EXPECT_EQ(saved["daily_puzzle"], Json::parse(save)["daily_puzzle"]);
    EXPECT_EQ(saved["languages"]["es"]["daily_puzzle"]["streak"], 1);
    EXPECT_EQ(saved["languages"]["es"]["daily_puzzle"]["last_solved"], "20241004");
    EXPECT_EQ(saved["save"]["coins"], game.Coins());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Lexora
