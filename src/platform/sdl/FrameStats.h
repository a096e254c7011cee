// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A per-frame record of what the window's frame loop spent, for the measuring scripts: one
// line per frame with the wall-clock time (milliseconds since the Unix epoch), the frame's
// work (tick, draw and present), the part of it spent presenting (which may wait for the
// display's refresh), whether it drew, the triangles and SDL calls it drew with,
// and the process's CPU time so far (every thread, the renderer's too). Enabled by naming a
// file in LEXORA_FRAME_STATS; the lines are written when the recorder goes.

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/sdl/SdlRenderer.h"

namespace Lexora::Platform::Sdl {

class FrameStats {
public:
    /// Records into the file named by LEXORA_FRAME_STATS; a no-op when it is unset.
    FrameStats();
    bool Enabled() const { return out_.is_open(); }
    /// Call before the frame's work.
    void BeginFrame();
    /// Call before presenting.
    void BeforePresent();
    /// Call after the frame's work; draw holds the renderer's figures when it drew.
    void EndFrame(bool drew, const DrawStats& draw);

private:
    std::ofstream out_;
    std::uint64_t frame_ = 0;
    std::uint64_t begin_ = 0;
    std::uint64_t present_ = 0;
};

}  // namespace Lexora::Platform::Sdl
