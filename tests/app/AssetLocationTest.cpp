// SPDX-License-Identifier: GPL-3.0-or-later
// Which assets folder the game reads: --assets, else beside the program, else under the
// install prefix.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AssetLocation.h"
#include "platform/headless/TempDirectory.h"

namespace Lexora {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder of its own, in which MakeAssets lays out candidate folders
// and Locate runs LocateAssets as if the program sat in prefix/bin. The tests then check the path,
// origin, log line or error that comes back. Candidates must be made before Locate is called,
// because each call looks at the disk afresh.
class AssetLocationTest : public ::testing::Test {
protected:
    Platform::Headless::TempDirectory temp_{"lexora-assets-"};
    fs::path Root() const { return temp_.Path(); }
    /// A folder with a catalogue in it (or without, to look like someone else's "assets").
    std::string MakeAssets(const fs::path& dir, bool withCatalogue = true) {
        fs::create_directories(dir);
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before any lookup.
        if (withCatalogue) std::ofstream(dir / "catalogue.json") << "{}";
        return dir.string();
    }
    AssetLocation Locate(const std::string& option = {}) {
        fs::create_directories(Root() / "prefix/bin");
        // The install path is relative to the program's folder: prefix/bin/ followed by
        // ../share/lexora leads to prefix/share/lexora, which the tests expect.
        return LocateAssets(option, (Root() / "prefix/bin/").string(), "../share/lexora");
    }
};

TEST_F(AssetLocationTest, BuildTreeFirstThenInstallPrefix) {
    const std::string installed = MakeAssets(Root() / "prefix/share/lexora");
    AssetLocation found = Locate();
    EXPECT_EQ(found.path, installed);
    EXPECT_EQ(found.LogLine(), "Assets: " + installed + " (under the install prefix)");

    // The installed folder stays in place, so the second lookup shows which place has priority,
    // not just a fallback.
    const std::string beside = MakeAssets(Root() / "prefix/bin/assets");
    found = Locate();
    EXPECT_EQ(found.path, beside);
    EXPECT_EQ(found.origin, "beside the program");
}

TEST_F(AssetLocationTest, AFolderWithoutACatalogueIsNotTheGames) {
    MakeAssets(Root() / "prefix/bin/assets", false);
    const std::string installed = MakeAssets(Root() / "prefix/share/lexora");
    EXPECT_EQ(Locate().path, installed);
}

TEST_F(AssetLocationTest, TheOptionWinsAndIsNeverReplaced) {
    MakeAssets(Root() / "prefix/bin/assets");
    // No catalogue here on purpose: a folder named by the option is accepted without one, unlike
    // the folder beside the program.
    const std::string mine = MakeAssets(Root() / "mine", false);
    const AssetLocation found = Locate(mine);
    EXPECT_EQ(found.path, mine);
    EXPECT_EQ(found.origin, "from --assets");

    // The folder beside the program is still usable, so the error shows that a wrong option does
    // not fall back to it.
    const AssetLocation missing = Locate((Root() / "nowhere").string());
    EXPECT_FALSE(missing.Found());
    EXPECT_NE(missing.error.find("assets folder not found: " + (Root() / "nowhere").string()),
              std::string::npos);
}

TEST_F(AssetLocationTest, NothingFoundNamesBothPlaces) {
    const AssetLocation found = Locate();
    EXPECT_FALSE(found.Found());
    EXPECT_NE(found.error.find((Root() / "prefix/bin/assets").string()), std::string::npos);
    EXPECT_NE(found.error.find((Root() / "prefix/share/lexora").string()), std::string::npos);
    EXPECT_NE(found.error.find("--assets DIR"), std::string::npos);
}

}  // namespace
}  // namespace Lexora
