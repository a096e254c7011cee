// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scenes/StartupScene.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/Backgrounds.h"
#include "app/ElementHelpers.h"
#include "app/Theme.h"
#include "audio_fx/LoadingScene.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"

namespace Lexora {

using namespace Build;
using Platform::Color;
using Platform::Element;
using Platform::Sprites;
using Platform::Vec2;
namespace Names = StartupSceneNames;

namespace {

// The menus' palette, so the start-up scene runs straight into the main screen.
constexpr Color kMenuColor = Color::Hex(0x7B61FF);
constexpr const char* kTitleText = "LEXORA";
constexpr float kTile = 150;
constexpr float kTileGap = 14;
constexpr int kTitleFontSize = 104;
constexpr float kTitleY = 180;
constexpr Vec2 kBarSize{640, 44};
constexpr float kBarY = -260;
// The margin by which the fill is smaller than the track, so that the track shows as a rim around
// it.
constexpr float kBarInset = 7;

void AddTitle(Element& parent, const Theme& theme) {
    const std::string title = kTitleText;
    const float step = kTile + kTileGap;
    // Each letter takes a tile and a gap, less the gap after the last one: six letters give 6 *
    // 164 - 14 = 970 units.
    const float width = step * static_cast<float>(title.size()) - kTileGap;
    Element* row = Child(parent, Names::kTitle, {0, kTitleY}, {width, kTile});
    for (std::size_t i = 0; i < title.size(); ++i) {
        // Tile centres run evenly about the row's middle: for six letters from -485 + 75 = -410 to
        // 410.
        const float x = -width / 2 + kTile / 2 + step * static_cast<float>(i);
        // Even tiles sit 8 units up and odd ones 8 down, and the tilt below alternates with the
        // same parity.
        Element* tile = Child(*row, "tile", {x, i % 2 ? -8.f : 8.f}, {kTile, kTile});
        tile->SetLocalEulerAngles({0, 0, i % 2 ? -4.f : 4.f});
        Picture(*Stretched(*tile, "shadow", 8, {0, -12}), Sprites::SoftShadow(30, 20),
                Color::Black().WithAlpha(0.35f));
        Picture(*Stretched(*tile, "face"),
                Sprites::RoundedGradient(30, Color::White(), theme.cardBottom), Color::White());
        // One char makes one tile, so the title has to stay plain ASCII; a multi-byte letter would
        // be split over several tiles.
        Label(*Stretched(*tile, "letter", 0, {0, -4}), std::string(1, title[i]), kTitleFontSize,
              theme.cardInk);
    }
    // Translations differ in length, so the tagline may shrink from 40 down to the minimum size to
    // stay within its 900 units.
    ShrinkToFit(*Label(*Child(parent, "Tagline", {0, kTitleY - 170}, {900, 60}),
                       Tr("Find every word in the wheel"), 40, theme.subtitle),
                kMinFontSize, 40);
}

}  // namespace

StartupSceneParts BuildStartupScene(Element& canvas, std::function<float()> preparedFraction) {
    const Theme theme = Theme::ForPack(kMenuColor);
    Picture(*Stretched(canvas, "Background"), MainBackground(), Color::White());
    Element* centre = Stretched(canvas, "Content");
    AddTitle(*centre, theme);

    Element* bar = Child(*centre, Names::kProgressBar, {0, kBarY}, kBarSize);
    Picture(*Stretched(*bar, "shadow", 6, {0, -6}), Sprites::SoftShadow(1e4f, 14),
            Color::Black().WithAlpha(0.3f));
    Picture(*Stretched(*bar, "track"), Sprites::Get("pill"), theme.pill);
    StartupSceneParts parts;
    parts.fill = Picture(
        *Stretched(*bar, Names::kProgressFill, -kBarInset),
        Sprites::RoundedGradient(1e4f, Palette::Lighter(theme.coinGold, 0.2f), theme.coinGold),
        Color::White());
    parts.fill->SetFillMethod(Platform::Image::FillMethod::Horizontal);
    // Starts empty to agree with the 0% label, since both change only once the loader first
    // reports progress.
    parts.fill->SetFillAmount(0);
    parts.percent = Label(*Child(*centre, Names::kProgressText, {0, kBarY - 70}, {600, 56}),
                          TrFormat("Loading {0}%", {"0"}), 36, theme.subtitle);

    parts.loader = canvas.CreateChild(Names::kLoader)->AddComponent<LoadingScene>();
    parts.loader->preparedFraction = std::move(preparedFraction);
    // The loader keeps the callback, so it holds Refs and skips whichever of the two elements has
    // gone.
    Platform::Ref<Platform::Image> fill(parts.fill);
    Platform::Ref<Platform::Text> percent(parts.percent);
    parts.loader->onProgress = [fill, percent](float progress) {
        if (Platform::Image* f = fill.Get()) f->SetFillAmount(progress);
        // Rounding down means 100% shows only when progress reaches 1: 0.999 still reads 99%.
        if (Platform::Text* p = percent.Get())
            p->SetText(TrFormat("Loading {0}%",
                                {std::to_string(static_cast<int>(std::floor(progress * 100)))}));
    };
    return parts;
}

// The builder keeps its own copy of the progress source and passes on a copy at each build, so the
// scene can be loaded more than once. The returned parts can be dropped, as the elements belong to
// the canvas and the loader drives them through its callback.
void RegisterStartupScene(Platform::Engine& engine, std::function<float()> preparedFraction) {
    engine.RegisterScene(kStartupScene, {{}, [preparedFraction](Element& canvas) {
                                             BuildStartupScene(canvas, preparedFraction);
                                         }});
}

}  // namespace Lexora
