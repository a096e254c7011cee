// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tiny WAVE files of silence for audio tests: a clip's length is all the silent device
// looks at, so a fixture folder can hold clips of exactly the lengths a test needs.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Lexora::Testing {

struct WavChunk {
    std::string id;
    std::string body;
};

inline void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

/// A RIFF WAVE file of 16-bit PCM silence, with optional extra chunks before "data".
inline std::string WavBytes(std::uint32_t frames, std::uint32_t rate = 8000,
                            std::uint16_t channels = 1, const std::vector<WavChunk>& extra = {}) {
    std::string fmt;
    PutLe(fmt, 1, 2);  // PCM
    PutLe(fmt, channels, 2);
    PutLe(fmt, rate, 4);
    PutLe(fmt, rate * channels * 2u, 4);
    PutLe(fmt, channels * 2u, 2);
    PutLe(fmt, 16, 2);
    std::vector<WavChunk> chunks{{"fmt ", fmt}};
    chunks.insert(chunks.end(), extra.begin(), extra.end());
    chunks.push_back({"data", std::string(frames * channels * 2u, '\0')});
    std::string body = "WAVE";
    for (const auto& c : chunks) {
        body += c.id;
        PutLe(body, static_cast<std::uint32_t>(c.body.size()), 4);
        body += c.body;
        if (c.body.size() % 2) body.push_back('\0');
    }
    std::string out = "RIFF";
    PutLe(out, static_cast<std::uint32_t>(body.size()), 4);
    return out + body;
}

/// Writes a silent clip of the given length (8 kHz mono) at root/relativePath.
inline void WriteSilentWav(const std::string& root, const std::string& relativePath,
                           double seconds) {
    const auto path = std::filesystem::path(root) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        << WavBytes(static_cast<std::uint32_t>(seconds * 8000 + 0.5));
}

}  // namespace Lexora::Testing
