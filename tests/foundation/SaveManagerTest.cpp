// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "foundation/SaveManager.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "support/TestEngine.h"

namespace {

using Lexora::Testing::TestEngine;
using Quillfeather::ISaveable;
using Quillfeather::SaveManager;
namespace fs = std::filesystem;
namespace FileSystem = Lexora::Platform::FileSystem;
using ojson = nlohmann::ordered_json;

// A saveable whose section the test sets directly.
class FixedSaveable : public ISaveable {
public:
    // Constructing one registers nothing; a test hands it to Register itself, so it decides both
    // which sections exist and their order.
    FixedSaveable(std::string saveId, ojson section)
        : id_(std::move(saveId)), section_(std::move(section)) {}
    std::string SaveId() const override { return id_; }
    // Returns a copy, so each save sees whatever the constructor or the latest Set left here.
    ojson Save() override { return section_; }
    void Set(ojson section) { section_ = std::move(section); }

private:
    std::string id_;
    ojson section_;
};

// A component saveable that, like the game's, starts as a new player without a section.
class CoinKeeper : public Lexora::Platform::Component, public ISaveable {
public:
    int coins = 0;
    bool newPlayer = false;
    // Same id as the game section used by the other tests, so this component and a FixedSaveable
    // named "save" address the same member of the file.
    std::string SaveId() const override { return "save"; }
    ojson Save() override { return {{"version", 2}, {"coins", coins}}; }
    // LoadSave yields a null pointer when there is no usable file or no section for this id, and
    // only that makes a new player with 500 coins. A section that exists but lacks "coins" gives 0
    // coins and leaves newPlayer false.
    void Restore(SaveManager& manager) {
        if (auto section = manager.LoadSave(this)) {
            coins = section->value("coins", 0);
        } else {
            newPlayer = true;
            coins = 500;
        }
    }
};

class SaveManagerTest : public ::testing::Test {
protected:
    // Must stay declared before manager, whose initializer already uses the engine to build the
    // component.
    TestEngine engine;
    SaveManager* manager = engine->Canvas().CreateChild("SaveManager")->AddComponent<SaveManager>();

    std::string SavePath() const { return engine.dataDir + "/save.json"; }
    // The placeholder keeps a missing file distinguishable from one that exists but is empty.
    std::string FileText() const { return FileSystem::ReadAll(SavePath()).value_or("<missing>"); }
    // A failed ASSERT returns only from this helper; the calling test is marked as failed but
    // carries on.
    void WriteFile(const std::string& text) {
        ASSERT_TRUE(FileSystem::WriteAllAtomic(SavePath(), text));
    }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(engine.dataDir))
            names.push_back(entry.path().filename());
        // Directory iteration has no defined order, so the names are sorted to be comparable with
        // a literal list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SaveManagerTest, FilePathIsTheDataFolderAndIsLoggedOnTheFirstFrame) {
    EXPECT_EQ(manager->SaveFilePath(), SavePath());
    // Checked before any frame has run; after two frames a count of exactly 1 shows the line is
    // not repeated on each frame.
    EXPECT_FALSE(engine->GetLog().Contains("Save file path: "));
    engine.Frames(2);
    EXPECT_EQ(engine->GetLog().Count("Save file path: " + SavePath()), 1u);
}

// The members "version", "levels", "coins" are deliberately not alphabetical, so a writer that
// sorted keys would fail here, as would one that ordered the sections by id.
TEST_F(SaveManagerTest, SectionsAreWrittenOnOneLineInRegistrationOrder) {
    FixedSaveable game("save", {{"version", 2}, {"levels", ojson::array()}, {"coins", 120}});
    FixedSaveable gift("daily_gift_manager_new", {{"timestamp", 1766474100000}});
    manager->Register(&game);
    manager->Register(&gift);
    manager->Save();
    EXPECT_EQ(
        FileText(),
        R"({"save":{"version":2,"levels":[],"coins":120},"daily_gift_manager_new":{"timestamp":1766474100000}})");
}

TEST_F(SaveManagerTest, ValuesAreWrittenInTheirExactFormAndReadBackUnchanged) {
    struct Case {
        const char* what;
        ojson value;
        const char* written;
    };
    // Two inputs need care: the NUL is appended as a single char because a string literal would
    // end at it, and 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through
    // floating point would change its last digit.
    const std::vector<Case> cases = {
        {"quote and backslash", "say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
        {"control characters", std::string("tab\tline\nnul") + '\0' + "\x1f",
         R"("tab\tline\nnul\u0000\u001f")"},
        {"non-ASCII text stays as UTF-8", "caf\xc3\xa9", "\"caf\xc3\xa9\""},
        {"booleans", ojson::array({true, false}), "[true,false]"},
        {"integers", ojson::array({0, -7, 4294967296LL, 9007199254740993LL}),
         "[0,-7,4294967296,9007199254740993]"},
        {"nested lists and maps in key order",
         ojson::array(
             {ojson::array({1, 2}), ojson{{"z", 1}, {"a", ojson::array()}}, ojson::object()}),
         R"([[1,2],{"z":1,"a":[]},{}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case keeps a document read in one case from answering the load of
        // the next.
        TestEngine fresh;
        auto* registry = fresh->Canvas().CreateChild("SaveManager")->AddComponent<SaveManager>();
        FixedSaveable saveable("s", {{"v", c.value}});
        registry->Register(&saveable);
        registry->Save();
        EXPECT_EQ(FileSystem::ReadAll(registry->SaveFilePath()).value_or(""),
                  std::string(R"({"s":{"v":)") + c.written + "}}");
        // This is the registry's first load, so it reads the file that Save has just written.
        const auto section = registry->LoadSave("s");
        ASSERT_NE(section, nullptr);
        // The section read back does not keep key order, so the expected value is converted to
        // plain json too, which sorts its keys: {"z":1,"a":[]} becomes {"a":[],"z":1} before the
        // texts are compared.
        EXPECT_EQ(section->at("v").dump(), nlohmann::json(c.value).dump());
    }
}

TEST_F(SaveManagerTest, WithoutAFileEverySectionIsAbsent) {
    FixedSaveable game("save", ojson::object());
    EXPECT_EQ(manager->LoadSave(&game), nullptr);
    EXPECT_EQ(manager->LoadSave("daily_gift_manager_new"), nullptr);
    // Starts as 5 so that the null check below proves that a failed load resets the caller's
    // document instead of leaving it alone.
    nlohmann::json document = 5;
    EXPECT_FALSE(manager->LoadSave(document));
    EXPECT_TRUE(document.is_null());
}

TEST_F(SaveManagerTest, AnIdMissingFromTheFileIsAbsent) {
    WriteFile(R"({"save":{"coins":3}})");
    // A file that is valid but has no such member is not treated as unusable: the other section
    // can still be read from it afterwards.
    EXPECT_EQ(manager->LoadSave("daily_gift_manager_new"), nullptr);
    EXPECT_EQ(manager->LoadSave("save")->at("coins"), 3);
}

TEST_F(SaveManagerTest, AnyValidJsonWithTheMembersIsAccepted) {
    // Line breaks, extra spaces and an unknown non-object member, none of which Save produced in
    // the tests above, must not stop the section from being found.
    WriteFile("{\n  \"other\": [1, 2],\n  \"save\" : { \"coins\" : 9 }\n}\n");
    EXPECT_EQ(manager->LoadSave("save")->at("coins"), 9);
}

TEST_F(SaveManagerTest, SectionsComeFromTheFileAsFirstReadEvenAfterASave) {
    WriteFile(R"({"save":{"coins":3}})");
    FixedSaveable game("save", {{"coins", 3}});
    manager->Register(&game);
    // This first load fixes what later loads return. The save below puts 40 in the file, yet the
    // last load still gives 3.
    ASSERT_EQ(manager->LoadSave(&game)->at("coins"), 3);
    game.Set({{"coins", 40}});
    manager->Save();
    EXPECT_EQ(FileText(), R"({"save":{"coins":40}})");
    EXPECT_EQ(manager->LoadSave(&game)->at("coins"), 3);
}

TEST_F(SaveManagerTest, DuplicateIdsLogAnErrorAndWriteNothing) {
    WriteFile(R"({"save":{"coins":3}})");
    FixedSaveable first("save", {{"coins", 1}});
    FixedSaveable second("save", {{"coins", 2}});
    manager->Register(&first);
    manager->Register(&second);
    // Neither duplicate wins: the file keeps its 3 rather than becoming 1 or 2, so the clash has
    // to be found before the existing file is replaced.
    manager->Save();
    EXPECT_EQ(FileText(), R"({"save":{"coins":3}})");
    EXPECT_TRUE(
        engine->GetLog().Contains("[SaveManager] Two saveables share the save id \"save\""));
}

TEST_F(SaveManagerTest, SavingLeavesOnlyTheSaveFileInTheFolder) {
    FixedSaveable game("save", {{"coins", 1}});
    manager->Register(&game);
    // Repeated saves cover both creating the file and replacing it; a temporary file left by
    // either would show up in the folder listing.
    for (int i = 0; i < 3; ++i) manager->Save();
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"save.json"}));
}

TEST_F(SaveManagerTest, ADestroyedSaveableIsDroppedInsteadOfCalled) {
    auto* keeper = engine->Canvas().CreateChild("Game")->AddComponent<CoinKeeper>();
    FixedSaveable gift("daily_gift_manager_new", {{"timestamp", 1}});
    manager->Register(keeper);
    manager->Register(&gift);
    // The keeper belongs to its element, so destroying the element takes the component with it
    // while the manager still has it registered. The save after the next frame must skip it and
    // still write the gift section.
    keeper->GetElement()->Destroy();
    engine.Frames(1);
    manager->Save();
    EXPECT_EQ(FileText(), R"({"daily_gift_manager_new":{"timestamp":1}})");
}

// ---- a save file the reader cannot use ----

constexpr std::int64_t kDec23At0715Utc = 1766474100000;  // 2025-12-23T07:15:00Z

TEST_F(SaveManagerTest, AnUnusableFileIsMovedAsideAndTheGameStartsAsANewPlayer) {
    struct Case {
        const char* what;
        std::string contents;
    };
    // The binary case passes its length of 4 because the text begins with a NUL and would
    // otherwise be taken as empty. The last case is valid JSON, but a list cannot hold sections by
    // id.
    const std::vector<Case> cases = {
        {"garbage", "this is not json"},
        {"empty file", ""},
        {"truncated document", R"({"save":{"version":2,"coins":12)"},
        {"binary bytes", std::string("\x00\xff\xfe{", 4)},
        {"not an object", "[1,2,3]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine fresh;
        // The name of the moved file carries the UTC time to the second, so a fixed clock makes it
        // predictable: 1766474100000 ms gives 20251223T071500Z.
        fresh->Clock().SetFixed(kDec23At0715Utc);
        auto* registry = fresh->Canvas().CreateChild("SaveManager")->AddComponent<SaveManager>();
        auto* game = fresh->Canvas().CreateChild("Game")->AddComponent<CoinKeeper>();
        registry->Register(game);
        const std::string path = fresh.dataDir + "/save.json";
        const std::string aside = fresh.dataDir + "/save.corrupt-20251223T071500Z.json";
        // Written before the first load, because it is the load, not the registration, that reads
        // the file and moves it aside.
        ASSERT_TRUE(FileSystem::WriteAllAtomic(path, c.contents));

        game->Restore(*registry);

        EXPECT_TRUE(game->newPlayer);
        EXPECT_FALSE(FileSystem::Exists(path));
        // The bytes must be moved unchanged, so that whatever the player had can still be examined
        // or recovered.
        EXPECT_EQ(FileSystem::ReadAll(aside), c.contents);
        EXPECT_TRUE(fresh->GetLog().Contains("it was moved to " + aside +
                                             " and the game starts from a new save"));
        // With the file gone, a second load finds nothing instead of failing again.
        EXPECT_EQ(registry->LoadSave("save"), nullptr);

        // The new player's 500 coins go to a new save.json, and the file moved aside must survive
        // that save.
        registry->Save();
        EXPECT_EQ(FileSystem::ReadAll(path), R"({"save":{"version":2,"coins":500}})");
        EXPECT_EQ(FileSystem::ReadAll(aside), c.contents);
    }
}

TEST_F(SaveManagerTest, QuarantinesWithinOneSecondKeepEveryFile) {
    // The clock stands still, so both files get the same time stamp and the second needs a suffix
    // to avoid replacing the first.
    engine->Clock().SetFixed(kDec23At0715Utc);
    WriteFile("first");
    EXPECT_EQ(manager->LoadSave("save"), nullptr);
    WriteFile("second");
    // The first quarantine left no document in memory, so this load reads the new file and moves
    // it aside as well.
    EXPECT_EQ(manager->LoadSave("save"), nullptr);
    // The name with "-2" comes first because '-' sorts before '.' in ASCII.
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"save.corrupt-20251223T071500Z-2.json",
                                                       "save.corrupt-20251223T071500Z.json"}));
    EXPECT_EQ(FileSystem::ReadAll(engine.dataDir + "/save.corrupt-20251223T071500Z.json"), "first");
    EXPECT_EQ(FileSystem::ReadAll(engine.dataDir + "/save.corrupt-20251223T071500Z-2.json"),
              "second");
}

TEST_F(SaveManagerTest, AQuarantineAskedForByASaveableForgetsTheDocumentRead) {
    engine->Clock().SetFixed(kDec23At0715Utc);
    WriteFile(R"({"save":{"levels":"not a list"}})");
    // The text parses and has the section, so the manager accepts it; only the saveable can tell
    // that "levels" has the wrong type.
    ASSERT_NE(manager->LoadSave("save"), nullptr);
    manager->QuarantineSaveFile("the game section has no level list");
    // Without forgetting the document, this load would still return the rejected section, since
    // loads are answered from the first read.
    EXPECT_EQ(manager->LoadSave("save"), nullptr);
    EXPECT_TRUE(engine->GetLog().Contains("(the game section has no level list)"));
    EXPECT_EQ(FileSystem::ReadAll(engine.dataDir + "/save.corrupt-20251223T071500Z.json"),
              R"({"save":{"levels":"not a list"}})");
}

}  // namespace
