#include "platform/AudioFileInfo.h"

#include <algorithm>

namespace Lexora::Platform {

namespace {

std::uint32_t Le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t Le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint64_t Le64(std::string_view b, std::size_t at) {
    return static_cast<std::uint64_t>(Le32(b, at)) | static_cast<std::uint64_t>(Le32(b, at + 4))
                                                         << 32;
}

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// Ogg page header: "OggS", version, type, granule (8), serial (4), sequence (4), crc (4),
// segment count, then the segment table.
constexpr std::size_t kPageHeader = 27;
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

}  // namespace

std::optional<AudioFileInfo> ReadWavInfo(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    AudioFileInfo info;
    int blockAlign = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const std::uint32_t size = Le32(b, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            const std::uint16_t format = Le16(b, body);
            if (format != kPcm && format != kFloat && format != kExtensible) return std::nullopt;
            info.channels = Le16(b, body + 2);
            info.sampleRate = static_cast<int>(Le32(b, body + 4));
            blockAlign = Le16(b, body + 12);
            haveFormat = info.channels > 0 && info.sampleRate > 0 && blockAlign > 0;
            if (!haveFormat) return std::nullopt;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            // A writer that never came back to patch the size leaves it too large: count
            // what is really there.
            const std::uint64_t available = b.size() - body;
            info.frames =
                std::min<std::uint64_t>(size, available) / static_cast<std::uint64_t>(blockAlign);
            return info;
        }
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<AudioFileInfo> ReadOggVorbisInfo(std::string_view b) {
    if (b.size() < kPageHeader || b.substr(0, 4) != "OggS") return std::nullopt;
    const std::size_t segments = static_cast<unsigned char>(b[26]);
    const std::size_t packet = kPageHeader + segments;
    // Identification header: type 1, "vorbis", version (4), channels (1), rate (4).
    if (packet + 16 > b.size() || b[packet] != '\x01' || b.substr(packet + 1, 6) != "vorbis")
        return std::nullopt;
    AudioFileInfo info;
    info.channels = static_cast<unsigned char>(b[packet + 11]);
    info.sampleRate = static_cast<int>(Le32(b, packet + 12));
    if (info.channels <= 0 || info.sampleRate <= 0) return std::nullopt;
    const std::uint32_t serial = Le32(b, 14);
    // The granule position of the stream's last page is its length in samples.
    for (std::size_t at = b.rfind("OggS"); at != std::string_view::npos && at > 0;
         at = b.rfind("OggS", at - 1)) {
        if (at + kPageHeader > b.size() || Le32(b, at + 14) != serial) continue;
        const std::uint64_t granule = Le64(b, at + 6);
        if (granule == kNoGranule) continue;
        info.frames = granule;
        return info;
    }
    return std::nullopt;
}

std::optional<AudioFileInfo> ReadAudioFileInfo(std::string_view bytes) {
    if (bytes.substr(0, 4) == "RIFF") return ReadWavInfo(bytes);
    if (bytes.substr(0, 4) == "OggS") return ReadOggVorbisInfo(bytes);
    return std::nullopt;
}

}  // namespace Lexora::Platform
