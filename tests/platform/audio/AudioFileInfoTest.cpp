// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/AudioFileInfo.h"
#include "platform/FileSystem.h"
#include "platform/audio/WavFixture.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using Lexora::Testing::WavBytes;

namespace {

TEST(AudioFileInfo, ShippedClipsReportTheirLengthsFromTheHeaders) {
    struct Case {
        const char* file;
        int rate;
        std::uint64_t frames;
    };
    // Frame counts as soxi reports them for the committed files.
    for (const Case& c :
         {Case{"sounds/success2.wav", 44100, 63945}, Case{"sounds/button.wav", 44100, 3969},
          Case{"music/meadow.ogg", 44100, 1969800}, Case{"music/harbour.ogg", 44100, 2205000}}) {
        SCOPED_TRACE(c.file);
        const auto bytes = FileSystem::ReadAll(std::string(LEXORA_ASSETS_DIR) + "/" + c.file);
        ASSERT_TRUE(bytes);
        // From the bytes, and from the file reading only its headers (the music tracks are
        // longer than the tail searched for the last page).
        for (const auto& info :
             {ReadAudioFileInfo(*bytes),
              ReadAudioFileInfoFromFile(std::string(LEXORA_ASSETS_DIR) + "/" + c.file)}) {
            ASSERT_TRUE(info);
            EXPECT_EQ(info->sampleRate, c.rate);
            EXPECT_EQ(info->channels, 1);
            EXPECT_EQ(info->frames, c.frames);
        }
    }
    EXPECT_FALSE(ReadAudioFileInfoFromFile(std::string(LEXORA_ASSETS_DIR) + "/sounds/none.wav"));
}

TEST(AudioFileInfo, WaveChunksAreWalkedWhateverComesBeforeTheData) {
    // An odd-sized chunk is padded to an even size; a reader that forgets the pad byte
    // loses the "data" chunk.
    const auto padded = ReadWavInfo(WavBytes(800, 8000, 2, {{"LIST", "abc"}, {"fact", "1234"}}));
    ASSERT_TRUE(padded);
    EXPECT_EQ(padded->channels, 2);
    EXPECT_EQ(padded->frames, 800u);
    EXPECT_DOUBLE_EQ(padded->Length(), 0.1);

    // A writer that stopped early leaves a data size larger than the file.
    std::string truncated = WavBytes(1000);
    truncated.resize(truncated.size() - 1000);
    const auto cut = ReadWavInfo(truncated);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->frames, 500u);

    // The same from files, whose chunks are read by seeking.
    const std::string dir = Lexora::Testing::MakeTempDir("wav-info");
    const std::string path = dir + "/clip.wav";
    for (const auto& [bytes, frames] :
         {std::pair{WavBytes(800, 8000, 2, {{"LIST", "abc"}, {"fact", "1234"}}), 800u},
          std::pair{truncated, 500u}}) {
        ASSERT_TRUE(FileSystem::WriteAllAtomic(path, bytes));
        const auto info = ReadAudioFileInfoFromFile(path);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->frames, frames);
    }
    std::filesystem::remove_all(dir);
}

TEST(AudioFileInfo, BytesThatAreNoAudioFileGiveNothing) {
    std::string noData = WavBytes(10);
    noData.resize(noData.find("data"));
    std::string compressed = WavBytes(10);
    compressed[20] = 0x55;  // MP3 in a RIFF wrapper
    const std::string cases[] = {"",
                                 "RIFF",
                                 "hello world, not audio",
                                 noData,
                                 compressed,
                                 "OggS" + std::string(40, '\0'),
                                 std::string("OggS\0\0", 6)};
    for (const auto& bytes : cases)
        EXPECT_FALSE(ReadAudioFileInfo(bytes)) << bytes.size() << " bytes";
}

}  // namespace
