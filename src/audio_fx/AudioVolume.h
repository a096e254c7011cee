// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored volumes are whole percentages; audio sources take a gain in [0, 1].

#include <algorithm>

namespace Lexora {

inline constexpr int kFullVolume = 100;

inline float VolumeFromPercent(int percent) {
    return static_cast<float>(std::clamp(percent, 0, kFullVolume)) / kFullVolume;
}

}  // namespace Lexora
