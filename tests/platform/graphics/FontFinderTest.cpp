// SPDX-License-Identifier: GPL-3.0-or-later
// Where the fonts come from: a folder of copies first, the system's after, and a message
// that says what to install when there are none.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/TempDirectory.h"
#include "platform/sdl/FontFinder.h"

namespace Lexora::Platform::Sdl {
namespace {

TEST(FontFinder, TakesTheFirstFolderThatHasTheFont) {
    Headless::TempDirectory temp("lexora-fonts-");
    const std::string first = temp.Path() + "/first", second = temp.Path() + "/second";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    std::ofstream(second + "/Face.ttf") << "x";
    std::ofstream(second + "/Other.ttf") << "x";
    std::ofstream(first + "/Other.ttf") << "x";
    const FontFinder finder({first, second}, false);
    EXPECT_EQ(finder.PathOf("Face"), second + "/Face.ttf");
    EXPECT_EQ(finder.PathOf("Other"), first + "/Other.ttf");
    EXPECT_EQ(finder.PathOf("Missing"), "");
    EXPECT_EQ(finder.Places(), first + " or " + second);
}

TEST(FontFinder, MissingFontsAreNamedWithWhereTheyWereLookedForAndThePackage) {
    const FontFinder nowhere({"/no/such/fonts"}, false);
    EXPECT_EQ(MissingFontsError(nowhere, {"DejaVuSans-Bold", "DejaVuSans"}),
              "the font DejaVuSans-Bold.ttf is not in /no/such/fonts: install the DejaVu fonts "
              "(on Debian and Ubuntu: fonts-dejavu-core)");
    EXPECT_EQ(FontFinder({}, true).Places(), "fontconfig's DejaVu Sans");
}

// The machine's own DejaVu (scripts/setup.sh installs fonts-dejavu-core), found through
// fontconfig alone: an installed game carries no copies.
TEST(FontFinder, FontconfigFindsTheSystemsDejaVu) {
    const FontFinder system({}, true);
    const std::string bold = system.PathOf("DejaVuSans-Bold");
    ASSERT_NE(bold, "") << "fonts-dejavu-core is not installed: run scripts/setup.sh";
    EXPECT_TRUE(std::filesystem::is_regular_file(bold)) << bold;
    EXPECT_EQ(MissingFontsError(system, {"DejaVuSans-Bold", "DejaVuSans"}), "");
    EXPECT_EQ(FontFinder({}, true, "No Such Family Anywhere").PathOf("DejaVuSans"), "");
}

}  // namespace
}  // namespace Lexora::Platform::Sdl
