// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its interface texts (beside the program in the build tree, else under
// the install prefix) and the language the desktop's locale asks for.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/TranslationSetup.h"
#include "platform/headless/TempDirectory.h"

namespace Lexora {
namespace {

namespace fs = std::filesystem;

TEST(TranslationSetupTest, TheBuildTreesCataloguesComeBeforeTheInstalledOnes) {
    Platform::Headless::TempDirectory temp;
    const fs::path root = temp.Path();
    fs::create_directories(root / "prefix/games");
    const std::string program = (root / "prefix/games/").string();
    EXPECT_EQ(LocateTranslations(program, "../share/locale"), "");
    fs::create_directories(root / "prefix/share/locale");
    EXPECT_EQ(LocateTranslations(program, "../share/locale"),
              (root / "prefix/share/locale").string());
    fs::create_directories(root / "prefix/games/locale");
    EXPECT_EQ(LocateTranslations(program, "../share/locale"),
              (root / "prefix/games/locale").string());
}

/// Sets the locale variables for one case and puts them back after it.
class LocaleVariables {
public:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    LocaleVariables() {
        for (std::size_t i = 0; i < 4; ++i)
            if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
    }
    ~LocaleVariables() {
        for (std::size_t i = 0; i < 4; ++i)
            saved_[i] ? setenv(kNames[i], saved_[i]->c_str(), 1) : unsetenv(kNames[i]);
    }
    void Set(const char* language, const char* all, const char* messages, const char* lang) {
        const char* values[] = {language, all, messages, lang};
        for (std::size_t i = 0; i < 4; ++i)
            values[i] ? setenv(kNames[i], values[i], 1) : unsetenv(kNames[i]);
    }

private:
    std::optional<std::string> saved_[4];
};

TEST(TranslationSetupTest, TheFirstLocaleVariableThatNamesALanguageChoosesIt) {
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        const char* code;
    };
    LocaleVariables variables;
    for (const Case& c :
         {Case{nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
          Case{nullptr, "fr_CA.UTF-8", nullptr, "de_DE.UTF-8", "fr"},
          Case{nullptr, nullptr, "es_ES@euro", "de_DE.UTF-8", "es"},
          Case{"fr:de", "de_DE.UTF-8", nullptr, nullptr, "fr"},
          Case{"", "C", "POSIX", "de_AT", "de"}, Case{nullptr, "C.UTF-8", nullptr, nullptr, "en"},
          Case{nullptr, nullptr, nullptr, nullptr, "en"}}) {
        variables.Set(c.language, c.all, c.messages, c.lang);
        EXPECT_EQ(LanguageFromEnvironment(), c.code)
            << (c.language ? c.language : "-") << " " << (c.all ? c.all : "-") << " "
            << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace
}  // namespace Lexora
