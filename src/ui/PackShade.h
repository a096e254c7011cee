// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour a pack's surfaces take where white letters and icons stand on them (the
// selected letters, the found tiles, the banner, a level's letter disc): the scene sets the
// rule from the look in use, which deepens a bright pack colour until white reads on it.
// Without a rule it is the pack colour itself.

#include <functional>

#include "platform/Math.h"

namespace Lexora::PackShade {

using Rule = std::function<Platform::Color(Platform::Color pack)>;

void SetRule(Rule rule);
/// The pack colour as a surface under white, keeping the pack colour's opacity.
Platform::Color UnderWhite(Platform::Color pack);

}  // namespace Lexora::PackShade
