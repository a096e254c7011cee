// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a run plays: the locale's language, the stored choice and the command
// line in their order; which language folders can be played, and what a damaged or missing
// one does (one log line, a notice when the player chose it, English goes on).
#include <gtest/gtest.h>

#include <map>

#include "app/languages/LanguageAssets.h"
#include "app/languages/LanguageFolders.h"
#include "app/languages/LanguageSession.h"
#include "app/languages/LocaleLanguage.h"
#include "platform/Preferences.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

using Testing::LanguageAssets;
using Vars = std::map<std::string, std::string>;

// The map is captured by value, so the returned function stays usable after the argument is gone.
// A name that is absent gives nullopt while a name set to "" gives an empty string, and the LC_ALL
// cases below depend on that difference. Reading from a map also keeps the results independent of
// the locale of the machine running the tests.
Platform::Environment EnvOf(Vars vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

// LanguageAssets links the entries of this folder instead of copying them, so a Write through such
// a link would change the shared fixture. Tests damage only paths under languages/, which are real
// copies.
const std::string kEnglishFixture = LEXORA_SOURCE_DIR "/tests/app/fixtures/assets";

// The region, encoding and modifier are dropped and the case is lowered: "pt_BR.UTF-8@euro" gives
// "pt" and "DE_de" gives "de". "C", "POSIX" and the single letter "x" name no language. The first
// variable that is not empty decides even when it names none, so LC_ALL=C yields "" although LANG
// says es_ES.
TEST(LocaleLanguage, FollowsThePosixOrderAndReadsTheLanguagePart) {
    const struct {
        Vars vars;
        const char* language;
    } cases[] = {
        {{{"LANG", "es_ES.UTF-8"}}, "es"},
        {{{"LANG", "de_AT"}}, "de"},
        {{{"LANG", "fr_CA"}}, "fr"},
        {{{"LANG", "pt_BR.UTF-8@euro"}}, "pt"},
        {{{"LANG", "DE_de"}}, "de"},
        {{{"LANG", "C"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "x"}}, ""},
        {{}, ""},
        // LC_ALL before LC_MESSAGES before LANG; an empty one does not count.
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}}, "fr"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}}, "de"},
        {{{"LC_ALL", "C"}, {"LANG", "es_ES"}}, ""},
        {{{"LC_MESSAGES", ""}, {"LANG", "es_ES"}}, "es"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(LocaleLanguage(EnvOf(c.vars)), c.language);
    }
}

// One preferences object serves the whole test, so the order of the checks matters: the locale
// checks have to run while no choice is stored.
TEST(RequestedLanguage, TheCommandLineThenTheStoredChoiceThenTheLocale) {
    Testing::TestEngine engine;
    Platform::Preferences& prefs = engine->Prefs();
    const auto locale = EnvOf({{"LANG", "de_DE.UTF-8"}});
    EXPECT_EQ(RequestedLanguage("", prefs, locale).code, "de");
    EXPECT_EQ(RequestedLanguage("", prefs, locale).source, LanguageSource::Locale);
    // The locale does yield a language here, but not one of the game's, so the request falls
    // through to English and its source is Default, not Locale.
    EXPECT_EQ(RequestedLanguage("", prefs, EnvOf({{"LANG", "it_IT"}})).code, "en")
        << "a language the game does not know";
    EXPECT_EQ(RequestedLanguage("", prefs, EnvOf({{"LANG", "it_IT"}})).source,
              LanguageSource::Default);
    prefs.SetString(LanguagePreferences::kLanguage, "fr");
    EXPECT_EQ(RequestedLanguage("", prefs, locale).code, "fr");
    EXPECT_EQ(RequestedLanguage("", prefs, locale).source, LanguageSource::Preference);
    // The option, the stored choice and the locale name three different languages (es, fr, de), so
    // the code alone shows which of them won.
    EXPECT_EQ(RequestedLanguage("es", prefs, locale).code, "es");
    EXPECT_EQ(RequestedLanguage("es", prefs, locale).source, LanguageSource::CommandLine);
}

// A save from before there were languages is an English player's: the locale does not move
// them to a language they never chose (their progress would seem gone); an explicit choice
// still does.
TEST(RequestedLanguage, AnEarlierPlayerStaysInEnglishWhateverTheLocale) {
    Testing::TestEngine engine;
    Platform::Preferences& prefs = engine->Prefs();
    const auto locale = EnvOf({{"LANG", "de_DE.UTF-8"}});
    // Nothing is stored yet, so without the flag this same locale would give "de", as in the test
    // above. EarlierPlay is a source of its own, which keeps this English apart from the Default
    // one.
    const LanguageRequest earlier = RequestedLanguage("", prefs, locale, /*playedBefore=*/true);
    EXPECT_EQ(earlier.code, "en");
    EXPECT_EQ(earlier.source, LanguageSource::EarlierPlay);
    EXPECT_EQ(RequestedLanguage("de", prefs, locale, true).code, "de");
    prefs.SetString(LanguagePreferences::kLanguage, "fr");
    EXPECT_EQ(RequestedLanguage("", prefs, locale, true).code, "fr");
}

// Each way a folder can be unfit, and the folder that is fit.
TEST(LanguageFolders, AFolderIsPlayableOnlyWhenItsCatalogueAndLevelsAreThere) {
    // The damage is a plain function pointer, so these lambdas cannot capture; all they work on is
    // the assets passed in.
    const struct {
        const char* name;
        void (*damage)(const LanguageAssets&);
        const char* problem;  // a part of the reason; empty: playable
    } cases[] = {
        {"sound", [](const LanguageAssets&) {}, ""},
        {"no folder", [](const LanguageAssets& a) { a.Remove("languages/es"); },
         "there is no folder languages/es"},
        {"no catalogue", [](const LanguageAssets& a) { a.Remove("languages/es/catalogue.json"); },
         "languages/es/catalogue.json cannot be read"},
        {"not JSON",
         [](const LanguageAssets& a) {
             a.Write("languages/es/catalogue.json", "{\"packInfos\": [");
         },
         "languages/es/catalogue.json is not a catalogue"},
        {"another language",
         [](const LanguageAssets& a) {
             // The pack list is empty as well, yet the reason expected is the language.
             a.Write("languages/es/catalogue.json", R"({"language": "fr", "packInfos": []})");
         },
         "is in the language \"fr\", not \"es\""},
        {"no language at all",
         [](const LanguageAssets& a) {
             // A catalogue without a language field counts as English, which is why the reason
             // names "en".
             a.Write("languages/es/catalogue.json", R"({"packInfos": []})");
         },
         "is in the language \"en\", not \"es\""},
        {"no levels",
         [](const LanguageAssets& a) {
             a.Write("languages/es/catalogue.json", R"({"language": "es"})");
         },
         "lists no levels"},
        {"a level file missing",
         [](const LanguageAssets& a) { a.Remove("languages/es/levels/playa/arena/002.json"); },
         "its level file languages/es/levels/playa/arena/002.json is missing"},
        {"no levels folder", [](const LanguageAssets& a) { a.Remove("languages/es/levels"); },
         "its level file languages/es/levels/playa/arena/001.json is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built afresh for each case, so one case's damage cannot reach the next; the destructor
        // removes the folder at the end of the pass.
        LanguageAssets assets(kEnglishFixture, {"es"});
        c.damage(assets);
        const std::string problem = LanguageFolderProblem(Platform::TextAssets(assets.root), "es");
        // Searching for an empty string succeeds in any text, so the playable case needs an exact
        // comparison; with find it would pass whatever problem was reported.
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    // English is played from the assets root itself, so it needs no folder under languages/.
    LanguageAssets assets(kEnglishFixture, {});
    EXPECT_EQ(LanguageFolderProblem(Platform::TextAssets(assets.root), "en"), "");
    EXPECT_NE(LanguageFolderProblem(Platform::TextAssets(assets.root), "it"), "");
}

TEST(LanguageFolders, TheScanListsThePlayableOnesInOrderAndSaysWhatIsWrongWithTheOthers) {
    LanguageAssets assets(kEnglishFixture, {"es", "de"});
    assets.Write("languages/de/catalogue.json", R"({"language": "es", "packInfos": []})");
    // An empty folder is enough: the complaint expected for it is about its code, not its missing
    // files.
    std::filesystem::create_directories(assets.root + "/languages/it");
    const LanguageScan scan = ScanLanguages(Platform::TextAssets(assets.root));
    ASSERT_EQ(scan.playable.size(), 2u);
    EXPECT_EQ(scan.playable[0].name, "English");
    EXPECT_EQ(scan.playable[1].name, "Espa\u00f1ol");
    // Only folders that exist are reported: French has none here and appears in neither list.
    ASSERT_EQ(scan.problems.size(), 2u);
    EXPECT_EQ(scan.problems[0].code, "de");
    EXPECT_NE(scan.problems[0].line.find("Deutsch (de) cannot be played"), std::string::npos);
    EXPECT_EQ(scan.problems[1].code, "it");
    EXPECT_NE(scan.problems[1].line.find("languages/it is not a language the game knows"),
              std::string::npos);
}

struct StartCase {
    const char* name;
    std::vector<std::string> folders;  // fixture languages present
    std::string option;
    std::string stored;  // the stored choice; empty: none
    Vars locale;
    const char* plays;
    bool notice;
    const char* storedAfter;  // empty: nothing stored
};

// A locale's language is stored once it plays, but a missing one leaves the preference empty and
// gives no notice. A stored "de" whose folder is gone stays stored while English plays with a
// notice. A language from the command line plays for this run and leaves the stored "en" alone.
TEST(StartLanguage, AChoiceThatCannotBePlayedLeavesEnglishAndTellsThePlayerOnlyWhenTheyChoseIt) {
    const StartCase cases[] = {
        {"the locale's, remembered", {"es"}, "", "", {{"LANG", "es_ES.UTF-8"}}, "es", false, "es"},
        {"the locale's, missing", {"es"}, "", "", {{"LANG", "de_DE.UTF-8"}}, "en", false, ""},
        {"an unknown locale", {"es"}, "", "", {{"LANG", "it_IT"}}, "en", false, ""},
        {"an English locale", {"es"}, "", "", {{"LANG", "en_GB.UTF-8"}}, "en", false, "en"},
        {"stored beats the locale", {"es", "de"}, "", "de", {{"LANG", "es_ES"}}, "de", false, "de"},
        {"stored, now missing", {"es"}, "", "de", {}, "en", true, "de"},
        {"the command line, not stored", {"es"}, "es", "en", {}, "es", false, "en"},
        {"the command line, missing", {}, "es", "", {}, "en", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageAssets assets(kEnglishFixture, c.folders);
        Testing::TestEngine engine;
        Platform::Preferences& prefs = engine->Prefs();
        // Skipped for an empty value, so those cases start with no stored choice at all.
        if (!c.stored.empty()) prefs.SetString(LanguagePreferences::kLanguage, c.stored);
        LanguageSession session{Platform::TextAssets(assets.root)};
        // The request is worked out before StartLanguage runs, so it sees the preferences as they
        // were before any language is remembered.
        StartLanguage(session, RequestedLanguage(c.option, prefs, EnvOf(c.locale)), prefs,
                      engine->GetLog());
        EXPECT_EQ(session.Code(), c.plays);
        const std::string notice = session.TakeNotice();
        EXPECT_EQ(!notice.empty(), c.notice) << notice;
        EXPECT_EQ(prefs.GetString(LanguagePreferences::kLanguage), c.storedAfter);
        // Holds for successful starts and failed ones alike: each start logs exactly one such
        // line.
        EXPECT_EQ(engine->GetLog().Count("[Language]"), 1u) << "one line";
    }
}

TEST(LanguageSession, ContentComesFromTheLanguagesFolderAndCoinsStayUnderTheEnglishSaveId) {
    // German is left out on purpose, so the last switch below has no folder to go to.
    LanguageAssets assets(kEnglishFixture, {"es"});
    Testing::TestEngine engine;
    LanguageSession session{Platform::TextAssets(assets.root)};
    EXPECT_TRUE(session.IsTopLanguage());
    EXPECT_EQ(session.Content().Root(), assets.root);
    // An empty result means the switch was made; otherwise the string is the reason. The checks
    // after it need Spanish active, hence the ASSERT.
    ASSERT_EQ(ApplyLanguage(session, "es", engine->GetLog()), "");
    EXPECT_FALSE(session.IsTopLanguage());
    EXPECT_EQ(session.Content().Root(), assets.root + "/languages/es");
    EXPECT_EQ(session.ContentFolder(), "languages/es");
    // The save id does not follow the content folder: it is still "save" while Spanish is active.
    EXPECT_EQ(session.TopSaveId(), "save");
    // A switch to a folder that cannot be played changes nothing.
    EXPECT_NE(ApplyLanguage(session, "de", engine->GetLog()), "");
    // Still Spanish, not English: a failed switch keeps the language that was active instead of
    // falling back.
    EXPECT_EQ(session.Code(), "es");
}

}  // namespace
}  // namespace Lexora
