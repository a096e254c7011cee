// SPDX-License-Identifier: GPL-3.0-or-later
// The interface texts follow the game's language from the build's compiled catalogues,
// whatever the process locale: a switch shows the new language at the next lookup, plural
// forms follow each language's rule, and a language without a usable catalogue shows the
// English source texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Translation.h"
#include "platform/headless/TempDirectory.h"

namespace Lexora {
namespace {

namespace Translation = Platform::Translation;

/// Puts the source language and the build's catalogues back for the next test.
struct BuildCatalogues : ::testing::Test {
    BuildCatalogues() { Translation::SetCatalogueFolder(LEXORA_LOCALE_DIR); }
    ~BuildCatalogues() override {
        Translation::SetLanguage(Translation::kSourceLanguage);
        Translation::SetCatalogueFolder(LEXORA_LOCALE_DIR);
    }
};

TEST_F(BuildCatalogues, EachLanguageShowsItsTextsAndEnglishComesBack) {
    struct Case {
        const char* code;
        const char* settings;
        const char* playLevel;
    };
    // de after fr and back to fr: each switch is seen by the very next lookup.
    for (const Case& c :
         {Case{"es", "Ajustes", "Jugar nivel 12"}, Case{"fr", "Réglages", "Jouer le niveau 12"},
          Case{"de", "Einstellungen", "Level 12 spielen"}, Case{"en", "Settings", "Play Level 12"},
          Case{"fr", "Réglages", "Jouer le niveau 12"}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Translation::SetLanguage(c.code), "");
        EXPECT_EQ(Translation::Language(), c.code);
        EXPECT_STREQ(Tr("Settings"), c.settings);
        EXPECT_EQ(TrFormat("Play Level {0}", {"12"}), c.playLevel);
    }
}

TEST_F(BuildCatalogues, CountsTakeTheFormOfTheLanguagesPluralRule) {
    struct Case {
        const char* code;
        long count;
        const char* days;
    };
    // French counts 0 as singular, German and English as plural.
    for (const Case& c :
         {Case{"en", 1, "1 day"}, Case{"en", 0, "0 days"}, Case{"es", 1, "1 día"},
          Case{"es", 3, "3 días"}, Case{"fr", 0, "0 jour"}, Case{"fr", 2, "2 jours"},
          Case{"de", 0, "0 Tage"}, Case{"de", 1, "1 Tag"}}) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.count));
        ASSERT_EQ(Translation::SetLanguage(c.code), "");
        EXPECT_EQ(TrN("{0} day", "{0} days", c.count), c.days);
    }
    ASSERT_EQ(Translation::SetLanguage("de"), "");
    EXPECT_EQ(TrN("{0} day", "{0} days", 1200, "1,200"), "1,200 Tage");
}

TEST_F(BuildCatalogues, WithoutAUsableCatalogueTheTextsStayEnglish) {
    Platform::Headless::TempDirectory dir;
    const std::filesystem::path broken = std::filesystem::path(dir.Path()) / "fr" / "LC_MESSAGES";
    std::filesystem::create_directories(broken);
    std::ofstream(broken / "lexora.mo") << "not a catalogue";
    Translation::SetCatalogueFolder(dir.Path());
    EXPECT_EQ(
        Translation::SetLanguage("es"),
        "no interface texts for \"es\" (" + Translation::CataloguePath("es") + " is missing)");
    // No catalogue for the language, codes that would leave the folder, a malformed one.
    for (const char* code : {"de", "../fr", "fr/../../fr", "x", "FR"}) {
        SCOPED_TRACE(code);
        // From German: a refused switch shows English, not the language before it.
        Translation::SetCatalogueFolder(LEXORA_LOCALE_DIR);
        ASSERT_EQ(Translation::SetLanguage("de"), "");
        Translation::SetCatalogueFolder(dir.Path());
        EXPECT_NE(Translation::SetLanguage(code), "");
        EXPECT_EQ(Translation::Language(), "en");
        EXPECT_STREQ(Tr("Settings"), "Settings");
        EXPECT_EQ(TrN("{0} day", "{0} days", 2), "2 days");
    }
    Translation::SetCatalogueFolder(dir.Path());
    // A damaged file is read as no catalogue by gettext: still English, and no crash.
    EXPECT_EQ(Translation::SetLanguage("fr"), "");
    EXPECT_STREQ(Tr("Settings"), "Settings");
    EXPECT_EQ(TrN("{0} day", "{0} days", 0), "0 days");
}

TEST(TranslationFormatTest, PlaceholdersMayMoveAndOthersStayAsWritten) {
    struct Case {
        const char* pattern;
        const char* filled;
    };
    for (const Case& c : {Case{"{0} complete: +{1}", "Ocean complete: +30"},
                          Case{"+{1} for {0}", "+30 for Ocean"}, Case{"{0}{0}", "OceanOcean"},
                          Case{"{2} {x} {} {0", "{2} {x} {} {0"}, Case{"100% {1}", "100% 30"}}) {
        EXPECT_EQ(Translation::Format(c.pattern, {"Ocean", "30"}), c.filled) << c.pattern;
    }
}

}  // namespace
}  // namespace Lexora
