// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screens' backdrops, drawn procedurally: the main screen's night sky, and one picture
// per pack in the pack's colour, each pack with a pattern of its own (rolling hills, waves,
// mountains under a low sun, aurora ribbons), registered under the pack's background name so
// the menus find them by that name.

#include <vector>

namespace Lexora::Platform {
struct Sprite;
}

namespace Lexora {

struct PackInfo;

/// The main and pack screens' picture.
const Platform::Sprite* MainBackground();
/// Registers each pack's picture under its background name (packs without one are skipped);
/// the pack's place in the catalogue picks its pattern.
void RegisterPackBackgrounds(const std::vector<PackInfo>& packs);

}  // namespace Lexora
