// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound clip as the game sees it: a name, where it lives and how long it plays. Clips are
// shared values; the audio device keeps whatever decoded data it needs on its side, keyed by
// the file path, so a clip can outlive the device that loaded it (the sound cues sit in
// class-level slots).

#include <map>
#include <memory>
#include <string>

namespace Lexora::Platform {

class Log;
class TextAssets;

class AudioClip {
public:
    AudioClip(std::string assetPath, std::string filePath, double length);

    /// The file name without folder and extension ("success2"): the clip's name in the game.
    const std::string& Name() const { return name_; }
    /// Path relative to the assets folder ("sounds/success2.wav").
    const std::string& AssetPath() const { return assetPath_; }
    /// Path on disk.
    const std::string& FilePath() const { return filePath_; }
    /// Playing time in seconds.
    double Length() const { return length_; }

private:
    std::string name_;
    std::string assetPath_;
    std::string filePath_;
    double length_;
};

using ClipHandle = std::shared_ptr<const AudioClip>;

/// The clips a device has loaded, read once each. An asset path without an extension finds
/// the ".wav", then the ".ogg" file of that name. A file that is missing or not a WAVE or Ogg
/// Vorbis file gives null and one log line.
class AudioClipCache {
public:
    AudioClipCache(const TextAssets& assets, Log& log);
    ClipHandle Load(const std::string& assetPath);

    static constexpr const char* kExtensions[] = {".wav", ".ogg"};

private:
    std::string Resolve(const std::string& assetPath) const;

    const TextAssets& assets_;
    Log& log_;
    std::map<std::string, ClipHandle> clips_;
};

}  // namespace Lexora::Platform
