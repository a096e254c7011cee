// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of a busy headless scene: 2,000 elements in 20 laid-out rows, 500 running
// property animations (a fifth of them resizing cells, so every row is laid out again each
// frame), waiting routines, and the mesh building of the draw list (no rasterising).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "ui/UIAnimation.h"

using namespace Lexora;
using namespace Lexora::Platform;

namespace {

// A routine with no end: each row gets one, so BM_FrameTick has 20 of them waiting, each due about
// four times per second of scene time.
struct Ticker : Component {
    int wakes = 0;
    Routine Loop() {
        for (;;) {
            co_await WaitSeconds(0.25);
            ++wakes;
        }
    }
    void Start() override { StartRoutine(Loop()); }
};

// The animations argument is a cap, reached only if enough cells qualify; rows are filled from the
// top one down.
std::unique_ptr<Engine> BuildScene(int rows, int perRow, int animations) {
    const auto data = std::filesystem::temp_directory_path() / "lexora-bench-engine";
    auto engine = std::make_unique<Engine>(
        EngineConfig{.assetsDir = LEXORA_ASSETS_DIR, .dataDir = data.string()});
    int animated = 0;
    for (int r = 0; r < rows; ++r) {
        Element* row = engine->Canvas().CreateChild("row");
        row->SetAnchoredPosition({0, 900.f - static_cast<float>(r) * 90.f});
        row->SetSizeDelta({1000, 80});
        row->AddComponent<Ticker>();
        auto* layout = row->AddComponent<HorizontalLayoutGroup>();
        layout->SetSpacing(1);
        // Widths are left to the cells, so a Width animation shifts its neighbours. At the
        // starting size, 99 cells of 9 and 98 gaps of 1 take 989 of the row's 1000.
        layout->SetChildControlSize(false, false);
        layout->SetChildForceExpand(false, false);
        for (int i = 0; i < perRow; ++i) {
            Element* cell = row->CreateChild("cell");
            cell->SetSizeDelta({9, 60});
            auto* image = cell->AddComponent<Image>();
            image->SetSprite(Sprites::RoundedRect(4));
            image->SetColor(Color::Hex(0x4a90d9));
            // Cells 0, 4, up to 96 qualify, 25 in a row of 99, so 20 rows give exactly the 500
            // asked for.
            if (i % 4 != 0 || animated >= animations) continue;
            UIAnimation* anim = nullptr;
            // The five kinds take turns: 500 animations make 100 of each, and 25 in a row include
            // five that change a width.
            switch (animated % 5) {
                case 0:
                    anim = UIAnimation::Width(cell, 6, 12, 0.8f);
                    break;
                case 1:
                    anim = UIAnimation::ScaleY(cell, 0.5f, 1.5f, 0.6f);
                    break;
                case 2:
                    anim =
                        UIAnimation::Color(image, Color::Hex(0xff8800), Color::Hex(0x22cc88), 1.0f);
                    break;
                case 3:
                    anim = UIAnimation::RotationZ(cell, -20, 20, 0.9f);
                    break;
                default:
                    anim = UIAnimation::Alpha(cell, 0.2f, 1.0f, 0.7f);
                    break;
            }
            // The animations have to outlast the measurement: the longest lasts 1.0 s, which is
            // only 60 ticks, so one pass of each would leave later frames idle.
            anim->loopType = UIAnimation::LoopType::Reverse;
            anim->style = UIAnimation::Style::EaseOut;
            anim->Play();
            ++animated;
        }
    }
    // One frame runs here, so work done only on the first frame stays out of the timed loop.
    engine->Tick(1.0 / 60);
    return engine;
}

void BM_FrameTick(benchmark::State& state) {
    auto engine = BuildScene(20, 99, 500);  // 20 rows + 1,980 cells = 2,000 elements
    DrawList drawList;
    for (auto _ : state) {
        engine->Tick(1.0 / 60);
        BuildDrawList(*engine, drawList);
        benchmark::DoNotOptimize(drawList.batches.data());
    }
    // Counts the vertices of the last frame's list, as the same list object is used for each
    // frame.
    state.counters["vertices"] = static_cast<double>(drawList.VertexCount());
}
BENCHMARK(BM_FrameTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
