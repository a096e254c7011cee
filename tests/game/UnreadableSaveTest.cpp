// SPDX-License-Identifier: GPL-3.0-or-later
// A save file that is there but cannot be read (no permission, or a folder in its place) is
// moved aside like a damaged one, never overwritten by the new player's first save.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/GameScene.h"
#include "platform/FileSystem.h"
#include "support/Unprivileged.h"

namespace Lexora {
namespace {

using Testing::GameScene;
namespace fs = std::filesystem;
namespace FileSystem = Platform::FileSystem;

const std::string kSave =
    R"({"save":{"version":2,"levels":[],"coins":77,"last_completed_level_number":3}})";

std::vector<std::string> Aside(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("save.corrupt-", 0) == 0)
            paths.push_back(entry.path().string());
    return paths;
}

// The checks run in a child process, so a failure is told on stderr and by the exit code.
bool Check(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "failed: %s\n", what);
    return ok;
}

// Starts a game on a save.json made by `prepare`; true when the player starts afresh, the
// old file sits aside untouched with the reason logged, and a save then writes a new file.
template <typename Prepare>
bool StartsAfreshKeepingTheOldFile(Prepare prepare, const std::string& reason) {
    GameScene scene;
    const std::string path = scene.engine->dataDir + "/save.json";
    prepare(path);
    auto& game = scene.Start();
    bool ok = Check(game.Coins() == 500, "a new player's coins");
    ok &= Check(game.LastCompletedLevelNumber() == 0, "a new player's marker");
    const auto aside = Aside(scene.engine->dataDir);
    ok &= Check(aside.size() == 1, "one file moved aside");
    ok &= Check(scene.LogHas(reason), reason.c_str());
    ok &= Check(scene.LogHas("it was moved to "), "the new place is logged");
    game.GiveCoins(1);
    ok &= Check(scene.SavedGame()["coins"] == 501, "a new save is written");
    if (aside.size() == 1) {
        ::chmod(aside[0].c_str(), 0600);
        const auto kept = FileSystem::KindOf(aside[0]) == FileSystem::Kind::Directory
                              ? std::optional<std::string>(kSave)
                              : FileSystem::ReadAll(aside[0]);
        ok &= Check(kept == kSave, "the old save is kept as it was");
    }
    return ok;
}

TEST(UnreadableSave, AFileWithoutReadPermissionIsMovedAside) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto withoutPermission = [](const std::string& path) {
        FileSystem::WriteAllAtomic(path, kSave);
        ::chmod(path.c_str(), 0);
    };
    EXPECT_EXIT(
        {
            Testing::DropRootPrivileges();
            std::_Exit(StartsAfreshKeepingTheOldFile(withoutPermission, "Permission denied") ? 0
                                                                                             : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(UnreadableSave, AFolderInPlaceOfTheFileIsMovedAside) {
    const auto folder = [](const std::string& path) {
        fs::create_directory(path);
        FileSystem::WriteAllAtomic(path + "/inside.txt", "kept");
    };
    EXPECT_TRUE(StartsAfreshKeepingTheOldFile(folder, "it is a directory, not a file"));
}

}  // namespace
}  // namespace Lexora
