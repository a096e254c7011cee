// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <cstring>

#include "platform/TextureRegistry.h"

namespace Lexora::Platform::Sdl {

namespace {
// Decides whether a frame is worth drawing and sleeps until the next one is due. NeedsDraw
// compares the new draw list and its textures' versions with a copy of the last accepted frame,
// and replaces that copy when it answers true. Window events set the flags: forced_ overrides the
// comparison once, hidden_ slows the wait. The copy is updated before anything is drawn, so a
// caller that then fails to present has to call ForceDraw.
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // The empty case is answered before memcmp because data() may be null there. Comparing bytes
    // errs towards drawing: 0.0 and -0.0 count as different.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

std::uint64_t VersionOf(TextureId id) {
    const TexturePixels* pixels = TextureRegistry::Shared().Get(id);
    return pixels ? pixels->version : 0;
}
}  // namespace

bool FramePacer::NeedsDraw(const DrawList& list) {
    if (!forced_ && SameAsPresented(list)) return false;
    forced_ = false;
    RememberPresented(list);
    return true;
}

bool FramePacer::SameAsPresented(const DrawList& list) const {
    if (list.batches.size() != presented_.batches.size() || list.clips != presented_.clips)
        return false;
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const Mesh& a = list.batches[i];
        const Mesh& b = presented_.batches[i];
        if (a.texture != b.texture || !SameBytes(a.indices, b.indices) ||
            !SameBytes(a.vertices, b.vertices))
            return false;
    }
    // The geometry can match while a texture's pixels changed under the same id, so the remembered
    // versions are checked too.
    return std::all_of(textureVersions_.begin(), textureVersions_.end(),
                       [](const auto& seen) { return VersionOf(seen.first) == seen.second; });
}

void FramePacer::RememberPresented(const DrawList& list) {
    presented_.clips = list.clips;  // a clip may change alone (a clipping element resized)
    presented_.batches.resize(list.batches.size());
    textureVersions_.clear();
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const Mesh& from = list.batches[i];
        Mesh& to = presented_.batches[i];
        to.texture = from.texture;
        to.vertices.assign(from.vertices.begin(), from.vertices.end());
        to.indices.assign(from.indices.begin(), from.indices.end());
        // Texture 0 is not tracked, and a repeated texture is stored once: batches using 5, 0, 5
        // leave one entry.
        if (from.texture != 0 &&
            std::none_of(textureVersions_.begin(), textureVersions_.end(),
                         [&](const auto& seen) { return seen.first == from.texture; }))
            textureVersions_.emplace_back(from.texture, VersionOf(from.texture));
    }
}

void FramePacer::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            hidden_ = false;
            forced_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            forced_ = true;
            break;
        default:
            break;
    }
}

// A game rate of 30 on a 144 Hz display gives 30; 0 with an unknown display gives 60.
int FramePacer::FrameRate(int gameRate, int displayRefreshRate) {
    const int display = displayRefreshRate > 0 ? displayRefreshRate : kDefaultRefreshRate;
    return gameRate > 0 ? std::min(gameRate, display) : display;
}

void FramePacer::WaitForNextFrame(int frameRate, const std::function<void()>& handleEvents,
                                  const std::function<bool()>& stop) {
    // Vsync is not honoured everywhere (virtual displays), and skipped frames present
    // nothing to wait on: the loop keeps the rate itself.
    const int fps = hidden_ ? kHiddenFrameRate : frameRate;
    if (fps <= 0) return;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / static_cast<Uint64>(fps);
    Uint64 now = SDL_GetPerformanceCounter();
    // The schedule steps from the previous deadline, not from now, so small oversleeps do not add
    // up. At 60 fps a frame 5 ms late gets a shorter wait, while one 17 ms late restarts the
    // schedule from now.
    if (deadline_ == 0 || now >= deadline_ + period) deadline_ = now;
    deadline_ += period;
    const Uint64 millisecond = frequency / 1000;
    // Stops with under a millisecond left, so wait is at least 1. The null event pointer leaves
    // the event queued: handleEvents must take it, or the next wait returns at once.
    while (now + millisecond <= deadline_) {
        const auto wait = static_cast<int>((deadline_ - now) / millisecond);
        if (SDL_WaitEventTimeout(nullptr, wait) == 1) {
            handleEvents();
            if (stop()) return;
        }
        now = SDL_GetPerformanceCounter();
    }
}

}  // namespace Lexora::Platform::Sdl
