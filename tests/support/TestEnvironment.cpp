// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test program: fixes SDL's drivers before any test runs, so no test
// opens a window or an audio device by accident (SDL otherwise guesses quietly). A value
// already set by the caller wins.

#include <cstdlib>

namespace {
const bool kDriversSet = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    return true;
}();
}  // namespace
