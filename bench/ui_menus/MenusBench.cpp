// SPDX-License-Identifier: GPL-3.0-or-later
// The menus built by the real scene with its real item builders, at two sizes: the shipped
// game's (four packs of four categories, the first category holding forty levels) and a
// catalogue of 32,000 levels (160 packs of ten categories of twenty levels).
//
// - UpdateUI: the play button, the pack list and the level list of the chosen category set
//   up again (the refresh the menus do after every level start), without and with the frame
//   that lays the lists out.
// - A frame during a screen swipe, with both lists built: the pack list slides out while
//   the level list slides in (and back again), ticked as the game runs it, without and with
//   collecting the frame's triangles.
// - A frame while the pack list scrolls: one wheel step and the frame after it, down the
//   whole list and back to the top.
//
// The counters: pack cards and level tiles in use, and the elements of the whole scene.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameScene.h"
#include "app/SceneNames.h"
#include "content/CatalogueFile.h"
#include "content/LevelData.h"
#include "game/GameController.h"
#include "platform/DrawList.h"
#include "platform/Element.h"
#include "platform/ScrollView.h"
#include "platform/headless/HeadlessApp.h"
#include "ui/menus/UIController.h"
#include "ui/screens/ScreenController.h"

namespace {

using Lexora::Platform::Headless::HeadlessApp;
using Lexora::Platform::Headless::HeadlessOptions;

/// The shape of a catalogue: packs of categories, the first category of the first pack
/// holding `firstCategoryLevels` and every other one `levels`.
struct Shape {
    int packs, categories, firstCategoryLevels, levels;
};
constexpr Shape kShipped{4, 4, 40, 5};
constexpr Shape kLarge{160, 10, 20, 20};

std::string Level(int n) {
    const std::string letters[] = {"CAT", "STONE", "GARDEN", "PLANETS"};
    const std::string& l = letters[n % 4];
    return R"({"id":"bench-)" + std::to_string(n) + R"(","type":1,"letters":")" + l +
           R"(","words":[{"word":")" + l + R"("}]})";
}

Lexora::CatalogueFile BenchCatalogue(const Shape& shape) {
    Lexora::CatalogueFile file;
    file.settings.wordFile = "words/extra_words.txt";
    int n = 0;
    const char* backgrounds[] = {"bg_meadow", "bg_ocean", "bg_dusk", "bg_aurora"};
    for (int p = 0; p < shape.packs; ++p) {
        file.packInfos.push_back({"Pack " + std::to_string(p + 1),
                                  Lexora::Platform::Color{0.2f + 0.2f * (p % 4), 0.6f, 0.5f, 1},
                                  backgrounds[p % 4],
                                  {}});
        for (int c = 0; c < shape.categories; ++c) {
            Lexora::CategoryInfo category;
            category.displayName = "Category " + std::to_string(c + 1);
            category.coinsAwarded = 25;
            const int levels = p == 0 && c == 0 ? shape.firstCategoryLevels : shape.levels;
            for (int i = 0; i < levels; ++i)
                category.levelFiles.push_back(
                    {"levels/" + std::to_string(n) + ".json", Level(n++)});
            file.packInfos.back().categoryInfos.push_back(std::move(category));
        }
    }
    return file;
}

const Shape& ShapeOf(const benchmark::State& state) {
    return state.range(0) == 0 ? kShipped : kLarge;
}

int CountElements(const Lexora::Platform::Element& e) {
    int n = 1;
    for (const auto& child : e.Children()) n += CountElements(*child);
    return n;
}

struct Menus {
    std::unique_ptr<HeadlessApp> app;
    Lexora::UIController* ui = nullptr;
    Lexora::ScreenController* screens = nullptr;

    explicit Menus(const Shape& shape) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        HeadlessOptions options;
        options.assetsDir = LEXORA_ASSETS_DIR;
        app = std::make_unique<HeadlessApp>(options);
        Lexora::GameSceneOptions scene;
        scene.catalogue = BenchCatalogue(shape);
        Lexora::BuildGameScene(app->GetEngine().Canvas(), std::move(scene));
        app->Step(2);
        ui = Lexora::UIController::Instance();
        screens = Lexora::ScreenController::Instance();
        // The first category is chosen, so UpdateUI rebuilds that list too; then back.
        ui->OnCategorySelected(&Lexora::GameController::Instance()->PackInfos()[0], 0);
        app->Step(30);
        screens->Back();
        app->Step(30);
    }

    /// Items in use in a list.
    static double InUse(const Lexora::Platform::Ref<Lexora::Platform::Element>& list) {
        double n = 0;
        if (const auto* e = list.Get())
            for (const auto& child : e->Children()) n += child->ActiveSelf() ? 1 : 0;
        return n;
    }
    void Count(benchmark::State& state) const {
        state.counters["packs"] = InUse(ui->packListContainer);
        state.counters["levels"] = InUse(ui->levelListContainer);
        state.counters["elements"] = CountElements(app->GetEngine().Canvas());
    }
};

// Every menu benchmark runs on the shipped catalogue (large:0) and on one of 32,000 levels
// (large:1), five times, reporting the aggregates.
void ShippedAndLarge(benchmark::internal::Benchmark* b) {
    b->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5);
    b->ReportAggregatesOnly(true);
}

void BM_UpdateUI(benchmark::State& state) {
    Menus menus(ShapeOf(state));
    for (auto _ : state) menus.ui->UpdateUI();
    menus.Count(state);
}
BENCHMARK(BM_UpdateUI)->Apply(ShippedAndLarge);

void BM_UpdateUIAndLayoutFrame(benchmark::State& state) {
    Menus menus(ShapeOf(state));
    auto& engine = menus.app->GetEngine();
    for (auto _ : state) {
        menus.ui->UpdateUI();
        engine.Tick(1.0 / 60);
    }
}
BENCHMARK(BM_UpdateUIAndLayoutFrame)->Apply(ShippedAndLarge);

/// Frames of a swipe between the pack list and the level list, forward and back in turn.
template <typename Frame>
void Swipe(benchmark::State& state, Menus& menus, Frame&& frame) {
    constexpr int kFramesPerSwipe = 20;  // 0.33 s of the 0.35 s swipe
    int n = 0;
    bool forward = true;
    for (auto _ : state) {
        if (n++ % kFramesPerSwipe == 0) {
            state.PauseTiming();
            menus.app->Step(5);  // the previous swipe ends, its delayed hide fires
            if (forward)
                menus.screens->Show(Lexora::ScreenController::LevelScreenId);
            else
                menus.screens->Back();
            forward = !forward;
            state.ResumeTiming();
        }
        frame();
    }
}

void BM_FrameDuringSwipe(benchmark::State& state) {
    Menus menus(ShapeOf(state));
    auto& engine = menus.app->GetEngine();
    Swipe(state, menus, [&] { engine.Tick(1.0 / 60); });
    menus.Count(state);
}
BENCHMARK(BM_FrameDuringSwipe)->Apply(ShippedAndLarge);

void BM_FrameAndDrawListDuringSwipe(benchmark::State& state) {
    Menus menus(ShapeOf(state));
    auto& engine = menus.app->GetEngine();
    Lexora::Platform::DrawList list;
    Swipe(state, menus, [&] {
        engine.Tick(1.0 / 60);
        Lexora::Platform::BuildDrawList(engine, list);
        benchmark::DoNotOptimize(list.batches.data());
    });
    state.counters["vertices"] = static_cast<double>(list.VertexCount());
}
BENCHMARK(BM_FrameAndDrawListDuringSwipe)->Apply(ShippedAndLarge);

void BM_FrameWhilePackListScrolls(benchmark::State& state) {
    Menus menus(ShapeOf(state));
    auto& engine = menus.app->GetEngine();
    Lexora::Platform::Element* viewport =
        engine.Canvas().FindInSubtree(Lexora::GameSceneNames::kPackList);
    auto* scroll = viewport->GetComponent<Lexora::Platform::ScrollView>();
    menus.screens->Show(Lexora::ScreenController::PackScreenId);
    menus.app->Step(30);
    const Lexora::Platform::Vec2 centre = viewport->Position().XY();
    double ends = 0;
    for (auto _ : state) {
        if (scroll->ScrollOffset().y >= scroll->MaxScrollOffset().y) {
            ++ends;
            state.PauseTiming();
            scroll->SetScrollOffset({0, 0});
            engine.Tick(1.0 / 60);
            state.ResumeTiming();
        }
        engine.Scroll(centre, {0, -1});
        engine.Tick(1.0 / 60);
    }
    menus.Count(state);
    state.counters["ends"] = ends;
}
BENCHMARK(BM_FrameWhilePackListScrolls)->Apply(ShippedAndLarge);

}  // namespace

BENCHMARK_MAIN();
