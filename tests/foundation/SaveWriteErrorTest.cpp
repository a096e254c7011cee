// SPDX-License-Identifier: GPL-3.0-or-later
// A save that cannot be written says why and where, once for as long as the fault lasts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "foundation/SaveManager.h"
#include "platform/DataDirectory.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "support/TestEngine.h"
#include "support/Unprivileged.h"

namespace {

using Lexora::Testing::TestEngine;
using Quillfeather::ISaveable;
using Quillfeather::SaveManager;
namespace fs = std::filesystem;
namespace FileSystem = Lexora::Platform::FileSystem;

class Counter : public ISaveable {
public:
    // Raised before each save, so the number in the file tells which save was the last to succeed.
    int n = 0;
    std::string SaveId() const override { return "save"; }
    nlohmann::ordered_json Save() override { return {{"n", n}}; }
};

// The members depend on their order: the engine builds the manager, and the constructor body
// registers the counter once all three exist.
struct Registry {
    TestEngine engine;
    SaveManager* manager = engine->Canvas().CreateChild("SaveManager")->AddComponent<SaveManager>();
    Counter counter;
    Registry() { manager->Register(&counter); }
    std::string Path() const { return engine.dataDir + "/save.json"; }
    std::size_t Logged(const std::string& text) { return engine->GetLog().Count(text); }
    // The counter moves on even when the save fails, so failed attempts leave gaps in the numbers
    // that reach the file.
    void SaveTimes(int times) {
        for (int i = 0; i < times; ++i) {
            ++counter.n;
            manager->Save();
        }
    }
};

TEST(SaveWriteError, AFolderWhereTheFileShouldBeIsToldOnceUntilASaveSucceeds) {
    Registry registry;
    const std::string line = "[SaveManager] Could not write the save file " + registry.Path() +
                             ": it is a directory, not a file";
    // A directory at the file's own path makes each save fail, whatever the user's permissions
    // are.
    fs::create_directory(registry.Path());
    registry.SaveTimes(3);
    EXPECT_EQ(registry.Logged(line), 1u);
    // The shorter text also catches a second message with a different wording or reason.
    EXPECT_EQ(registry.Logged("Could not write"), 1u);

    fs::remove(registry.Path());
    registry.SaveTimes(1);
    // Three failed saves took n to 3, so the one that succeeds writes 4.
    EXPECT_EQ(FileSystem::ReadAll(registry.Path()), R"({"save":{"n":4}})");

    fs::remove(registry.Path());
    fs::create_directory(registry.Path());
    // The success in between ended the first fault, so the same fault is reported again: two lines
    // in total after five failed saves.
    registry.SaveTimes(2);
    EXPECT_EQ(registry.Logged(line), 2u);
}

// The folder's hold is checked before each save: once another game may be writing there,
// this one stops saving (and says so once) rather than overwrite that game's progress.
TEST(SaveWriteError, NoSaveOnceTheFolderIsNoLongerHeld) {
    Registry registry;
    registry.SaveTimes(1);
    bool held = false;
    // The guard captures held by reference, so the test can give the hold back later without
    // installing a new guard. It supplies the reason only when it refuses.
    registry.engine->Data().SetWriteGuard([&held](std::string* why) {
        if (!held) *why = "the hold was lost";
        return held;
    });
    registry.SaveTimes(3);
    EXPECT_EQ(FileSystem::ReadAll(registry.Path()), R"({"save":{"n":1}})");
    EXPECT_EQ(registry.Logged("[SaveManager] Could not write the save file " + registry.Path() +
                              ": the hold was lost"),
              1u);
    held = true;
    registry.SaveTimes(1);
    // One save, then three refused ones, brought n to 4; this save writes 5, which shows that a
    // refusal does not stop later saves for good.
    EXPECT_EQ(FileSystem::ReadAll(registry.Path()), R"({"save":{"n":5}})");
}

// Used instead of EXPECT because these checks run in a child process, whose test failures would
// not reach the parent; the result travels as an exit code and the text through stderr.
bool Check(bool ok, const std::string& what) {
    if (!ok) std::fprintf(stderr, "failed: %s\n", what.c_str());
    return ok;
}

bool AReadOnlyFolderIsToldWithTheSystemsReason() {
    Registry registry;
    registry.SaveTimes(1);
    ::chmod(registry.engine.dataDir.c_str(), 0500);
    // The folder now lacks write permission, so creating the temporary file fails before save.json
    // is touched.
    registry.SaveTimes(3);
    const std::string line = "[SaveManager] Could not write the save file " + registry.Path() +
                             ": a temporary file cannot be created in " + registry.engine.dataDir +
                             ": Permission denied";
    bool ok = Check(registry.Logged(line) == 1, "logged once: " + line);
    // Combining with &= still runs each check, so one run prints all the failures.
    ok &= Check(registry.Logged("Could not write") == 1, "nothing else logged");
    ok &= Check(FileSystem::ReadAll(registry.Path()) == R"({"save":{"n":1}})",
                "the last good save is intact");
    ::chmod(registry.engine.dataDir.c_str(), 0700);
    return ok;
}

TEST(SaveWriteError, AReadOnlyFolderIsToldWithTheSystemsReason) {
    // This style runs the test binary anew for the child instead of continuing from a bare fork,
    // which matters if the process already has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Dropping privileges cannot be undone, so it happens in a child. It is needed because root is
    // not held back by the folder's permission bits.
    EXPECT_EXIT(
        {
            Lexora::Testing::DropRootPrivileges();
            std::_Exit(AReadOnlyFolderIsToldWithTheSystemsReason() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
