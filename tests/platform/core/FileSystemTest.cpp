// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and atomic writes on what a damaged or shared folder may hold.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/FileSystem.h"
#include "support/FifoWatch.h"
#include "support/TestEngine.h"

namespace {

namespace FileSystem = Lexora::Platform::FileSystem;
namespace fs = std::filesystem;

struct Folder {
    std::string path = Lexora::Testing::MakeTempDir("fs");
    ~Folder() { fs::remove_all(path); }
};

TEST(FileSystem, APipeInPlaceOfAFileIsRefusedAtOnce) {
    Folder folder;
    const std::string path = folder.path + "/settings.json";
    Lexora::Testing::FifoWatch fifo(path);
    ASSERT_TRUE(fifo.Made());
    std::string error;
    EXPECT_FALSE(FileSystem::ReadAll(path, &error).has_value());
    EXPECT_TRUE(fifo.Stop()) << "the read waited for a writer";
    EXPECT_EQ(error, "it is not a regular file");
}

// Two writers on one target (two games on one folder, or a game and a tool) each leave a
// whole file: a reader never sees a mixture or a cut-off copy.
TEST(FileSystem, ConcurrentReplacementsNeverTearTheFile) {
    Folder folder;
    const std::string path = folder.path + "/save.json";
    const std::string a(256 * 1024, 'a'), b(256 * 1024, 'b');
    ASSERT_TRUE(FileSystem::WriteAllAtomic(path, a));
    std::atomic<bool> stop{false};
    std::atomic<int> failedWrites{0};
    const auto writer = [&](const std::string& text) {
        for (int i = 0; i < 150 && !stop; ++i)
            if (!FileSystem::WriteAllAtomic(path, text)) ++failedWrites;
    };
    std::thread first(writer, a), second(writer, b);
    int torn = 0, reads = 0;
    for (; reads < 3000 && torn == 0; ++reads) {
        const auto text = FileSystem::ReadAll(path);
        if (!text || (*text != a && *text != b)) ++torn;
    }
    stop = true;
    first.join();
    second.join();
    EXPECT_EQ(torn, 0) << "after " << reads << " reads";
    EXPECT_EQ(failedWrites, 0);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"save.json"}) << "no temporary file is left";
}

}  // namespace
