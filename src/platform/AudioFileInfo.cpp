// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AudioFileInfo.h"

#include <algorithm>
#include <fstream>
#include <functional>

namespace Lexora::Platform {

namespace {

// Random access to the bytes of a file or of a buffer; a read past the end returns less.
struct Source {
    std::uint64_t size = 0;
    std::function<std::string(std::uint64_t at, std::size_t count)> read;
};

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
// The largest Ogg page: the header, 255 segment sizes and 255 segments of 255 bytes. The
// stream's last page starts within this distance of its end.
constexpr std::size_t kLargestPage = kPageHeader + 255 + 255 * 255;

std::optional<AudioFileInfo> WavInfo(const Source& source) {
    const std::string head = source.read(0, 12);
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE")
        return std::nullopt;
    AudioFileInfo info;
    int blockAlign = 0;
    bool haveFormat = false;
    std::uint64_t at = 12;
    while (at + 8 <= source.size) {
        const std::string chunk = source.read(at, 8);
        if (chunk.size() < 8) return std::nullopt;
        const std::string_view id = std::string_view(chunk).substr(0, 4);
        const std::uint32_t size = Le32(chunk, 4);
        const std::uint64_t body = at + 8;
        if (id == "fmt ") {
            const std::string format = source.read(body, 16);
            if (size < 16 || format.size() < 16) return std::nullopt;
            const std::uint16_t tag = Le16(format, 0);
            if (tag != kPcm && tag != kFloat && tag != kExtensible) return std::nullopt;
            info.channels = Le16(format, 2);
            info.sampleRate = static_cast<int>(Le32(format, 4));
            blockAlign = Le16(format, 12);
            haveFormat = info.channels > 0 && info.sampleRate > 0 && blockAlign > 0;
            if (!haveFormat) return std::nullopt;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            // A writer that never came back to patch the size leaves it too large: count
            // what is really there.
            const std::uint64_t available = source.size - body;
            info.frames =
                std::min<std::uint64_t>(size, available) / static_cast<std::uint64_t>(blockAlign);
            return info;
        }
        at = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

// The granule position of the last page of the stream in the bytes, which start at `base`.
std::optional<std::uint64_t> LastGranule(std::string_view b, std::uint32_t serial,
                                         std::uint64_t base) {
    for (std::size_t at = b.rfind("OggS"); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : b.rfind("OggS", at - 1)) {
        if (base + at == 0) break;  // the first page holds the headers, not audio
        if (at + kPageHeader > b.size() || Le32(b, at + 14) != serial) continue;
        const std::uint64_t granule = Le64(b, at + 6);
        if (granule != kNoGranule) return granule;
    }
    return std::nullopt;
}

std::optional<AudioFileInfo> OggVorbisInfo(const Source& source) {
    const std::string first = source.read(0, kPageHeader + 255 + 30);
    const std::string_view b = first;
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
    // The stream's last page is near the end; only a stream whose end holds pages of
    // another stream (or no finished page) needs the whole file searched.
    const std::uint64_t tailStart = source.size > kLargestPage ? source.size - kLargestPage : 0;
    auto granule = LastGranule(source.read(tailStart, kLargestPage), serial, tailStart);
    if (!granule && tailStart > 0) granule = LastGranule(source.read(0, source.size), serial, 0);
    if (!granule) return std::nullopt;
    info.frames = *granule;
    return info;
}

Source BytesSource(std::string_view bytes) {
    return {bytes.size(), [bytes](std::uint64_t at, std::size_t count) {
                if (at >= bytes.size()) return std::string();
                return std::string(bytes.substr(at, count));
            }};
}

std::optional<AudioFileInfo> InfoOf(const Source& source) {
    const std::string magic = source.read(0, 4);
    if (magic == "RIFF") return WavInfo(source);
    if (magic == "OggS") return OggVorbisInfo(source);
    return std::nullopt;
}

}  // namespace

std::optional<AudioFileInfo> ReadWavInfo(std::string_view bytes) {
    return WavInfo(BytesSource(bytes));
}

std::optional<AudioFileInfo> ReadOggVorbisInfo(std::string_view bytes) {
    return OggVorbisInfo(BytesSource(bytes));
}

std::optional<AudioFileInfo> ReadAudioFileInfo(std::string_view bytes) {
    return InfoOf(BytesSource(bytes));
}

std::optional<AudioFileInfo> ReadAudioFileInfoFromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0) return std::nullopt;
    const Source source{
        static_cast<std::uint64_t>(size), [&file, size](std::uint64_t at, std::size_t count) {
            std::string out;
            if (at >= static_cast<std::uint64_t>(size)) return out;
            count = static_cast<std::size_t>(
                std::min<std::uint64_t>(count, static_cast<std::uint64_t>(size) - at));
            out.resize(count);
            file.clear();
            file.seekg(static_cast<std::streamoff>(at));
            file.read(out.data(), static_cast<std::streamsize>(count));
            out.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
            return out;
        }};
    return InfoOf(source);
}

}  // namespace Lexora::Platform
