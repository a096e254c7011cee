// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the shipped definitions file (assets/words/definitions.txt):
//  - loading it as the loading job does (whole-file read, checks and index), and the
//    checks and index alone from text already in memory; the file's size and entry counts
//    are reported as counters;
//  - looking up a word once it is loaded, over every level word of the catalogue and over
//    a spread of the extra words (base forms, inflected words and unknown words); the
//    median of the single lookups is reported as "median_us".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Definitions.h"

namespace {

using namespace Lexora;

const std::string kPath = std::string(LEXORA_ASSETS_DIR "/") + std::string(Definitions::kAssetPath);

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const Definitions& Loaded() {
    static const auto definitions = [] {
        std::string error;
        auto loaded = Definitions::Load(kPath, &error);
        if (!loaded) throw std::runtime_error(error);
        return loaded;
    }();
    return *definitions;
}

void Describe(benchmark::State& state, std::size_t bytes) {
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["base_forms"] = static_cast<double>(Loaded().BaseFormCount());
    state.counters["inflected_words"] = static_cast<double>(Loaded().InflectedWordCount());
}

void BM_LoadDefinitionsFile(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto definitions = Definitions::Load(kPath, &error);
        if (!definitions) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(definitions.get());
    }
    Describe(state, ReadFile(kPath).size());
}
BENCHMARK(BM_LoadDefinitionsFile)->Unit(benchmark::kMillisecond);

void BM_ParseDefinitionsText(benchmark::State& state) {
    const std::string text = ReadFile(kPath);
    for (auto _ : state) {
        state.PauseTiming();
        std::string copy = text;
        state.ResumeTiming();
        auto definitions = Definitions::Parse(std::move(copy));
        benchmark::DoNotOptimize(definitions.get());
    }
    Describe(state, text.size());
}
BENCHMARK(BM_ParseDefinitionsText)->Unit(benchmark::kMillisecond);

std::vector<std::string> LevelWords() {
    std::ifstream catalogueFile(LEXORA_ASSETS_DIR "/catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(catalogueFile);
    std::set<std::string> words;
    for (const auto& pack : catalogue["packInfos"])
        for (const auto& category : pack["categoryInfos"])
            for (const auto& file : category["levelFiles"]) {
                std::ifstream levelFile(std::string(LEXORA_ASSETS_DIR "/") +
                                        file.get<std::string>());
                const nlohmann::json level = nlohmann::json::parse(levelFile);
                for (const auto& entry : level["words"])
                    words.insert(entry["word"].get<std::string>());
            }
    return {words.begin(), words.end()};
}

// Every 11th word of the list, upper-cased as a selection is, so the lookups hop across the
// whole file instead of staying in the cache.
std::vector<std::string> ExtraWords() {
    std::istringstream lines(ReadFile(LEXORA_ASSETS_DIR "/words/extra_words.txt"));
    std::vector<std::string> words;
    std::string line;
    for (std::size_t i = 0; std::getline(lines, line); ++i) {
        if (i % 11) continue;
        for (char& c : line) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        words.push_back(line);
    }
    return words;
}

void RunLookups(benchmark::State& state, const std::vector<std::string>& words) {
    const Definitions& definitions = Loaded();
    std::vector<double> micros;
    micros.reserve(words.size() * 16);
    std::size_t known = 0, lookups = 0;
    for (auto _ : state) {
        for (const std::string& word : words) {
            const auto start = std::chrono::steady_clock::now();
            const auto definition = definitions.Lookup(word);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(definition);
            known += definition.has_value();
            ++lookups;
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2),
                     micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["words"] = static_cast<double>(words.size());
    state.counters["known_pct"] = 100.0 * static_cast<double>(known) / static_cast<double>(lookups);
    state.SetItemsProcessed(static_cast<std::int64_t>(lookups));
}

void BM_LookUpLevelWords(benchmark::State& state) {
    static const std::vector<std::string> words = LevelWords();
    RunLookups(state, words);
}
BENCHMARK(BM_LookUpLevelWords)->Unit(benchmark::kMillisecond);

void BM_LookUpExtraWords(benchmark::State& state) {
    static const std::vector<std::string> words = ExtraWords();
    RunLookups(state, words);
}
BENCHMARK(BM_LookUpExtraWords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
