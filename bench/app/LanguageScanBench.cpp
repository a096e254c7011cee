// SPDX-License-Identifier: GPL-3.0-or-later
// Looking over the language folders for the settings screen's row, with three languages of
// the shipped catalogue's size (its catalogue and level files under languages/es, fr, de):
// each catalogue is read and every level file looked for. BM_CheckOneLanguage is the check
// of the language a start plays; BM_ScanShippedAssets looks over the shipped assets' own
// language folders, whatever they hold.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/languages/LanguageFolders.h"
#include "platform/FileSystem.h"
#include "platform/TextAssets.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

struct ThreeLanguages {
    std::string root = Lexora::Testing::MakeTempDir("bench-languages");
    ThreeLanguages() {
        const fs::path shipped = LEXORA_ASSETS_DIR;
        std::string catalogue = *Lexora::Platform::FileSystem::ReadAll(shipped / "catalogue.json");
        for (const char* code : {"es", "fr", "de"}) {
            const fs::path folder = fs::path(root) / "languages" / code;
            fs::create_directories(folder);
            fs::copy(shipped / "levels", folder / "levels", fs::copy_options::recursive);
            std::ofstream(folder / "catalogue.json")
                << "{\"language\": \"" << code << "\"," << catalogue.substr(1);
        }
    }
    ~ThreeLanguages() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

void BM_ScanThreeLanguages(benchmark::State& state) {
    static const ThreeLanguages assets;
    const Lexora::Platform::TextAssets folder(assets.root);
    for (auto _ : state) {
        const auto scan = Lexora::ScanLanguages(folder);
        if (scan.playable.size() != 4) state.SkipWithError("a language did not scan as playable");
        benchmark::DoNotOptimize(scan);
    }
}
BENCHMARK(BM_ScanThreeLanguages)->Unit(benchmark::kMillisecond);

// What a start in another language than English checks on the main thread.
void BM_CheckOneLanguage(benchmark::State& state) {
    static const ThreeLanguages assets;
    const Lexora::Platform::TextAssets folder(assets.root);
    for (auto _ : state) {
        if (!Lexora::LanguageFolderProblem(folder, "es").empty())
            state.SkipWithError("the folder did not check as playable");
    }
}
BENCHMARK(BM_CheckOneLanguage)->Unit(benchmark::kMillisecond);

void BM_ScanShippedAssets(benchmark::State& state) {
    const Lexora::Platform::TextAssets folder(LEXORA_ASSETS_DIR);
    for (auto _ : state) benchmark::DoNotOptimize(Lexora::ScanLanguages(folder));
}
BENCHMARK(BM_ScanShippedAssets)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
