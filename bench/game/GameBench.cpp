// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the catalogue, the word list and word resolution:
//  - building and numbering a catalogue of 10,000 unparsed levels already in memory;
//  - reading a catalogue of 1,000 level files from disk as start-up does;
//  - loading the word list into the set on the worker, against merely reading the file and
//    splitting its lines (the ratio is reported as a counter);
//  - OnWordSelected on a grid level, per outcome.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/CatalogueFile.h"
#include "content/LoadExtraWordsWorker.h"
#include "foundation/SaveManager.h"
#include "foundation/WorkerThread.h"
#include "game/GameController.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/TextAssets.h"
#include "support/TestEngine.h"

namespace {

using namespace Lexora;
namespace fs = std::filesystem;

// The number changes only the id; the grid is the same for each level. SEAT runs along row 0 and
// SAT down column 0, sharing the S; TEA starts on SAT's T at row 2, and ATE goes down from TEA's A
// at column 2. ATE ends in row 4, the last of the five rows.
std::string LevelText(int n) {
    const std::string id = "level-" + std::to_string(n);
    return R"({"id":")" + id +
           R"(","type":0,"letters":"SEAT","rowCount":5,"colCount":4,"words":[)"
           R"({"word":"SEAT","vertical":false,"rowIndex":0,"colIndex":0},)"
           R"({"word":"SAT","awardCoins":true,"vertical":true,"rowIndex":0,"colIndex":0,"coinIndices":[1]},)"
           R"({"word":"TEA","vertical":false,"rowIndex":2,"colIndex":0},)"
           R"({"word":"ATE","vertical":true,"rowIndex":2,"colIndex":2}]})";
}

// packs x categories x levels, every level text in memory.
std::vector<PackInfo> MemoryCatalogue(int packs, int categories, int levels) {
    std::vector<PackInfo> tree(static_cast<std::size_t>(packs));
    // Runs on across packs and categories, so each level text has its own id, from 1 up to packs x
    // categories x levels, although the file name is the same for all.
    int n = 0;
    for (auto& pack : tree) {
        pack.categoryInfos.resize(static_cast<std::size_t>(categories));
        for (auto& category : pack.categoryInfos)
            for (int k = 0; k < levels; ++k)
                category.levelFiles.push_back({"levels/l.json", LevelText(++n)});
    }
    return tree;
}

void BM_BuildCatalogue10000(benchmark::State& state) {
    // 10 packs x 10 categories x 100 levels make the 10,000 reported below; change the two
    // together.
    const auto entries = MemoryCatalogue(10, 10, 100);
    for (auto _ : state) {
        // The entries become the levels, so every pass starts from a fresh copy of them.
        state.PauseTiming();
        auto tree = entries;
        state.ResumeTiming();
        // Fills the LevelDatas of each category in place, which is why the tree cannot be used for
        // a second pass.
        CreateCategoryLevelDatas(tree, {});
        benchmark::DoNotOptimize(
            tree.back().categoryInfos.back().LevelDatas.back().GameLevelNumber);
    }
    state.counters["levels"] = 10000;
}
BENCHMARK(BM_BuildCatalogue10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A catalogue of 1,000 level files on disk: 5 packs x 10 categories x 20 levels.
struct DiskCatalogue {
    // Made before the constructor body runs and removed with everything in it by the destructor,
    // so the object must live as long as anything reads from the directory.
    std::string root = Testing::MakeTempDir("bench-catalogue");
    DiskCatalogue() {
        // A file stream does not create missing directories, so this comes before the first level
        // is written.
        fs::create_directories(root + "/levels");
        // The ordered type writes the keys in the order they are added here.
        nlohmann::ordered_json catalogue = {{"wordFile", "words.txt"},
                                            {"packInfos", nlohmann::ordered_json::array()}};
        int n = 0;
        for (int p = 0; p < 5; ++p) {
            nlohmann::ordered_json pack = {{"packName", "Pack " + std::to_string(p)},
                                           {"color", {1, 1, 1, 1}},
                                           {"background", "bg"},
                                           {"categoryInfos", nlohmann::ordered_json::array()}};
            for (int c = 0; c < 10; ++c) {
                nlohmann::ordered_json category = {{"displayName", "C"},
                                                   {"coinsAwarded", 25},
                                                   {"levelFiles", nlohmann::ordered_json::array()}};
                for (int l = 0; l < 20; ++l) {
                    // The counter goes up before use, giving levels/1.json to levels/1000.json,
                    // and the same value goes into the level's id. The name is relative to the
                    // root, as the catalogue stores it.
                    const std::string name = "levels/" + std::to_string(++n) + ".json";
                    // The stream is a temporary, so the file is flushed and closed at the end of
                    // this statement.
                    std::ofstream(root + "/" + name) << LevelText(n);
                    category["levelFiles"].push_back(name);
                }
                // The array takes a copy, so the category is added only once its level names are
                // complete; the same goes for each pack below.
                pack["categoryInfos"].push_back(category);
            }
            catalogue["packInfos"].push_back(pack);
        }
        std::ofstream(root + "/catalogue.json") << catalogue.dump();
    }
    ~DiskCatalogue() { fs::remove_all(root); }
};

void BM_ReadCatalogueFromDisk1000(benchmark::State& state) {
    DiskCatalogue disk;
    // Rooted at the temporary directory, so the relative names in the catalogue resolve to the
    // files written there.
    Platform::TextAssets assets(disk.root);
    for (auto _ : state) {
        // The callback supplies the text of each level file by path, so these loads are part of
        // the measured time, along with parsing the catalogue.
        auto catalogue =
            ReadCatalogueFile(*assets.Load("catalogue.json"),
                              [&](const std::string& path) { return assets.Load(path); });
        CreateCategoryLevelDatas(catalogue->packInfos, {});
        benchmark::DoNotOptimize(catalogue->packInfos.size());
    }
    state.counters["levels"] = 1000;
}
BENCHMARK(BM_ReadCatalogueFromDisk1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The shipped list when it has at least 100,000 words, else a generated one of 120,000.
struct WordFile {
    std::string path = LEXORA_ASSETS_DIR "/words/extra_words.txt";
    std::string generated;
    WordFile() {
        const auto text = Platform::FileSystem::ReadAll(path);
        // Newlines stand for words here. A file that cannot be read falls through to the generated
        // list, and the early return leaves generated empty, which tells the destructor there is
        // nothing to delete.
        if (text && std::count(text->begin(), text->end(), '\n') >= 100000) return;
        generated = Testing::MakeTempDir("bench-words") + "/words.txt";
        std::ofstream out(generated);
        for (int i = 0; i < 120000; ++i) {
            std::string word;
            // Writes i + 1 in base 26, lowest digit first, with a for 0. So i = 0 gives "b", and i
            // = 25 gives 26, which becomes "ab". Starting from 1 avoids an empty word, and
            // different numbers give different words.
            for (int v = i + 1; v > 0; v /= 26) word.push_back(static_cast<char>('a' + v % 26));
            out << word << '\n';
        }
        path = generated;
    }
    ~WordFile() {
        // Removes the whole temporary directory, not just the file in it. The check keeps the
        // shipped list's folder from being deleted.
        if (!generated.empty()) fs::remove_all(fs::path(generated).parent_path());
    }
};

// Read the file, then build the set on the worker thread and wait for it as the game does.
std::size_t LoadOnWorker(const std::string& path) {
    // The text is read on the calling thread and put in the job before the worker gets it; only
    // building the set happens on the worker.
    auto job = std::make_unique<LoadExtraWordsWorker>();
    job->wordFileContents = *Platform::FileSystem::ReadAll(path);
    WorkerThread thread(std::move(job));
    while (!thread.Job().Stopped()) std::this_thread::yield();
    // The cast holds because the job is the one created above. The words are taken only after the
    // job has stopped, so the two threads do not use the set at once.
    return static_cast<LoadExtraWordsWorker&>(thread.Job()).TakeWords()->Size();
}

// Read the file and split it into its lines, nothing else.
std::size_t ReadAndSplit(const std::string& path) {
    const auto text = *Platform::FileSystem::ReadAll(path);
    // Each line becomes its own string, so the copying and any allocation count towards the split
    // time.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.emplace_back(text, start, end - start);
    // The loop stops at the last newline, so the rest is added here. A text ending in a newline
    // yields one empty last entry: "a\nb\n" counts as 3.
    lines.emplace_back(text, start);
    return lines.size();
}

// The cheapest split: views into the text, no copies.
std::size_t ReadAndSplitViews(const std::string& path) {
    const auto text = *Platform::FileSystem::ReadAll(path);
    // The views point into text and are valid only while it lives, so the function returns their
    // number and not the views.
    std::vector<std::string_view> lines;
    const std::string_view all(text);
    std::size_t start = 0;
    for (std::size_t end; (end = all.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.push_back(all.substr(start, end - start));
    lines.push_back(all.substr(start));
    return lines.size();
}

void BM_WordListOnWorker(benchmark::State& state) {
    WordFile file;
    std::size_t words = 0;
    for (auto _ : state) benchmark::DoNotOptimize(words = LoadOnWorker(file.path));
    // The size of the set from the last pass, not a sum over passes.
    state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_WordListOnWorker)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_WordListReadAndSplit(benchmark::State& state) {
    WordFile file;
    // The file is read again on each pass, as in LoadOnWorker, so both figures include the read.
    for (auto _ : state) benchmark::DoNotOptimize(ReadAndSplit(file.path));
}
BENCHMARK(BM_WordListReadAndSplit)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_WordListReadAndSplitViews(benchmark::State& state) {
    WordFile file;
    for (auto _ : state) benchmark::DoNotOptimize(ReadAndSplitViews(file.path));
}
BENCHMARK(BM_WordListReadAndSplitViews)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Both in one iteration, alternating, so the ratio compares like with like.
void BM_WordListRatio(benchmark::State& state) {
    WordFile file;
    using Clock = std::chrono::steady_clock;
    // Totals over all passes, in milliseconds.
    double load = 0, split = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(LoadOnWorker(file.path));
        // Ends the load and starts the split, so nothing between the two goes uncounted.
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(ReadAndSplit(file.path));
        const auto t2 = Clock::now();
        load += std::chrono::duration<double, std::milli>(t1 - t0).count();
        split += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    state.counters["load_ms"] = load / static_cast<double>(state.iterations());
    state.counters["split_ms"] = split / static_cast<double>(state.iterations());
    // The ratio of the totals, in which the iteration count cancels out: 90 ms of loading against
    // 30 ms of splitting gives 3, however many passes there were.
    state.counters["ratio"] = load / split;
}
BENCHMARK(BM_WordListRatio)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Neighbours that do nothing, so the figure is the controller's own work.
struct QuietBoard : IWordBoard {
    void Initialize() override {}
    void Setup(const ActiveLevel&) override {}
    void Clear() override {}
    void ShowWord(const WordData&) override {}
    void ShowLetterForHint(const WordData&, int) override {}
    void ShakeWord(const WordData&) override {}
    // Hands out a reference to the member, so the board must outlive its use by subscribers.
    // Nothing here raises the event; the benchmarks call the controller directly.
    Platform::Event<int, int>& OnWordBoardCellClicked() override { return clicked; }
    Platform::Event<int, int> clicked;
};
struct QuietWheel : ILetterWheel {
    void Initialize() override {}
    void Setup(const ActiveLevel&) override {}
    Platform::Event<const std::string&>& OnWordSelected() override { return selected; }
    Platform::Event<const std::string&>& OnSelectedLettersUpdated() override { return updated; }
    Platform::Event<const std::string&> selected, updated;
};
// One object fills seven of the controller's neighbour slots, which works because the interfaces
// are separate bases and each slot takes its own.
struct QuietRest : ISelectedLetters,
                   IExtraWords,
                   IUIController,
                   ICoinController,
                   ISoundManager,
                   IAdController,
                   IFlairTextAnimator {
    void SetSelectedLetters(const std::string&, Platform::Color) override {}
    void SetCorrect() override {}
    void SetWrong() override {}
    void SetAlreadyFound() override {}
    void SetExtraWord(Platform::Element*) override {}
    void SetNumExtraWordsFound(int) override {}
    void Shake() override {}
    Platform::Element* FlightTarget() override { return nullptr; }
    void OnNewLevelStarted() override {}
    void UpdateUI() override {}
    void UpdatePlayerSelectingHint() override {}
    void SetCoinsText(int) override {}
    void AddArrivingCoins(int, int) override {}
    void SettleCoins(int) override {}
    void PlaySound(const std::string&) override {}
    void ShowInterstitialAd() override {}
    bool IsInState(int, const std::string&) const override { return false; }
    void Play(const std::string&) override {}
};

// A headless scene with the controller on a grid level of eight words and the word list
// loaded.
struct GridScene {
    Testing::TestEngine engine;
    QuietBoard grid, list;
    QuietWheel wheel;
    QuietRest rest;
    GameController* game = nullptr;

    GridScene() {
        CatalogueFile catalogue;
        catalogue.settings.wordFile = "words/extra_words.txt";
        CategoryInfo category;
        // Words without "vertical" run across. RATE goes down column 3 and crosses three others:
        // STARE at its R in row 0, ARE at its A in row 1 and TARE at its E in row 3. That makes it
        // the word with crossings to check in BM_OnWordSelectedGridFound.
        category.levelFiles.push_back(
            {"bench.json",
             std::string(
                 R"({"id":"bench","type":0,"letters":"STARE",)"
                 R"("rowCount":7,"colCount":7,"words":[)"
                 R"({"word":"STARE","rowIndex":0,"colIndex":0},{"word":"SEAT","vertical":true,"rowIndex":0,"colIndex":0},)"
                 R"({"word":"RATE","vertical":true,"rowIndex":0,"colIndex":3},{"word":"TARE","rowIndex":3,"colIndex":0},)"
                 R"({"word":"ARE","rowIndex":1,"colIndex":3},{"word":"RATS","vertical":true,"rowIndex":1,"colIndex":4},)"
                 R"({"word":"TEAS","rowIndex":6,"colIndex":0},{"word":"STAR","vertical":true,"rowIndex":3,"colIndex":6}]})")});
        catalogue.packInfos.push_back({"p", Platform::Color::White(), "", {std::move(category)}});
        auto& root = *engine->Canvas().CreateChild("scene");
        root.CreateChild("saves")->AddComponent<Quillfeather::SaveManager>();
        auto* element = root.CreateChild("game");
        // Kept inactive until the catalogue and all neighbours are set, so the controller is not
        // activated half wired; SetActive(true) below comes last.
        element->SetActive(false);
        game = element->AddComponent<GameController>();
        game->Configure(std::move(catalogue));
        auto& n = game->Neighbours();
        n.wordBoardGrid = &grid;
        n.wordBoardList = &list;
        n.letterWheel = &wheel;
        n.selectedLetters = &rest;
        n.extraWords = &rest;
        n.flairText = &rest;
        n.uiController = &rest;
        n.coinController = &rest;
        n.soundManager = &rest;
        n.adController = &rest;
        element->SetActive(true);
        // The word list arrives from the background, so frames are run until the controller has
        // it, with a short sleep to leave the loader some processor time. Without this wait the
        // extra-word case could be measured with no list.
        while (!game->HasExtraWords()) {
            engine.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        game->StartLevel(1);
        // A level that fails to start leaves no active level, and the run stops here instead of
        // reporting figures for nothing.
        if (!game->CurrentActiveLevel()) {
            std::fprintf(stderr, "the benchmark level cannot be played\n");
            std::abort();
        }
    }
};

// The word in before, if there is one, is selected once outside the timed loop to bring the level
// into the state the case needs. The timed word is then repeated on the same level, so its outcome
// must be the same on each pass.
void BM_OnWordSelectedGrid(benchmark::State& state, const char* word, const char* before) {
    GridScene scene;
    if (*before) scene.game->OnWordSelected(before);
    for (auto _ : state) scene.game->OnWordSelected(word);
}
BENCHMARK_CAPTURE(BM_OnWordSelectedGrid, wrong, "TSRAE", "")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// The first, untimed selection finds RATE, so each timed one meets a word already found.
BENCHMARK_CAPTURE(BM_OnWordSelectedGrid, already_found_level_word, "RATE", "RATE")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// TSAR is not among the eight level words, so it is judged by the word list; the untimed selection
// makes it an extra word found before.
BENCHMARK_CAPTURE(BM_OnWordSelectedGrid, already_found_extra_word, "TSAR", "TSAR")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A new level word each time: placed, crossing words checked, shown, saved to disk.
void BM_OnWordSelectedGridFound(benchmark::State& state) {
    GridScene scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.game->StartLevel(1);
        // The assignment goes through the pointer and replaces the record's contents in place, so
        // the active level sees a fresh one. Without it, RATE would be new only on the first pass
        // and the rest would measure the already-found case.
        auto record = scene.game->CurrentActiveLevel()->levelSaveData;
        *record = LevelSaveData(*scene.game->CurrentActiveLevel()->levelData);
        state.ResumeTiming();
        scene.game->OnWordSelected("RATE");
    }
}
BENCHMARK(BM_OnWordSelectedGridFound)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
