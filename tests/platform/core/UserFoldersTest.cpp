// SPDX-License-Identifier: GPL-3.0-or-later
// Where the per-user files go: the base-directory variables and HOME, and the one-time move
// out of the single folder earlier versions used.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "platform/FileSystem.h"
#include "platform/UserFolders.h"
#include "support/TestEngine.h"

namespace {

using namespace Lexora::Platform;
namespace fs = std::filesystem;

UserFolderChoice Choose(const std::map<std::string, std::string>& vars) {
    return ChooseUserFolders([&vars](const char* name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    });
}

TEST(UserFolders, FollowTheBaseDirectoryVariablesAndFallBackToHome) {
    struct Case {
        std::map<std::string, std::string> vars;
        UserFolders expected;
        std::string legacy;
    } cases[] = {
        {{{"HOME", "/home/p"}},
         {"/home/p/.local/share/lexora", "/home/p/.config/lexora", "/home/p/.local/state/lexora"},
         "/home/p/.local/share/Lexora/lexora"},
        {{{"HOME", "/home/p/"},
          {"XDG_DATA_HOME", "/d"},
          {"XDG_CONFIG_HOME", "/c/"},
          {"XDG_STATE_HOME", "/s"}},
         {"/d/lexora", "/c/lexora", "/s/lexora"},
         "/d/Lexora/lexora"},
        // Relative (and empty) values are ignored, as the rules say.
        {{{"HOME", "/home/p"},
          {"XDG_DATA_HOME", "data"},
          {"XDG_CONFIG_HOME", ""},
          {"XDG_STATE_HOME", "./s"}},
         {"/home/p/.local/share/lexora", "/home/p/.config/lexora", "/home/p/.local/state/lexora"},
         "/home/p/.local/share/Lexora/lexora"},
        // HOME is not needed when every variable is set.
        {{{"HOME", ""},
          {"XDG_DATA_HOME", "/d"},
          {"XDG_CONFIG_HOME", "/c"},
          {"XDG_STATE_HOME", "/s"}},
         {"/d/lexora", "/c/lexora", "/s/lexora"},
         "/d/Lexora/lexora"},
    };
    for (const Case& c : cases) {
        const UserFolderChoice choice = Choose(c.vars);
        EXPECT_EQ(choice.error, "");
        EXPECT_EQ(choice.folders.data, c.expected.data);
        EXPECT_EQ(choice.folders.config, c.expected.config);
        EXPECT_EQ(choice.folders.state, c.expected.state);
        EXPECT_EQ(choice.legacy, c.legacy);
    }
    const auto relative = Choose({{"HOME", "/h"}, {"XDG_STATE_HOME", "rel"}});
    ASSERT_EQ(relative.notes.size(), 1u);
    EXPECT_EQ(relative.notes[0],
              "XDG_STATE_HOME (rel) is not an absolute path; it is ignored, as the XDG "
              "base-directory rules say");
}

// Without a usable HOME the game must not invent a folder (it used to write under /.local at
// the root of the file system): it says which folder it lacks and why.
TEST(UserFolders, AnEmptyOrRelativeHomeIsRefusedNamingTheFolder) {
    EXPECT_EQ(Choose({{"HOME", ""}}).error,
              "no folder for the save: XDG_DATA_HOME is not set and HOME is empty "
              "(start with --data-dir DIR)");
    EXPECT_EQ(Choose({{"HOME", "home"}, {"XDG_DATA_HOME", "/d"}}).error,
              "no folder for the preferences: XDG_CONFIG_HOME is not set and HOME (home) is not "
              "an absolute path (start with --data-dir DIR)");
    EXPECT_EQ(Choose({{"HOME", ""}, {"XDG_DATA_HOME", "d"}}).error,
              "no folder for the save: XDG_DATA_HOME is not an absolute path and HOME is empty "
              "(start with --data-dir DIR)");
    EXPECT_EQ(Choose({{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}}).error,
              "no folder for the analytics log: XDG_STATE_HOME is not set and HOME is not set "
              "(start with --data-dir DIR)");
}

struct Home {
    std::string path = Lexora::Testing::MakeTempDir("home");
    ~Home() {
        ::chmod(path.c_str(), 0700);
        fs::remove_all(path);
    }
};

TEST(UserFolders, FoldersAreCreatedOrTheFailureIsNamed) {
    Home home;
    const UserFolders folders{home.path + "/d/lexora", home.path + "/c/lexora",
                              home.path + "/s/lexora"};
    std::string error;
    ASSERT_TRUE(CreateUserFolders(folders, &error)) << error;
    EXPECT_EQ(fs::status(folders.config).permissions() & fs::perms::all, fs::perms::owner_all);
    ASSERT_TRUE(FileSystem::WriteAllAtomic(home.path + "/s2", ""));
    const UserFolders blocked{folders.data, folders.config, home.path + "/s2/lexora"};
    EXPECT_FALSE(CreateUserFolders(blocked, &error));
    EXPECT_EQ(error, "cannot create the folder for the analytics log " + home.path +
                         "/s2/lexora: Not a directory");
}

// The earlier single folder is emptied into the new ones once: the save stays the save,
// nothing is overwritten or lost, and a note says where everything went.
TEST(UserFolders, TheOldFolderIsMovedOnceWithoutLosingAnything) {
    Home home;
    const std::string legacy = home.path + "/.local/share/Lexora/lexora";
    fs::create_directories(legacy);
    const std::map<std::string, std::string> files = {{"save.json", "S"},
                                                      {"save.corrupt-2026.json", "C"},
                                                      {"prefs.json", "P"},
                                                      {"settings.json", "O"},
                                                      {"analytics.jsonl", "A"},
                                                      {"analytics.1.jsonl", "B"},
                                                      {"prefs.corrupt-2026.json", "Q"},
                                                      {"lexora.lock", "1"}};
    for (const auto& [name, text] : files)
        ASSERT_TRUE(FileSystem::WriteAllAtomic(legacy + "/" + name, text));
    const UserFolders to{home.path + "/d", home.path + "/c", home.path + "/s"};
    std::string error;
    ASSERT_TRUE(CreateUserFolders(to, &error));
    // A file already in the new place wins; the old copy stays where it was.
    ASSERT_TRUE(FileSystem::WriteAllAtomic(to.config + "/settings.json", "NEW"));

    const LegacyMove move = MoveLegacyFolder(legacy, to);
    EXPECT_EQ(move.error, "");
    EXPECT_EQ(FileSystem::ReadAll(to.data + "/save.json"), "S");
    EXPECT_EQ(FileSystem::ReadAll(to.data + "/save.corrupt-2026.json"), "C");
    EXPECT_EQ(FileSystem::ReadAll(to.config + "/prefs.json"), "P");
    EXPECT_EQ(FileSystem::ReadAll(to.config + "/prefs.corrupt-2026.json"), "Q");
    EXPECT_EQ(FileSystem::ReadAll(to.config + "/settings.json"), "NEW");
    EXPECT_EQ(FileSystem::ReadAll(legacy + "/settings.json"), "O");
    EXPECT_EQ(FileSystem::ReadAll(to.state + "/analytics.jsonl"), "A");
    EXPECT_EQ(FileSystem::ReadAll(to.state + "/analytics.1.jsonl"), "B");
    EXPECT_FALSE(fs::exists(to.data + "/lexora.lock"));
    EXPECT_EQ(move.moved.size(), 6u);
    ASSERT_EQ(move.kept.size(), 1u);
    EXPECT_EQ(move.kept[0], legacy + "/settings.json");
    const auto note = FileSystem::ReadAll(legacy + "/" + LegacyMove::kNoteFile);
    ASSERT_TRUE(note.has_value());
    EXPECT_NE(note->find(to.data), std::string::npos);

    // Once: a later start leaves the old folder alone, even with a save put back in it.
    ASSERT_TRUE(FileSystem::WriteAllAtomic(legacy + "/save.json", "OLD"));
    const LegacyMove again = MoveLegacyFolder(legacy, to);
    EXPECT_TRUE(again.moved.empty());
    EXPECT_EQ(FileSystem::ReadAll(to.data + "/save.json"), "S");
    // No old folder: nothing to do.
    EXPECT_TRUE(MoveLegacyFolder(home.path + "/none", to).moved.empty());
}

}  // namespace
