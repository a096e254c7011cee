// SPDX-License-Identifier: GPL-3.0-or-later
// Console commands per second: a whole command as a bot sends it, from the line to the
// written answer (the parse, the frames it runs, the state read off the game, the JSON text),
// on the shipped catalogue's first level with fonts loaded, as `lexora --console` runs it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/console/ConsoleSession.h"
#include "platform/headless/TempDirectory.h"

namespace {

using Lexora::Console::ConsoleSession;
using Lexora::Console::SessionOptions;

struct Session {
    Lexora::Platform::Headless::TempDirectory data{"lexora-bench-console-"};
    std::unique_ptr<ConsoleSession> console;

    Session() {
        SessionOptions options;
        options.assetsDir = LEXORA_ASSETS_DIR;
        options.dataDir = data.Path();
        options.nowUtcMillis = 1772442000000;  // 2026-03-02T09:00:00Z
        options.echoLog = false;
        console = std::make_unique<ConsoleSession>(options);
        std::string error;
        if (!console->Start(&error)) std::abort();
        Run("start 1");
        Run("tick 1");
    }
    std::size_t Run(const std::string& line) {
        const auto answer = console->Execute(line);
        return answer ? answer->dump().size() : 0;
    }
};

void Measure(benchmark::State& state, const std::string& line) {
    Session session;
    std::size_t bytes = 0;
    for (auto _ : state) bytes += session.Run(line);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["answer_bytes"] =
        static_cast<double>(bytes) /
        static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

// A drag across all three letters of level 1 ("ONW") that spells no word: the wheel, the
// judgement, the shake and the answer, with the level left as it was.
void BM_ConsoleSpell(benchmark::State& state) {
    Measure(state, "spell NWO");
}
BENCHMARK(BM_ConsoleSpell)->Unit(benchmark::kMicrosecond);

// One second of play: 60 frames of the game screen, then the answer.
void BM_ConsoleTick1(benchmark::State& state) {
    Measure(state, "tick 1");
}
BENCHMARK(BM_ConsoleTick1)->Unit(benchmark::kMillisecond);

// The answer alone: the state read off the game and written as JSON.
void BM_ConsoleState(benchmark::State& state) {
    Measure(state, "state");
}
BENCHMARK(BM_ConsoleState)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
