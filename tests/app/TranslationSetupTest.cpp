// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its interface texts (beside the program in the build tree, else under
// the install prefix).

#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
}  // namespace Lexora
