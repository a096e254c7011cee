// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the window's frame loop draws and how long it sleeps. A frame is drawn and presented
// only when what it would show differs from what was last presented: the frame's draw list
// (every visible graphic's triangles in screen pixels, so a moved, recoloured, faded or
// rebuilt graphic, a running animation, a particle or an effect of input all show up in it)
// and the versions of the textures it uses. An identical frame is neither drawn nor
// presented: the last one stays on screen. Frames follow the display, not the input: one
// frame per refresh at most (the display mode's rate, 60 when it is unknown, or the game's
// own rate when lower), however many events arrive; between frames every event is handled
// as it arrives and the frame after it shows what they did. While the window is hidden or
// minimised nothing is drawn and frames run at a low rate: game time, timers and routines
// carry on as the rules need, at little cost.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/DrawList.h"

namespace Lexora::Platform::Sdl {

class FramePacer {
public:
    /// Frames a second while the window cannot be seen.
    static constexpr int kHiddenFrameRate = 10;
    /// Refreshes a second of a display whose rate is unknown.
    static constexpr int kDefaultRefreshRate = 60;

    /// Frames a second: the game's rate (none: as fast as the display) within the display's.
    static int FrameRate(int gameRate, int displayRefreshRate);

    /// Whether a frame with this draw list must be drawn; remembers it as presented if so.
    bool NeedsDraw(const DrawList& list);
    /// The next frame is drawn whatever it shows (the window was exposed, resized, restored).
    void ForceDraw() { forced_ = true; }
    /// Follows the window's visibility from its events.
    void HandleWindowEvent(const SDL_WindowEvent& event);
    bool Hidden() const { return hidden_; }
    /// Whether the next frame is drawn whatever it shows.
    bool Forced() const { return forced_; }

    /// Waits until the next frame is due (at the frame rate, or the hidden rate), calling
    /// `handleEvents` (which takes every queued event) whenever events arrive meanwhile;
    /// returns early only once `stop` says so. Frames that fell behind start a new schedule
    /// rather than run back to back.
    void WaitForNextFrame(int frameRate, const std::function<void()>& handleEvents,
                          const std::function<bool()>& stop);

private:
    bool SameAsPresented(const DrawList& list) const;
    void RememberPresented(const DrawList& list);

    DrawList presented_;
    std::vector<std::pair<TextureId, std::uint64_t>> textureVersions_;
    bool forced_ = true;
    bool hidden_ = false;
    Uint64 deadline_ = 0;  // when the next frame is due, in performance-counter ticks
};

}  // namespace Lexora::Platform::Sdl
