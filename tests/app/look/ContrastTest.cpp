// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the player can see reads at 4.5:1 or better against what is drawn under it, in
// every style, on every screen and popup: measured on rendered frames. Each screen is drawn
// twice, with its texts and with them made clear; the pixels that change are the letters,
// their colour in the first frame is the ink and in the second the background.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/SceneNames.h"
#include "app/Theme.h"
#include "app/look/LookScenes.h"
#include "app/popups/PopupParts.h"
#include "platform/Element.h"
#include "platform/Graphic.h"
#include "platform/Text.h"

namespace Lexora {
namespace {

using Platform::Color;
using Platform::Text;
using Platform::Vec2;
using Platform::Headless::FrameImage;
using Testing::LookShot;

struct Reading {
    std::string text;
    float ratio = 21;
};

Color PixelColor(const FrameImage& image, std::size_t i) {
    return {image.rgba[i] / 255.f, image.rgba[i + 1] / 255.f, image.rgba[i + 2] / 255.f, 1};
}

/// The text's box on the frame, in rows from the top, clipped to the frame.
struct Box {
    int x0, y0, x1, y1;
};
Box ScreenBox(const Text& text, const FrameImage& frame) {
    const Platform::Element* e = text.GetElement();
    const Platform::Rect r = e->GetRect();
    float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
    for (const Vec2 corner : {Vec2{r.xMin(), r.yMin()}, Vec2{r.xMax(), r.yMin()},
                              Vec2{r.xMin(), r.yMax()}, Vec2{r.xMax(), r.yMax()}}) {
        const Vec2 p = e->LocalToWorld(corner);
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    }
    const auto clampX = [&](float v) { return std::clamp(int(v), 0, frame.width); };
    const auto clampY = [&](float v) { return std::clamp(int(v), 0, frame.height); };
    return {clampX(xMin), clampY(frame.height - yMax), clampX(xMax), clampY(frame.height - yMin)};
}

/// The contrast of one text from the two frames; none when it changed too few pixels to be
/// seen (hidden, clear or covered).
std::optional<float> Measure(const Box& box, const FrameImage& with, const FrameImage& without) {
    std::vector<std::pair<int, std::size_t>> changed;
    int most = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const std::size_t i = (std::size_t(y) * std::size_t(with.width) + std::size_t(x)) * 4;
            int diff = 0;
            for (int k = 0; k < 3; ++k)
                diff += std::abs(int(with.rgba[i + k]) - int(without.rgba[i + k]));
            if (diff > 0) changed.emplace_back(diff, i);
            most = std::max(most, diff);
        }
    // The letters' cores: where the ink covers the background the most.
    std::vector<std::size_t> core;
    for (const auto& [diff, i] : changed)
        if (diff * 10 >= most * 9) core.push_back(i);
    if (core.size() < 6 || most < 12) return std::nullopt;
    float ink = 0, ground = 0;
    for (const std::size_t i : core) {
        ink += Palette::Luminance(PixelColor(with, i));
        ground += Palette::Luminance(PixelColor(without, i));
    }
    ink /= float(core.size()), ground /= float(core.size());
    if (std::getenv("LEXORA_CONTRAST_DEBUG"))
        std::cout << "box " << box.x0 << "," << box.y0 << "-" << box.x1 << "," << box.y1 << " core "
                  << core.size() << " most " << most << " ink " << ink << " ground " << ground
                  << "\n";
    return (std::max(ink, ground) + 0.05f) / (std::min(ink, ground) + 0.05f);
}

/// Whether the text lies in a layer drawn over the popups' dimmer (the popups, the coin
/// counter lifted over them).
bool OverTheDimmer(const Platform::Element* e) {
    for (; e; e = e->Parent())
        if (e->Name() == PopupNames::kLayer || e->Name() == GameSceneNames::kCoinCounterLayer)
            return true;
    return false;
}

/// With a popup up, the screen under it is dimmed on purpose: only what is over the dimmer
/// is read.
std::vector<Reading> ReadTexts(Platform::Headless::HeadlessApp& app, bool popupUp) {
    Platform::Engine& engine = app.GetEngine();
    std::vector<Text*> texts;
    engine.ForEachGraphicInDrawOrder([&](Platform::Graphic& g) {
        auto* t = dynamic_cast<Text*>(&g);
        if (t && !t->GetText().empty() && (!popupUp || OverTheDimmer(t->GetElement())))
            texts.push_back(t);
    });
    const FrameImage with = app.CaptureFrame();
    std::vector<Color> colors;
    for (Text* t : texts) {
        colors.push_back(t->GetColor());
        t->SetColor(t->GetColor().WithAlpha(0));
    }
    const FrameImage without = app.CaptureFrame();
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->SetColor(colors[i]);
    std::vector<Reading> readings;
    for (Text* t : texts)
        if (const auto ratio = Measure(ScreenBox(*t, with), with, without))
            readings.push_back({t->GetText(), *ratio});
    return readings;
}

const LookShot kShots[] = {
    {"main", "", 25},
    {"pack", "", 25},
    {"level", "", 25},
    {"game", "", 25},
    {"game", "", 193},
    {"settings", "", 25},
    {"game", "level_complete", 25},
    {"game", "not_enough_coins", 25},
    {"level", "", 2040},
    {"game", "", 2040},
    {"main", "statistics", 2040},
    {"game", "extra_words", 2040},
};

TEST(ContrastTest, EveryTextReadsAtFourAndAHalfToOneInEveryStyle) {
    const char* styles[] = {"light", "dark", "high contrast"};
    for (int style = 0; style < 3; ++style) {
        float lowest = 21;
        std::string lowestWhere;
        for (const LookShot& shot : kShots) {
            SCOPED_TRACE(std::string(styles[style]) + ", " + Testing::Describe(shot));
            auto app = Testing::OpenLook(style, shot, {540, 960});
            if (const char* keep = std::getenv("LEXORA_KEEP_PICTURES"))
                app->RenderToPng(std::string(keep) + "/contrast-" + std::to_string(style) + "-" +
                                 shot.screen + "-" + shot.popup + "-" + std::to_string(shot.level) +
                                 ".png");
            const std::vector<Reading> readings = ReadTexts(*app, *shot.popup != 0);
            EXPECT_GT(readings.size(), 2u) << "too few texts seen";
            for (const Reading& r : readings) {
                EXPECT_GE(r.ratio, 4.5f) << "\"" << r.text << "\" in " << styles[style] << " on "
                                         << Testing::Describe(shot);
                if (r.ratio < lowest) {
                    lowest = r.ratio;
                    lowestWhere = "\"" + r.text + "\" on " + Testing::Describe(shot);
                }
            }
        }
        std::cout << "[contrast] " << styles[style] << ": lowest " << lowest << ":1, "
                  << lowestWhere << "\n";
    }
}

}  // namespace
}  // namespace Lexora
