// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's window goes and how big it is, from the displays' areas alone (no SDL
// calls, so the arithmetic is testable): a portrait window that fits the screen it opens on,
// a minimum size below which the layout is no longer legible, and the remembered placement
// of the last run, taken back only when it still fits a display. Rectangles are in SDL's
// screen coordinates (points, y down, the desktop's origin).

#include <optional>
#include <string>
#include <vector>

namespace Lexora::Platform {
class Preferences;
}

namespace Lexora::Platform::Sdl {

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool Contains(const ScreenRect& other) const;
    bool ContainsPoint(int px, int py) const;
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenSize {
    int w = 0, h = 0;
    bool operator==(const ScreenSize&) const = default;
};

/// The window manager's frame round the window's inside.
struct FrameBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
    bool Any() const { return top > 0 || left > 0 || bottom > 0 || right > 0; }
};

/// One display: its whole area and the part left free by panels and docks.
struct DisplayArea {
    ScreenRect bounds, usable;
};

/// The window as the player left it: the windowed rectangle (also while fullscreen, so
/// leaving fullscreen next time returns to it) and whether it was fullscreen.
struct WindowState {
    ScreenRect rect;
    bool fullscreen = false;
    bool operator==(const WindowState&) const = default;
};

class WindowPlacement {
public:
    /// A third of the 1080 x 1920 layout: the smallest size at which the board's letters
    /// and the price labels still read.
    static constexpr ScreenSize kMinimumSize{360, 640};
    /// Share of the display's usable height the default window takes.
    static constexpr double kDefaultHeightShare = 0.85;
    /// The default window's width over its height: the layout's portrait shape.
    static constexpr double kPortraitAspect = 1080.0 / 1920.0;

    /// displays[0] is the primary display; an empty list stands for one 1024 x 768 display.
    explicit WindowPlacement(std::vector<DisplayArea> displays);

    const std::vector<DisplayArea>& Displays() const { return displays_; }

    /// The minimum size, cut down to the display's usable area on a smaller screen.
    ScreenSize MinimumSize(const DisplayArea& display) const;
    ScreenSize MinimumSize() const { return MinimumSize(displays_.front()); }

    /// Portrait, about 85 % of the primary display's usable height, centred in it.
    ScreenRect Default() const;
    /// A size asked for on the command line: shrunk (keeping its shape) to fit the primary
    /// display's usable area, grown to the minimum size, centred.
    ScreenRect Requested(ScreenSize size) const;
    /// The remembered state when it still fits: its size within the usable area of the
    /// display under the rectangle's centre, at least the minimum; the rectangle is moved
    /// inside that area when it hangs over an edge. Nothing when it no longer fits.
    std::optional<WindowState> Restore(const WindowState& saved) const;

    /// Once the window manager has framed the window: the inside rectangle whose frame
    /// (`borders` round it) fits the usable area of the display under it, shrunk (keeping
    /// its shape, not below the minimum) and moved as little as that needs.
    ScreenRect FitFrame(const ScreenRect& inside, const FrameBorders& borders) const;

private:
    ScreenRect Centred(ScreenSize size, const DisplayArea& display) const;
    const DisplayArea& DisplayUnder(const ScreenRect& rect) const;

    std::vector<DisplayArea> displays_;
};

/// The remembered window state in the integer preference store.
namespace WindowPrefs {
inline constexpr const char* kX = "window_x";
inline constexpr const char* kY = "window_y";
inline constexpr const char* kWidth = "window_width";
inline constexpr const char* kHeight = "window_height";
inline constexpr const char* kFullscreen = "window_fullscreen";

/// Nothing until a window has been remembered, or when a value is out of range (said once
/// in the log by the store).
std::optional<WindowState> Load(Preferences& prefs);
/// Writes only the keys whose values changed (each write rewrites the preference file).
void Store(Preferences& prefs, const WindowState& state);
}  // namespace WindowPrefs

}  // namespace Lexora::Platform::Sdl
