// SPDX-License-Identifier: GPL-3.0-or-later
// A preferences file that cannot be used is kept aside instead of being overwritten by the
// next change, and its warning reaches standard error once the app has turned that on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/DataDirectory.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/Preferences.h"
#include "support/TestEngine.h"
#include "support/Unprivileged.h"

namespace {

using Lexora::Platform::Engine;
using Lexora::Platform::Preferences;
using Lexora::Testing::TestEngine;
namespace fs = std::filesystem;
namespace FileSystem = Lexora::Platform::FileSystem;

// Collects the full paths of files whose name starts with the prefix; rfind with position 0 can
// match only at the start. Directory order is unspecified, so callers should not rely on it.
std::vector<std::string> Aside(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("prefs.corrupt-", 0) == 0)
            paths.push_back(entry.path().string());
    return paths;
}

// Reports on standard error and returns the result instead of using a test assertion, because the
// caller also runs in a child process that can only answer with its exit code.
bool Check(bool ok, const std::string& what) {
    if (!ok) std::fprintf(stderr, "failed: %s\n", what.c_str());
    return ok;
}

// Prepares prefs.json in a fresh folder, starts an engine on it and checks that the
// defaults are used, the file is aside as it was, the reason is logged and a change writes
// a new file.
bool KeptAside(const std::function<void(const std::string&)>& prepare, const std::string& reason,
               const std::optional<std::string>& keptText) {
    TestEngine setup;
    const std::string path = setup.dataDir + "/" + Preferences::kFileName;
    prepare(path);
    // A second engine on the same folder meets the prepared file as a fresh start would.
    Engine engine({.dataDir = setup.dataDir});
    // The fallback 5 differs from any value the prepared files store, so reading 5 proves that
    // nothing was taken from them. This read also comes before the log checks because the warning
    // is expected by the first access.
    bool ok = Check(engine.Prefs().GetInt("sound_enabled", 5) == 5, "defaults are used");
    ok &= Check(engine.GetLog().Contains("Preferences file could not be read (" + reason),
                "the reason \"" + reason + "\" is logged");
    const auto aside = Aside(setup.dataDir);
    ok &= Check(aside.size() == 1, "one file moved aside");
    ok &= Check(engine.GetLog().Contains("it was moved to "), "the new place is logged");
    // The new file must hold just this key: nothing of the refused file may leak into it.
    engine.Prefs().SetInt("sound_enabled", 0);
    ok &= Check(FileSystem::ReadAll(path) == R"({"sound_enabled":0})", "a new file is written");
    // Guards the index when the count was wrong, and skips the comparison for a directory, which
    // has no text. The mode is restored first because a file moved aside without read permission
    // could not be read back.
    if (aside.size() == 1 && keptText) {
        ::chmod(aside[0].c_str(), 0600);
        ok &= Check(FileSystem::ReadAll(aside[0]) == keptText, "the old file is kept as it was");
    }
    return ok;
}

TEST(PreferencesFile, AFileThatCannotBeUsedIsKeptAside) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The last two texts are valid JSON and are refused for other reasons: one is an array at the
    // top level, the other nests too deeply.
    const Case cases[] = {
        {"{not json", "the text is not valid JSON"},
        {R"({"sound_enabled":1)", "the text is not valid JSON"},
        {"[1]", "the text is not a JSON object"},
        {R"({"a":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
         "the document nests deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        EXPECT_TRUE(
            KeptAside([&](const std::string& path) { FileSystem::WriteAllAtomic(path, text); },
                      c.reason, text));
    }
    EXPECT_TRUE(KeptAside([](const std::string& path) { fs::create_directory(path); },
                          "it is a directory, not a file", std::nullopt));
}

TEST(PreferencesFile, AFileWithoutReadPermissionIsKeptAside) {
    // This style starts the test program anew for the child instead of continuing from a plain
    // fork, which matters when the process has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Mode 0 shuts out an ordinary owner, but root could still read the file, hence the dropped
    // privileges below.
    const auto withoutPermission = [](const std::string& path) {
        FileSystem::WriteAllAtomic(path, R"({"sound_enabled":1})");
        ::chmod(path.c_str(), 0);
    };
    // Privileges are given up in a child process, so the other tests keep theirs. The result comes
    // back as exit code 0 or 1.
    EXPECT_EXIT(
        {
            Lexora::Testing::DropRootPrivileges();
            std::_Exit(KeptAside(withoutPermission, "Permission denied", R"({"sound_enabled":1})")
                           ? 0
                           : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(PreferencesFile, TheWarningReachesStandardErrorOnceTheAppEchoesTheLog) {
    TestEngine setup;
    ASSERT_TRUE(setup->Data().Write(Preferences::kFileName, "{not json"));
    // The apps build the engine first and turn the echo on right after.
    Engine engine({.dataDir = setup.dataDir});
    engine.GetLog().EchoToStderr(true);
    ::testing::internal::CaptureStderr();
    // The first access to the preferences brings out the warning. It must come after both the echo
    // and the capture are on, or the text would be missed.
    engine.Prefs().GetInt("music_enabled");
    const std::string echoed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(echoed.find("warning: Preferences file could not be read"), std::string::npos)
        << echoed;
}

}  // namespace
