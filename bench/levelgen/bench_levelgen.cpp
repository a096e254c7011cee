// SPDX-License-Identifier: GPL-3.0-or-later
// Level generation over the committed benchmark seeds (100 six-letter and 100 seven-letter
// common words, at most 8 words a level). Reports the median time per level and the
// quality figures of the levels made: words per level, crossings per word, fill, invalid
// and disconnected levels. Also the daily level as the game builds it (median per day over
// a year of dates; the budget is 5 ms), the daily pools of a list and reading the
// common-words list it is made from.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/QualityFigures.h"
#include "levelgen/DailyLevel.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/WordList.h"

namespace {

using namespace Lexora::LevelGen;
using Lexora::Tools::MeasureQuality;
using Lexora::Tools::QualityFigures;
using Lexora::Tools::ReadSeedWords;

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

double Median(std::vector<double>& values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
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
    state.counters["median_us"] = Median(micros);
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

// One daily level per iteration, for a year of consecutive dates from 2025-01-01; the
// counter "median_us" is the median over every level built.
void BM_DailyLevel(benchmark::State& state) {
    const uint64_t first = DailySeedForDate(2025, 1, 1);
    std::vector<double> micros;
    uint64_t day = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto level = GenerateDailyLevel(Words(), first + day++ % 365);
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(level);
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["median_us"] = Median(micros);
}
BENCHMARK(BM_DailyLevel)->Unit(benchmark::kMicrosecond);

// The daily pools of a list, which the game's loader builds once before the first daily
// level: English's list (the full tiers) and Spanish's (the list's own tiers, whose seeds
// are tried in their grids).
void BM_DailyPool(benchmark::State& state) {
    const bool spanish = state.range(0) == 1;
    static const WordList es = [] {
        auto list = WordList::Load(LEXORA_ASSETS_DIR "/languages/es/words/common_words.txt",
                                   *Lexora::LetterRules::ForLanguage("es"));
        if (!list) throw std::runtime_error("cannot read the Spanish common_words.txt");
        return *list;
    }();
    const WordList& words = spanish ? es : Words();
    for (auto _ : state) benchmark::DoNotOptimize(DailyPool(words).CycleWeeks());
    state.counters["cycle_weeks"] = DailyPool(words).CycleWeeks();
}
BENCHMARK(BM_DailyPool)->Arg(0)->Arg(1)->ArgName("es")->Unit(benchmark::kMillisecond);

// The list as the game reads it: the text of the asset, then the ranked list with its
// letter signatures. Done once a run, before the first daily level.
void BM_CommonWordsFromText(benchmark::State& state) {
    std::ifstream in(LEXORA_ASSETS_DIR "/words/common_words.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string contents = text.str();
    for (auto _ : state) {
        benchmark::DoNotOptimize(WordList::FromText(contents));
    }
    state.counters["words"] = WordList::FromText(contents).Size();
}
BENCHMARK(BM_CommonWordsFromText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
