// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AudioClip.h"

#include <filesystem>

#include "platform/AudioFileInfo.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace Lexora::Platform {

// Loads sound clips by asset path and keeps them for reuse: Load resolves the path, looks in the
// cache and otherwise reads the file's headers for the length. The constructor takes the name from
// assetPath before that string is moved away, which relies on name_ being declared first.
AudioClip::AudioClip(std::string assetPath, std::string filePath, double length)
    : name_(std::filesystem::path(assetPath).stem().string()),
      assetPath_(std::move(assetPath)),
      filePath_(std::move(filePath)),
      length_(length) {}

AudioClipCache::AudioClipCache(const TextAssets& assets, Log& log) : assets_(assets), log_(log) {}

std::string AudioClipCache::Resolve(const std::string& assetPath) const {
    // A dot inside the file name counts as an extension, so "step.2" is returned as it stands.
    if (std::filesystem::path(assetPath).has_extension()) return assetPath;
    for (const char* extension : kExtensions)
        if (assets_.Exists(assetPath + extension)) return assetPath + extension;
    return assetPath;
}

ClipHandle AudioClipCache::Load(const std::string& assetPath) {
    const std::string resolved = Resolve(assetPath);
    // The key is the resolved path, so "sounds/coin" shares the clip of "sounds/coin.wav" when
    // that file exists.
    if (auto it = clips_.find(resolved); it != clips_.end()) return it->second;
    const std::string file = assets_.PathOf(resolved);
    // Failures are not cached, so a later call looks for the file again.
    if (file.empty() || !FileSystem::Exists(file)) {
        log_.Warning("Audio clip '" + assetPath + "' was not found");
        return nullptr;
    }
    // Only the headers are read: the length is all the game needs before playing.
    const auto info = ReadAudioFileInfoFromFile(file);
    if (!info) {
        log_.Warning("Audio clip '" + resolved + "' is not a WAVE or Ogg Vorbis file");
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(resolved, file, info->Length());
    clips_.emplace(resolved, clip);
    return clip;
}

}  // namespace Lexora::Platform
