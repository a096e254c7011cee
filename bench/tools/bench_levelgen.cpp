// Level generation over the committed benchmark seeds (100 six-letter and 100 seven-letter
// common words, at most 8 words a level). Reports the median time per level and the
// quality figures of the levels made: words per level, crossings per word, fill, invalid
// and disconnected levels.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "levelgen/LevelGenerator.h"
#include "levelgen/QualityFigures.h"
#include "levelgen/WordList.h"

namespace {

using namespace Lexora::Tools;

constexpr int kMaxWords = 8;
constexpr uint64_t kSeed = 1;

const WordList& Words() {
    static const WordList words = [] {
        auto list = WordList::Load(LEXORA_ASSETS_DIR "/words/common_words.txt");
        if (!list) throw std::runtime_error("cannot read common_words.txt");
        return *list;
    }();
    return words;
}

const std::vector<std::string>& Seeds() {
    static const std::vector<std::string> seeds = [] {
        auto list = ReadSeedWords(LEXORA_SOURCE_DIR "/tools/content/bench_seeds.txt");
        if (!list) throw std::runtime_error("cannot read bench_seeds.txt");
        return *list;
    }();
    return seeds;
}

GeneratorOptions Options(int beamWidth) {
    GeneratorOptions options;
    options.maxWords = kMaxWords;
    options.crossword.beamWidth = beamWidth;
    return options;
}

// Each iteration makes all 200 levels; the median of the per-level times is reported as
// the counter "median_us" (the benchmark's own time is per pass over the seeds).
void BM_GenerateLevels(benchmark::State& state) {
    LevelGenerator generator(Words(), Options(static_cast<int>(state.range(0))));
    const auto& seeds = Seeds();
    std::vector<double> micros;
    micros.reserve(seeds.size() * 64);
    for (auto _ : state) {
        for (size_t i = 0; i < seeds.size(); ++i) {
            auto start = std::chrono::steady_clock::now();
            auto level = generator.Generate(seeds[i], "b", LevelKind::Grid, kSeed);
            auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(level);
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2),
                     micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["levels"] = benchmark::Counter(static_cast<double>(seeds.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate);

    QualityFigures quality = MeasureQuality(generator, seeds, LevelKind::Grid, kSeed, kMaxWords);
    state.counters["words_per_level"] = quality.wordsPerLevel;
    state.counters["crossings_per_word"] = quality.crossingsPerWord;
    state.counters["fill_pct"] = quality.fillPercent;
    state.counters["invalid"] = quality.invalid;
    state.counters["disconnected"] = quality.disconnected;
    state.counters["not_generated"] = quality.notGenerated;
}
BENCHMARK(BM_GenerateLevels)->Arg(8)->ArgName("beam")->Unit(benchmark::kMillisecond);

// The sub-anagram scan alone: every common word the seed's letters spell.
void BM_Candidates(benchmark::State& state) {
    LevelGenerator generator(Words(), Options(8));
    const auto& seeds = Seeds();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.Candidates(seeds[i++ % seeds.size()]));
    }
}
BENCHMARK(BM_Candidates)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
