#pragma once
// The game's icon, drawn with the game's own pictures and palette: the letter wheel on the
// first pack's backdrop, a selection line running through its letters. Rendered off-screen
// into square PNGs at build time (the desktop's icon sizes and the window icon).

#include <string>

#include "platform/sdl/FrameImage.h"

namespace Lexora::Icon {

/// The icon at size x size pixels, transparent round its rounded square; empty on failure
/// (error says why). assetsDir supplies the fonts and the catalogue's first pack colour.
Platform::Sdl::FrameImage Render(const std::string& assetsDir, int size, std::string* error);

}  // namespace Lexora::Icon
