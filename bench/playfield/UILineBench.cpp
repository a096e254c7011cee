// SPDX-License-Identifier: GPL-3.0-or-later
// Rebuilding the selection line for a full seven-letter selection with the spline on: what
// happens on every pointer move while the line follows the finger.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/Element.h"
#include "platform/Engine.h"
#include "playfield/PlayfieldSettings.h"
#include "playfield/UILine.h"

namespace {

using Lexora::UILine;
using Lexora::Platform::Vec2;

// Seven letters on a wheel of radius 220, visited in a zig-zag, plus the finger point.
std::vector<Vec2> SevenLetterSelection() {
    std::vector<Vec2> points;
    const int order[] = {0, 3, 1, 5, 2, 6, 4};
    for (const int i : order) {
        const float theta = 2 * 3.14159265f * static_cast<float>(i) / 7;
        points.push_back({-220 * std::sin(theta), 220 * std::cos(theta)});
    }
    points.push_back({40, -30});
    return points;
}

void BM_SelectionLineRebuild(benchmark::State& state) {
    Lexora::Platform::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path().string();
    Lexora::Platform::Engine engine(config);
    auto* line = engine.Canvas().CreateChild("Line")->AddComponent<UILine>();
    line->Configure(Lexora::LineSettings{});
    const auto points = SevenLetterSelection();
    std::size_t vertices = 0;
    for (auto _ : state) {
        line->SetPoints(points);
        vertices = line->GetMeshes().front().vertices.size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_SelectionLineRebuild)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
