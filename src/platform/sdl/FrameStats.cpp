// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/FrameStats.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

namespace Lexora::Platform::Sdl {

// Appends one line of timings per frame to a file, or does nothing when the environment names none
// or it cannot be opened. Each frame calls BeginFrame, BeforePresent and EndFrame in that order,
// since EndFrame measures back from the two stored counter readings.
FrameStats::FrameStats() {
    if (const char* path = SDL_getenv("LEXORA_FRAME_STATS"); path && *path) {
        out_.open(path);
        if (out_) out_ << "frame epoch_ms work_ms drew triangles draw_calls cpu_ms present_ms\n";
    }
}

void FrameStats::BeginFrame() {
    // Both marks start equal, so a frame that never reaches BeforePresent reports its whole work
    // time as present time.
    if (Enabled()) begin_ = present_ = SDL_GetPerformanceCounter();
}

void FrameStats::BeforePresent() {
    if (Enabled()) present_ = SDL_GetPerformanceCounter();
}

void FrameStats::EndFrame(bool drew, const DrawStats& draw) {
    if (!Enabled()) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    // Milliseconds per tick: at 10 MHz this is 0.0001, so 160000 ticks make 16 ms.
    const double ms = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    const double work = static_cast<double>(now - begin_) * ms;
    const double present = static_cast<double>(now - present_) * ms;
    const auto epoch = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const double cpu = static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
    out_ << frame_++ << ' ' << epoch << ' ' << work << ' ' << (drew ? 1 : 0) << ' '
         << (drew ? draw.triangles : 0) << ' ' << (drew ? draw.drawCalls : 0) << ' ' << cpu << ' '
         << present << std::endl;  // the scripts read the record while the game runs
}

}  // namespace Lexora::Platform::Sdl
