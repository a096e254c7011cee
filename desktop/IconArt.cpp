/*
 * Draws the application icon off screen at a requested pixel size and returns it as RGBA with real
 * transparency. Render sets up a temporary engine, lets Build lay the artwork out in fixed canvas
 * units, ticks once and collects a single draw list. That list is drawn by SDL's software renderer
 * over black and then over white, and Matte works out alpha and colour from the two pictures while
 * shrinking them. The colours follow the first pack in the catalogue, through the theme made from
 * it.
 */
#include "IconArt.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/Theme.h"
#include "app/ThickLine.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/headless/TempDirectory.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"

namespace Lexora::Icon {

namespace {
using Platform::Color;
using Platform::Element;
using Platform::Image;
using Platform::Sprites;
using Platform::Text;
using Platform::Vec2;

// The icon is laid out on a square canvas of this many units a side.
constexpr float kUnits = 1024;
// The rounded square leaves the margin icon themes expect round the artwork.
constexpr float kMargin = 48;
constexpr float kCornerRadius = 200;
constexpr float kWheelDiameter = 760;
// Distance from the wheel's centre to each letter's centre, in canvas units.
constexpr float kLetterRadius = 218;
constexpr int kLetterSize = 230;
// Below this many pixels letters turn to smudges: the wheel shows dots instead.
constexpr int kSmallestLettered = 48;
constexpr float kPi = 3.14159265f;
// Meadow's green, should the catalogue be unreadable.
constexpr Color kFallbackPack{0.36f, 0.7f, 0.33f, 1};

// Reads the colour of the catalogue's first pack. Only the first three components are used, and
// alpha is set to 1.
Color FirstPackColor(const std::string& assetsDir) {
    std::ifstream in(assetsDir + "/catalogue.json");
    // With exceptions off, a missing or malformed file gives a discarded value, which the next
    // line turns into the fallback colour.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) return kFallbackPack;
    const auto& packs = doc.value("packInfos", nlohmann::json::array());
    if (!packs.is_array() || packs.empty() || !packs[0].contains("color")) return kFallbackPack;
    const auto& c = packs[0]["color"];
    if (!c.is_array() || c.size() < 3) return kFallbackPack;
    return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1};
}

Element* Square(Element& parent, const char* name, Vec2 centre, float side) {
    Element* e = parent.CreateChild(name);
    e->SetAnchoredPosition(centre);
    e->SetSizeDelta({side, side});
    return e;
}

void Paint(Element& e, const Platform::Sprite* sprite, Color color) {
    auto* image = e.AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(false);
}

// Creates the artwork from back to front: backdrop, glow, wheel, line, letters. `size` is the icon
// size asked for, not the larger size it is drawn at, because legibility depends on the final
// pixels.
void Build(Element& canvas, const Theme& theme, int size) {
    Paint(*Square(canvas, "Backdrop", {}, kUnits - 2 * kMargin),
          Sprites::RoundedGradient(kCornerRadius, theme.backgroundTop, theme.backgroundBottom),
          Color::White());
    Paint(*Square(canvas, "Glow", {0, 40}, 860), Sprites::Get("radial_glow"), theme.backgroundGlow);
    Paint(*Square(canvas, "Rim", {0, -10}, kWheelDiameter), Sprites::Get("disc"), theme.pack);
    // 36 units narrower than the rim disc, so an 18-unit ring of the pack colour stays visible.
    // Alpha is forced to 1 to keep the rim's colour from showing through the wheel.
    Paint(*Square(canvas, "Wheel", {0, -10}, kWheelDiameter - 36), Sprites::Get("disc"),
          theme.wheelDisc.WithAlpha(1));

    const char* letters[] = {"L", "E", "X"};
    std::vector<Vec2> points;
    for (int i = 0; i < 3; ++i) {
        // The angles are 90, 210 and 330 degrees, which puts the points at about (0, 208), (-189,
        // -119) and (189, -119). The -10 matches the wheel's own offset, so the two must change
        // together.
        const float angle = (90.f + 120.f * static_cast<float>(i)) * kPi / 180.f;
        points.push_back({kLetterRadius * std::cos(angle), -10 + kLetterRadius * std::sin(angle)});
    }
    Element* line = canvas.CreateChild("Line");
    line->StretchToParent();
    auto* thick = line->AddComponent<ThickLine>();
    thick->SetPoints({points[0], points[1], points[2]});
    // Small icons need a thicker line: at 32 pixels, 70 units would be about 2.2 pixels wide and
    // 110 units about 3.4.
    thick->SetWidth(size >= kSmallestLettered ? 70 : 110);
    thick->SetColor(Palette::Lighter(theme.pack, 0.1f).WithAlpha(0.9f));
    thick->SetEndColor(Palette::Darker(theme.pack, 0.05f).WithAlpha(0.9f));
    thick->SetRaycastTarget(false);

    for (int i = 0; i < 3; ++i) {
        Element* spot = Square(canvas, letters[i], points[static_cast<std::size_t>(i)], 300);
        if (size < kSmallestLettered) {
            spot->SetSizeDelta({170, 170});
            Paint(*spot, Sprites::Get("disc"), theme.wheelInk);
            continue;
        }
        auto* text = spot->AddComponent<Text>();
        text->SetText(letters[i]);
        text->SetFontSize(kLetterSize);
        text->SetColor(theme.wheelInk);
        text->SetAlignment(Platform::TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
    }
}

struct SurfaceRenderer {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The renderer draws into the surface, so it goes first. Either may be null when creation
    // failed.
    ~SurfaceRenderer() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// Drawn this many times larger than asked and averaged down, so that even the smallest icon
// gets exact edge coverage (the meshes' own soft fringe is about a pixel wide).
int Supersampling(int size) {
    // Integer division, then a clamp: 32 and 256 give 4, 300 gives 3, 600 gives 1, and 2048 gives
    // 0, which is raised to 1. `size` must not be zero; Render's range check sees to that.
    return std::clamp(1024 / size, 1, 4);
}

/// The icon with its transparency recovered from two opaque renderings, over black and
/// over white: where they differ, the picture lets the ground through. (The software
/// renderer's own alpha arithmetic drifts a little with each translucent layer.) Then
/// averaged down by `factor` in premultiplied colour.
Platform::Sdl::FrameImage Matte(const Platform::Sdl::FrameImage& onBlack,
                                const Platform::Sdl::FrameImage& onWhite, int factor) {
    // Both pictures must have the same size, a multiple of `factor`, as Render makes them; each
    // output pixel then covers a full block of factor × factor samples.
    Platform::Sdl::FrameImage out;
    out.width = onBlack.width / factor;
    out.height = onBlack.height / factor;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    const auto at = [&](const Platform::Sdl::FrameImage& image, int x, int y, int c) {
        return static_cast<int>(
            image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)) *
                           4 +
                       static_cast<std::size_t>(c)]);
    };
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            double premultiplied[3] = {0, 0, 0}, alpha = 0;
            for (int sy = y * factor; sy < (y + 1) * factor; ++sy)
                for (int sx = x * factor; sx < (x + 1) * factor; ++sx) {
                    // Sum over three channels of how much brighter the pixel is on white. An
                    // opaque pixel gives 0 and alpha 255, an empty one 765 and alpha 0.
                    // Half-covering red is (128, 0, 0) on black and (255, 127, 127) on white: 381,
                    // so alpha 128.
                    int through = 0;
                    for (int c = 0; c < 3; ++c) {
                        // Over black the ground adds nothing, so the value read is already colour
                        // times alpha.
                        premultiplied[c] += at(onBlack, sx, sy, c);
                        through += at(onWhite, sx, sy, c) - at(onBlack, sx, sy, c);
                    }
                    alpha += std::clamp(255 - through / 3.0, 0.0, 255.0);
                }
            const double samples = static_cast<double>(factor) * factor;
            std::uint8_t* p =
                &out.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                           static_cast<std::size_t>(x)) *
                          4];
            const double a = alpha / samples;
            // Divides the averaged colour by the averaged alpha. With one opaque red sample in
            // four, both average 63.75, so the pixel stays full red at alpha 64 instead of
            // darkening at the edge. Alpha 0 gives black and avoids dividing by zero.
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(
                    a > 0 ? std::clamp(std::lround(premultiplied[c] / samples * 255 / a), 0L, 255L)
                          : 0);
            p[3] = static_cast<std::uint8_t>(std::lround(a));
        }
    return out;
}
}  // namespace

// On failure returns an empty image and, if `error` is not null, stores the reason there; on
// success `error` is left untouched.
Platform::Sdl::FrameImage Render(const std::string& assetsDir, int size, std::string* error) {
    const auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return Platform::Sdl::FrameImage{};
    };
    if (size < 8 || size > 4096) return fail("icon size out of range: " + std::to_string(size));
    const int factor = Supersampling(size);
    const int drawn = size * factor;
    // Declared before the engine, so the folder outlives the engine that uses it.
    Platform::Headless::TempDirectory data("lexora-icon-");
    Platform::EngineConfig config;
    config.assetsDir = assetsDir;
    config.dataDir = data.Path();
    config.screenSize = {static_cast<float>(drawn), static_cast<float>(drawn)};
    config.referenceResolution = {kUnits, kUnits};
    Platform::Engine engine(config);
    // The fonts go in before Build creates any text, and the tick comes before the draw list is
    // collected.
    Platform::Sdl::InstallFonts(engine);
    Build(engine.Canvas(), Theme::ForPack(FirstPackColor(assetsDir)), size);
    engine.Tick(1.0 / 60);

    SurfaceRenderer target;
    target.surface = SDL_CreateRGBSurfaceWithFormat(0, drawn, drawn, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target.surface) target.renderer = SDL_CreateSoftwareRenderer(target.surface);
    // One check covers both failures: without a surface the renderer is never created and stays
    // null.
    if (!target.renderer) return fail(std::string("cannot render off-screen: ") + SDL_GetError());
    Platform::Sdl::SdlRenderer renderer(target.renderer);
    Platform::DrawList list;
    Platform::BuildDrawList(engine, list);
    // The same list is drawn twice and only the ground changes, so Matte can read any difference
    // as transparency. The first picture must be read back before the second draw replaces it.
    renderer.Draw(list, Color::Black());
    const Platform::Sdl::FrameImage onBlack = renderer.ReadPixels();
    renderer.Draw(list, Color::White());
    const Platform::Sdl::FrameImage onWhite = renderer.ReadPixels();
    if (onBlack.Empty() || onWhite.Empty())
        return fail(std::string("cannot read the icon back: ") + SDL_GetError());
    return Matte(onBlack, onWhite, factor);
}

}  // namespace Lexora::Icon
