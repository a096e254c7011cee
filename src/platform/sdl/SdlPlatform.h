// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window and the headless backend share: the default folders, the safe area, and
// the fonts and audio they give the engine.

#include <string>

#include "platform/Math.h"

namespace Lexora::Platform {
class Engine;
}

namespace Lexora::Platform::Sdl {

/// SDL's per-user folder for the game ("" when SDL cannot give one); it is created if missing.
std::string DefaultDataDirectory();
/// The assets folder the build places beside the executable.
std::string DefaultAssetsDirectory();

/// The safe area of a screen with a notch of the given height (pixels) at its top edge; the
/// whole screen without one, as on a desktop.
Rect SafeAreaWithNotch(Vec2 screenPixels, int notchTop);

enum class AudioOutput {
    Device,  // the system's sound device, silent if it cannot be opened
    Silent,  // never opens a device (tests, automation)
};

/// Gives the engine its fonts: the assets' "fonts" folder when it has them, else the
/// system's (FontFinder::ForAssets).
void InstallFonts(Engine& engine);
/// Gives the engine its audio device.
void InstallAudio(Engine& engine, AudioOutput audio);

}  // namespace Lexora::Platform::Sdl
