// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/Preferences.h"

namespace Lexora::Platform::Sdl {

namespace {
// Rectangles may come from a hand-edited preference file or a confused driver: edges are
// summed in 64 bits so that no sum overflows.
using Wide = std::int64_t;
// Works out where a window goes and how big it is from display areas, and carries the result to
// and from the preference store. The constructor leaves at least one display in the list, so the
// other methods can rely on its front entry as the primary. Default and Requested size a new
// window for that display and centre it, while Restore and FitFrame start from an existing
// rectangle, find the display under its centre and clamp the position there. Right and Bottom give
// the edge just past a rectangle, hence the strict comparison in ContainsPoint.
Wide Right(const ScreenRect& r) {
    return Wide{r.x} + r.w;
}
Wide Bottom(const ScreenRect& r) {
    return Wide{r.y} + r.h;
}
int ClampToInt(Wide v) {
    return static_cast<int>(
        std::clamp<Wide>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

bool ScreenRect::Contains(const ScreenRect& other) const {
    return other.x >= x && other.y >= y && Right(other) <= Right(*this) &&
           Bottom(other) <= Bottom(*this);
}

bool ScreenRect::ContainsPoint(int px, int py) const {
    return px >= x && py >= y && px < Right(*this) && py < Bottom(*this);
}

WindowPlacement::WindowPlacement(std::vector<DisplayArea> displays)
    : displays_(std::move(displays)) {
    // A display without a usable area (some drivers report none) is usable as a whole.
    for (DisplayArea& d : displays_)
        if (d.usable.w <= 0 || d.usable.h <= 0) d.usable = d.bounds;
    // Runs after the fallback to bounds, so only displays with no area either way are dropped; if
    // the first one goes, the next becomes the primary.
    std::erase_if(displays_,
                  [](const DisplayArea& d) { return d.usable.w <= 0 || d.usable.h <= 0; });
    if (displays_.empty()) displays_.push_back({{0, 0, 1024, 768}, {0, 0, 1024, 768}});
}

ScreenSize WindowPlacement::MinimumSize(const DisplayArea& display) const {
    // Each axis is cut on its own: a usable area of 320 x 900 gives a minimum of 320 x 640.
    return {std::min(kMinimumSize.w, display.usable.w), std::min(kMinimumSize.h, display.usable.h)};
}

ScreenRect WindowPlacement::Centred(ScreenSize size, const DisplayArea& display) const {
    const ScreenRect& u = display.usable;
    return {u.x + (u.w - size.w) / 2, u.y + (u.h - size.h) / 2, size.w, size.h};
}

ScreenRect WindowPlacement::Default() const {
    const DisplayArea& display = displays_.front();
    const ScreenRect& u = display.usable;
    // With a usable area of 1920 x 1040 the height is 884 and the width 497, which Centred puts at
    // an offset of (711, 78).
    int h = static_cast<int>(std::lround(u.h * kDefaultHeightShare));
    int w = static_cast<int>(std::lround(h * kPortraitAspect));
    if (w > u.w) {  // a narrow screen: the width decides
        w = u.w;
        h = static_cast<int>(std::lround(w / kPortraitAspect));
    }
    const ScreenSize min = MinimumSize(display);
    return Centred({std::max(w, min.w), std::max(h, min.h)}, display);
}

ScreenRect WindowPlacement::Requested(ScreenSize size) const {
    const DisplayArea& display = displays_.front();
    const ScreenRect& u = display.usable;
    // The cap of 1.0 means a request is never enlarged here, and the divisor of at least 1 keeps a
    // zero size from dividing by zero. A request of 1000 x 2000 on a usable area 1000 high and
    // wide is halved to 500 x 1000.
    const double scale = std::min({1.0, static_cast<double>(u.w) / std::max(size.w, 1),
                                   static_cast<double>(u.h) / std::max(size.h, 1)});
    // Rounded down, so the shrunk window never sticks out by a rounding pixel.
    const int w = std::min(u.w, static_cast<int>(std::floor(size.w * scale)));
    const int h = std::min(u.h, static_cast<int>(std::floor(size.h * scale)));
    const ScreenSize min = MinimumSize(display);
    return Centred({std::max(w, min.w), std::max(h, min.h)}, display);
}

const DisplayArea& WindowPlacement::DisplayUnder(const ScreenRect& rect) const {
    const int cx = ClampToInt(rect.x + Wide{rect.w} / 2),
              cy = ClampToInt(rect.y + Wide{rect.h} / 2);
    // Tests the whole bounds, not the usable part, so a window centred over a panel still finds
    // its display. The first match wins; a centre on no display falls to the primary.
    for (const DisplayArea& d : displays_)
        if (d.bounds.ContainsPoint(cx, cy)) return d;
    return displays_.front();
}

std::optional<WindowState> WindowPlacement::Restore(const WindowState& saved) const {
    const DisplayArea& display = DisplayUnder(saved.rect);
    const ScreenRect& u = display.usable;
    const ScreenSize min = MinimumSize(display);
    const ScreenRect& r = saved.rect;
    // This check also keeps the clamps below valid: with the size no larger than the usable area,
    // the upper limit cannot fall below the lower one.
    if (r.w > u.w || r.h > u.h || r.w < min.w || r.h < min.h) return std::nullopt;
    WindowState restored = saved;
    // On a usable width of 1920 starting at 0, a window 500 wide saved at x = 1600 comes back at
    // 1420.
    restored.rect.x = ClampToInt(std::clamp<Wide>(r.x, u.x, Right(u) - r.w));
    restored.rect.y = ClampToInt(std::clamp<Wide>(r.y, u.y, Bottom(u) - r.h));
    return restored;
}

ScreenRect WindowPlacement::FitFrame(const ScreenRect& inside, const FrameBorders& borders) const {
    const DisplayArea& display = DisplayUnder(inside);
    const ScreenRect& u = display.usable;
    // The space left for the window's inside once the borders are taken off; at least 1 x 1, so
    // the scale below stays positive.
    const ScreenRect room{u.x + borders.left, u.y + borders.top,
                          std::max(1, u.w - borders.left - borders.right),
                          std::max(1, u.h - borders.top - borders.bottom)};
    ScreenRect r = inside;
    if (r.w > room.w || r.h > room.h) {
        const double scale =
            std::min(static_cast<double>(room.w) / r.w, static_cast<double>(room.h) / r.h);
        const ScreenSize min = MinimumSize(display);
        r.w = std::max(min.w, static_cast<int>(std::floor(r.w * scale)));
        r.h = std::max(min.h, static_cast<int>(std::floor(r.h * scale)));
    }
    // The minimum size can exceed the room. The inner max then keeps the clamp's range valid and
    // pins the window to the room's top left, letting it overhang on the right or bottom. A
    // 30-pixel title bar moves an inside at y = 0 down to 30.
    r.x = ClampToInt(std::clamp<Wide>(r.x, room.x, std::max<Wide>(room.x, Right(room) - r.w)));
    r.y = ClampToInt(std::clamp<Wide>(r.y, room.y, std::max<Wide>(room.y, Bottom(room) - r.h)));
    return r;
}

namespace WindowPrefs {

std::optional<WindowState> Load(Preferences& prefs) {
    // Far beyond any desktop, yet no sum of two of them overflows.
    constexpr int kFarthest = 1 << 20;
    for (const char* key : {kX, kY}) prefs.Restrict(key, -kFarthest, kFarthest);
    for (const char* key : {kWidth, kHeight}) prefs.Restrict(key, 1, kFarthest);
    prefs.Restrict(kFullscreen, 0, 1);
    // A rectangle with a part missing is of no use, so all four keys are required; the fullscreen
    // key is not.
    for (const char* key : {kX, kY, kWidth, kHeight})
        if (!prefs.HasKey(key)) return std::nullopt;
    WindowState state;
    state.rect = {prefs.GetInt(kX), prefs.GetInt(kY), prefs.GetInt(kWidth), prefs.GetInt(kHeight)};
    state.fullscreen = prefs.GetInt(kFullscreen) != 0;
    return state;
}

void Store(Preferences& prefs, const WindowState& state) {
    const auto put = [&prefs](const char* key, int value) {
        // The HasKey test makes sure a key not yet stored is written even if GetInt already
        // answers with the same value; Load needs the rectangle's keys to exist.
        if (!prefs.HasKey(key) || prefs.GetInt(key) != value) prefs.SetInt(key, value);
    };
    put(kX, state.rect.x);
    put(kY, state.rect.y);
    put(kWidth, state.rect.w);
    put(kHeight, state.rect.h);
    put(kFullscreen, state.fullscreen ? 1 : 0);
}

}  // namespace WindowPrefs

}  // namespace Lexora::Platform::Sdl
