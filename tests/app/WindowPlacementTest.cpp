// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size and place from the displays' areas: fitting, the minimum size, the
// command line's size, and the remembered placement.

#include <gtest/gtest.h>

#include <limits>

#include "platform/DataDirectory.h"
#include "platform/Preferences.h"
#include "platform/sdl/WindowPlacement.h"
#include "support/TestEngine.h"

namespace Lexora::Platform::Sdl {

// Checks the window arithmetic on made-up display areas, then the storing of a placement in the
// preferences. Most tests are tables of cases that hand a rectangle to WindowPlacement and compare
// the exact result, so a change in rounding shows up here. WindowPrefs only says whether a
// complete, in-range record exists; whether it still suits the displays is for Restore to decide.
// The PrintTo overloads make failed comparisons print readable rectangles.
void PrintTo(const ScreenRect& r, std::ostream* out) {
    *out << r.w << "x" << r.h << " at " << r.x << "," << r.y;
}
// Kept outside the unnamed namespace below, because argument-dependent lookup from inside
// GoogleTest would not search there.
void PrintTo(const WindowState& s, std::ostream* out) {
    PrintTo(s.rect, out);
    if (s.fullscreen) *out << " fullscreen";
}

namespace {

// A display without panels or docks: its usable area equals its bounds.
DisplayArea Whole(int x, int y, int w, int h) {
    return {{x, y, w, h}, {x, y, w, h}};
}

TEST(WindowPlacement, DefaultIsPortraitAt85PercentOfTheUsableHeightCentred) {
    const struct {
        const char* what;
        DisplayArea display;
        // For 1280 x 1024, 85 percent of 1024 gives 870, and 9/16 of that gives 489; halving the
        // space left over puts it at 395, 77. Under the 32 pixel panel the height comes from 1048
        // and the 32 is added back to y. On 800 x 600 the width would fall below 360, so the
        // minimum applies, with its height cut to 600.
        ScreenRect expected;
    } cases[] = {
        {"1280 x 1024", Whole(0, 0, 1280, 1024), {395, 77, 489, 870}},
        {"a top panel", {{0, 0, 1920, 1080}, {0, 32, 1920, 1048}}, {709, 110, 501, 891}},
        {"a narrow screen: the width decides", Whole(0, 0, 600, 1600), {0, 266, 600, 1067}},
        {"too small for the minimum: as big as the screen",
         Whole(0, 0, 800, 600),
         {220, 0, 360, 600}},
        {"a display right of the origin", Whole(1920, 0, 1280, 1024), {2315, 77, 489, 870}},
    };
    for (const auto& c : cases) {
        const ScreenRect r = WindowPlacement({c.display}).Default();
        EXPECT_EQ(r, c.expected) << c.what;
        // Tested against the usable area, not the bounds, so a window under a panel would fail.
        EXPECT_TRUE(c.display.usable.Contains(r)) << c.what;
    }
}

TEST(WindowPlacement, RequestedSizeShrinksToTheScreenKeepingItsShape) {
    const WindowPlacement placement({Whole(0, 0, 1280, 1024)});
    const struct {
        ScreenSize asked;
        // 1080 x 1920 is scaled by 1024/1920 to 576 x 1024. 2560 x 800 is halved to 1280 x 400,
        // and then its height alone is raised to 640, so here the minimum wins over the shape.
        // Each result is centred.
        ScreenRect expected;
    } cases[] = {
        {{1080, 1920}, {352, 0, 576, 1024}},  // used to open at y = -448
        {{540, 960}, {370, 32, 540, 960}},    // fits: as asked
        {{2560, 800}, {0, 192, 1280, 640}},   // too wide, then too low for the minimum
        {{200, 300}, {460, 192, 360, 640}},   // grown to the minimum
    };
    for (const auto& c : cases)
        EXPECT_EQ(placement.Requested(c.asked), c.expected) << c.asked.w << "x" << c.asked.h;
}

TEST(WindowPlacement, MinimumSizeIsCutToASmallScreen) {
    EXPECT_EQ(WindowPlacement({Whole(0, 0, 1280, 1024)}).MinimumSize(),
              WindowPlacement::kMinimumSize);
    // The minimum may never exceed the screen, or no window could satisfy both.
    EXPECT_EQ(WindowPlacement({Whole(0, 0, 320, 480)}).MinimumSize(), (ScreenSize{320, 480}));
}

TEST(WindowPlacement, RestoresWhatStillFitsAndMovesItInside) {
    // Two displays side by side; the second has a dock along its bottom.
    const WindowPlacement placement(
        {Whole(0, 0, 1920, 1080), {{1920, 0, 1280, 1024}, {1920, 0, 1280, 964}}});
    const struct {
        const char* what;
        WindowState saved;
        // An empty result means the saved placement is refused. Restore moves a window but does
        // not resize it: over the dock y becomes 964 - 900 = 64, and from the lost display x
        // becomes 1920 - 540 = 1380. A height of 1000 cannot fit into 964, so that record is
        // dropped instead of shrunk.
        std::optional<WindowState> expected;
    } cases[] = {
        {"inside the first", {{100, 50, 540, 960}, false}, WindowState{{100, 50, 540, 960}, false}},
        {"fullscreen is kept", {{100, 50, 540, 960}, true}, WindowState{{100, 50, 540, 960}, true}},
        {"on the second", {{2100, 0, 500, 900}, false}, WindowState{{2100, 0, 500, 900}, false}},
        {"over the second's dock: moved up",
         {{2100, 100, 500, 900}, false},
         WindowState{{2100, 64, 500, 900}, false}},
        {"over the first's left edge",
         {{-200, 50, 540, 960}, false},
         WindowState{{0, 50, 540, 960}, false}},
        {"on a display that has gone: onto the first",
         {{5000, 10, 540, 960}, false},
         WindowState{{1380, 10, 540, 960}, false}},
        {"taller than the second's usable area", {{2000, 0, 600, 1000}, false}, std::nullopt},
        {"below the minimum", {{100, 50, 200, 300}, false}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(placement.Restore(c.saved), c.expected) << c.what;
}

TEST(WindowPlacement, FrameIsKeptOnTheScreen) {
    const WindowPlacement placement({Whole(0, 0, 1280, 1024)});
    // 20 at the top, 5 at the bottom and 1 on either side.
    const FrameBorders titled{20, 1, 5, 1};
    const struct {
        const char* what;
        ScreenRect inside;
        // Both rectangles are the inside of the window, without its frame. The full-height case
        // keeps 1024 - 20 - 5 = 999 rows, and its width follows the shape down to 561. In the last
        // case 800 + 480 + 1 is one pixel past 1280, so x drops to 799.
        ScreenRect expected;
    } cases[] = {
        {"fits with its frame", {396, 97, 489, 870}, {396, 97, 489, 870}},
        {"as tall as the screen: shrunk to leave room for the title",
         {352, 0, 576, 1024},
         {352, 20, 561, 999}},
        {"its title above the screen: moved down", {100, 5, 540, 960}, {100, 20, 540, 960}},
        {"its right border off the screen: moved left", {800, 40, 480, 900}, {799, 40, 480, 900}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placement.FitFrame(c.inside, titled), c.expected) << c.what;
}

TEST(WindowPlacement, DisplaysWithoutAreasFallBack) {
    // No usable area reported: the whole display is usable; no display at all: a common one.
    EXPECT_EQ(WindowPlacement({DisplayArea{{0, 0, 1280, 1024}, {}}}).Displays().front().usable,
              (ScreenRect{0, 0, 1280, 1024}));
    // The list of displays is never left empty, so front() is valid even here.
    EXPECT_EQ(WindowPlacement(std::vector<DisplayArea>{}).Displays().front().bounds,
              (ScreenRect{0, 0, 1024, 768}));
}

TEST(WindowPrefs, RoundTripsThroughThePreferenceFile) {
    Testing::TestEngine engine;
    EXPECT_FALSE(WindowPrefs::Load(engine->Prefs()).has_value()) << "nothing remembered yet";
    // A negative x is an ordinary value for a window partly off the screen, and must survive the
    // round trip.
    const WindowState state{{-40, 25, 600, 1000}, true};
    WindowPrefs::Store(engine->Prefs(), state);
    // A fresh store on the same folder reads the file back.
    Platform::Preferences reread(engine->Data(), engine->GetLog());
    EXPECT_EQ(WindowPrefs::Load(reread), state);
    // Removing one key is enough to make Load refuse the whole record.
    reread.DeleteKey(WindowPrefs::kHeight);
    EXPECT_FALSE(WindowPrefs::Load(reread).has_value()) << "a partial record is no record";
}

// A preference file edited by hand (or damaged) may hold any integer: a placement far off
// every screen is not taken back, and is said once.
TEST(WindowPrefs, OutOfRangeValuesAreRefusedWithOneLine) {
    struct Case {
        const char* file;
        // The key expected in the log line. The first x fits an int by itself, but adding the
        // width of 600 would pass 2147483647.
        const char* key;
    } cases[] = {
        {R"({"window_x":2147483600,"window_y":10,"window_width":600,"window_height":1000})",
         "window_x"},
        {R"({"window_x":0,"window_y":-2147483648,"window_width":600,"window_height":1000})",
         "window_y"},
        {R"({"window_x":0,"window_y":0,"window_width":2147483647,"window_height":1000})",
         "window_width"},
        {R"({"window_x":0,"window_y":0,"window_width":600,"window_height":-5})", "window_height"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Testing::TestEngine engine;
        // Written before the Preferences object is built, so that the object finds this file.
        ASSERT_TRUE(engine->Data().Write(Platform::Preferences::kFileName, c.file));
        Platform::Preferences prefs(engine->Data(), engine->GetLog());
        EXPECT_FALSE(WindowPrefs::Load(prefs).has_value());
        // The second call is deliberate: it is refused again, but the count below must stay at
        // one.
        EXPECT_FALSE(WindowPrefs::Load(prefs).has_value());
        EXPECT_EQ(engine->GetLog().Count(std::string("Preference ") + c.key), 1u);
    }
}

// The arithmetic stays in range whatever rectangle it is handed.
TEST(WindowPlacement, ExtremeRectanglesStayInRange) {
    const WindowPlacement placement({DisplayArea{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // A corner near the top of the range, one at the bottom, and a size as large as an int allows.
    for (const ScreenRect r : {ScreenRect{kMax - 10, kMax - 10, 600, 1000},
                               ScreenRect{kMin, kMin, 600, 1000}, ScreenRect{0, 0, kMax, kMax}}) {
        const ScreenRect fitted = placement.FitFrame(r, {30, 2, 2, 2});
        EXPECT_TRUE(placement.Displays().front().usable.Contains(fitted) || fitted.w > 1920 ||
                    fitted.h > 1080);
        // Refusing is a valid answer; only a placement that is handed back has to lie on the
        // screen.
        if (const auto restored = placement.Restore({r, false})) {
            EXPECT_TRUE(placement.Displays().front().usable.Contains(restored->rect));
        }
        // With plain int sums, 2147483637 + 600 could wrap to a negative right edge and seem to
        // lie inside.
        EXPECT_FALSE(ScreenRect({0, 0, 100, 100}).Contains(r));
    }
}

}  // namespace
}  // namespace Lexora::Platform::Sdl
