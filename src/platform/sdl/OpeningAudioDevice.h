// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound output opened on a thread: a machine without a sound card can take a tenth of a
// second to say so, and the game's first frame must not wait for it. Until the output is
// open, and for good when it cannot be, voices play on a silent device with the same timing
// (so sound timing in the game is the same either way); the music playing when the output
// opens moves over to it, from its start. Effects already under way stay silent to their end.

#include <SDL.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/AudioDevice.h"
#include "platform/SilentAudioDevice.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace Lexora::Platform {
class GameTime;
}

namespace Lexora::Platform::Sdl {

class OpeningAudioDevice final : public IAudioDevice {
public:
    /// What opens the output, on the thread (SdlAudioDevice::OpenOutput; tests wrap it).
    using Opener = std::function<bool(std::string& error)>;
    /// Starts opening the default output.
    OpeningAudioDevice(const TextAssets& assets, const GameTime& time, Log& log,
                       Opener open = SdlAudioDevice::OpenOutput);
    /// Waits for the opening to finish (and closes what it opened).
    ~OpeningAudioDevice() override;
    OpeningAudioDevice(const OpeningAudioDevice&) = delete;
    OpeningAudioDevice& operator=(const OpeningAudioDevice&) = delete;

    ClipHandle LoadClip(const std::string& assetPath) override;
    VoiceId PlayEffect(const AudioClip& clip, float volume, bool loop) override;
    VoiceId PlayMusic(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    /// True once the output is open.
    bool Audible() const override;

    /// Waits until the opening has finished, either way, and takes the output if it opened
    /// (for tests).
    void WaitUntilOpened();

private:
    struct Voice {
        bool audible = false;  // on the real output, else on the silent device
        VoiceId inner = 0;
    };
    /// Takes the output once the thread has opened it (or says once that it could not).
    void Settle() const;
    IAudioDevice& Current() const;
    VoiceId Track(VoiceId inner);

    const TextAssets& assets_;
    Log& log_;
    AudioClipCache clips_;
    // Settled from const calls too: whether a voice still plays is asked every frame.
    mutable std::unique_ptr<SilentAudioDevice> silent_;
    mutable std::unique_ptr<SdlAudioDevice> output_;
    mutable std::map<VoiceId, Voice> voices_;
    mutable bool settled_ = false;
    std::atomic<bool> finished_{false};
    bool opened_ = false;  // written by the thread before finished_
    std::string error_;    // likewise
    Opener open_;
    // An SDL thread: SDL keeps data for each thread that calls it, freed only for its own.
    SDL_Thread* opener_ = nullptr;
    static int RunOpener(void* device);
    void Join();
    // The music last started, to move it to the output.
    mutable VoiceId music_ = 0;
    ClipHandle musicClip_;
    float musicVolume_ = 1;
    bool musicLoop_ = false;
    VoiceId next_ = 1;
};

}  // namespace Lexora::Platform::Sdl
