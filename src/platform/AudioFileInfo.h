// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the format and length of an audio file from its headers, without decoding: the
// "fmt " and "data" chunks of a RIFF WAVE file, the identification header and the last page
// of an Ogg Vorbis stream. Both audio devices use it, so a clip has the same length whether
// or not a sound card is open. From a file, only those parts are read: the chunk headers of
// a WAVE file, the first page and the tail of an Ogg file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lexora::Platform {

struct AudioFileInfo {
    int sampleRate = 0;
    int channels = 0;
    std::uint64_t frames = 0;  // samples per channel
    double Length() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0; }
};

/// A PCM or IEEE-float WAVE file; nullopt when the bytes are not one.
std::optional<AudioFileInfo> ReadWavInfo(std::string_view bytes);
/// An Ogg Vorbis file; nullopt when the bytes are not one.
std::optional<AudioFileInfo> ReadOggVorbisInfo(std::string_view bytes);
/// Picks the reader by the file's first bytes.
std::optional<AudioFileInfo> ReadAudioFileInfo(std::string_view bytes);
/// The same for a file on disk, read only where the headers are; nullopt when it cannot be
/// read or is neither kind of file.
std::optional<AudioFileInfo> ReadAudioFileInfoFromFile(const std::string& path);

}  // namespace Lexora::Platform
