#pragma once
// When the window's frame loop draws and how long it sleeps. A frame is drawn and presented
// only when what it would show differs from what was last presented: the frame's draw list
// (every visible graphic's triangles in screen pixels, so a moved, recoloured, faded or
// rebuilt graphic, a running animation, a particle or an effect of input all show up in it)
// and the versions of the textures it uses. An identical frame is neither drawn nor
// presented: the last one stays on screen. Between frames the loop waits for input with a
// timeout that ends at the next frame, so input is handled at once. While the window is
// hidden or minimised nothing is drawn and frames run at a low rate: game time, timers and
// routines carry on as the rules need, at little cost.

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/DrawList.h"

namespace Lexora::Platform::Sdl {

class FramePacer {
public:
    /// Frames a second while the window cannot be seen.
    static constexpr int kHiddenFrameRate = 10;

    /// Whether a frame with this draw list must be drawn; remembers it as presented if so.
    bool NeedsDraw(const DrawList& list);
    /// The next frame is drawn whatever it shows (the window was exposed, resized, restored).
    void ForceDraw() { forced_ = true; }
    /// Follows the window's visibility from its events.
    void HandleWindowEvent(const SDL_WindowEvent& event);
    bool Hidden() const { return hidden_; }

    /// Waits until the next frame is due (the target rate, or the hidden rate) or input
    /// arrives, whichever is first. `spent` is the time the frame took, in seconds.
    void WaitForNextFrame(int targetFrameRate, double spent) const;

private:
    bool SameAsPresented(const DrawList& list) const;
    void RememberPresented(const DrawList& list);

    DrawList presented_;
    std::vector<std::pair<TextureId, std::uint64_t>> textureVersions_;
    bool forced_ = true;
    bool hidden_ = false;
};

}  // namespace Lexora::Platform::Sdl
