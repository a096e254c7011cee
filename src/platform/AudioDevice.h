#pragma once
// The sound output as audio sources need it: clips loaded by asset name, one-shots that
// overlap, and music channels. The SDL backend implements it with SDL2_mixer; when no audio
// device can be opened a silent device keeps the same timing so the game carries on.

#include <string>

namespace Lexora::Platform {

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
};

}  // namespace Lexora::Platform
