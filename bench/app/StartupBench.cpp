// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the game to the first frame that shows a level, with catalogues of 320, 3,200
// and 32,000 levels (the game program also 204,800) written fresh for every run and then put
// out of the page cache (posix_fadvise: the machine cannot drop all its caches, but it can
// drop a file's), so every asset is read from the disk. Sounds, music and the word lists are
// the shipped ones and the fonts the system's; the level files are the shipped levels again
// under new ids, in packs of ten categories of twenty levels. LEXORA_GAME names another
// build's game program for BM_HeadlessGame, to compare two builds on the same files.
//
// Counters: levels, the process's resident memory after the first frame and its peak during
// the start-up (run one size per process, --benchmark_filter=/32000/, for a clean figure).
//
// The in-process figure carries the benchmark's own memory (the shipped level texts it copies
// from, the benchmark library), so BM_HeadlessGame also runs the real game program headless on
// the same fresh catalogues and reports the whole process's peak as the kernel counted it.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "game/GameController.h"
#include "platform/FileSystem.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sdl/FontFinder.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using Lexora::Platform::Headless::HeadlessApp;
using Lexora::Platform::Headless::HeadlessOptions;

// The shipped level texts, in catalogue order.
std::vector<nlohmann::json> ShippedLevels() {
    const std::string assets = LEXORA_ASSETS_DIR;
    const auto catalogue =
        nlohmann::json::parse(*Lexora::Platform::FileSystem::ReadAll(assets + "/catalogue.json"));
    std::vector<nlohmann::json> levels;
    for (const auto& pack : catalogue["packInfos"])
        for (const auto& category : pack["categoryInfos"])
            for (const auto& file : category["levelFiles"])
                levels.push_back(nlohmann::json::parse(*Lexora::Platform::FileSystem::ReadAll(
                    assets + "/" + file.get<std::string>())));
    return levels;
}

// An assets folder with a catalogue of `count` fresh level files and links to the rest.
// Writes the file's pages to the disk and drops them from the page cache, so its next read
// comes from the disk.
void Evict(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

void EvictTree(const fs::path& root) {
    for (const auto& entry :
         fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink))
        if (entry.is_regular_file()) Evict(entry.path());
}

struct FreshAssets {
    std::string root = Lexora::Testing::MakeTempDir("bench-startup");

    FreshAssets(int count, const std::vector<nlohmann::json>& shipped) {
        const std::string assets = LEXORA_ASSETS_DIR;
        // The fonts are the system's, found as the installed game finds them.
        for (const char* folder : {"sounds", "music", "words"})
            fs::create_directory_symlink(assets + "/" + folder, root + "/" + folder);
        nlohmann::ordered_json catalogue = {{"wordFile", "words/extra_words.txt"},
                                            {"packInfos", nlohmann::ordered_json::array()}};
        const char* backgrounds[] = {"bg_meadow", "bg_ocean", "bg_dusk", "bg_aurora"};
        constexpr int kPerCategory = 20, kPerPack = 10;
        for (int n = 0; n < count; ++n) {
            const int category = n / kPerCategory, pack = category / kPerPack;
            if (n % (kPerCategory * kPerPack) == 0)
                catalogue["packInfos"].push_back(
                    {{"packName", "Pack " + std::to_string(pack + 1)},
                     {"color", {0.36, 0.7, 0.33, 1.0}},
                     {"background", backgrounds[pack % 4]},
                     {"categoryInfos", nlohmann::ordered_json::array()}});
            auto& categories = catalogue["packInfos"].back()["categoryInfos"];
            if (n % kPerCategory == 0)
                categories.push_back({{"displayName", "Category " + std::to_string(category + 1)},
                                      {"coinsAwarded", 25},
                                      {"levelFiles", nlohmann::ordered_json::array()}});
            const std::string dir =
                "levels/p" + std::to_string(pack) + "/c" + std::to_string(category % kPerPack);
            if (n % kPerCategory == 0) fs::create_directories(root + "/" + dir);
            const std::string name = dir + "/" + std::to_string(n % kPerCategory + 1) + ".json";
            nlohmann::json level = shipped[static_cast<std::size_t>(n) % shipped.size()];
            level["id"] = "level-" + std::to_string(n + 1);
            std::ofstream(root + "/" + name) << level.dump(2);
            categories.back()["levelFiles"].push_back(name);
        }
        std::ofstream(root + "/catalogue.json") << catalogue.dump(2);
        MakeCold();
    }
    void MakeCold() const {
        EvictTree(root);
        // The system's fonts, which the game reads as the installed game does.
        const auto fonts = Lexora::Platform::Sdl::FontFinder::ForAssets(root + "/fonts");
        for (const char* font : {"DejaVuSans-Bold", "DejaVuSans"})
            if (const std::string path = fonts.PathOf(font); !path.empty()) Evict(path);
    }
    ~FreshAssets() { fs::remove_all(root); }
};

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The process's peak resident memory since the last ResetPeak (Linux's VmHWM), so the peak
// of the game's start-up is not that of writing the fresh files; the peak of the whole
// process where the system cannot reset it.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void ResetPeak() {
    malloc_trim(0);  // what writing the files freed goes back to the system first
    std::ofstream("/proc/self/clear_refs") << "5";
}

// From nothing to the end of the first frame in which a level is being played, drawn as a
// 540 x 960 window's first frame.
void BM_StartupToFirstLevelFrame(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto shipped = ShippedLevels();
    const int count = static_cast<int>(state.range(0));
    double resident = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto assets = std::make_unique<FreshAssets>(count, shipped);
        ResetPeak();
        state.ResumeTiming();
        {
            HeadlessOptions options;
            options.assetsDir = assets->root;
            options.screenSize = {540, 960};
            options.seed = 7;
            HeadlessApp app(options);
            Lexora::StartGame(app.GetEngine(), "Main_Grid", {"game", ""});
            const bool started = app.StepUntil(
                [] {
                    auto* game = Lexora::GameController::Instance();
                    return game && game->CurrentActiveLevel().has_value();
                },
                120);
            auto frame = app.CaptureFrame();
            benchmark::DoNotOptimize(frame.rgba.data());
            state.PauseTiming();
            if (!started) state.SkipWithError("no level started");
            resident = ResidentMegabytes();
            peak = std::max(peak, PeakMegabytes());
        }
        assets.reset();
        state.ResumeTiming();
    }
    state.counters["levels"] = static_cast<double>(count);
    state.counters["rss_mb"] = resident;
    state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_StartupToFirstLevelFrame)
    ->Arg(320)
    ->Arg(3200)
    ->Arg(32000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Starts the game for BM_HeadlessGame from a process forked before the benchmark grew: the
// kernel carries a process's peak memory across exec, and a child started straight from
// this process would begin with this process's peak as its own.
class Launcher {
public:
    struct Outcome {
        bool exitedCleanly = false;
        double peakMegabytes = 0;
    };

    static void Start() {
        int requests[2], answers[2];
        if (::pipe(requests) != 0 || ::pipe(answers) != 0) return;
        if (::fork() == 0) {
            ::close(requests[1]);
            ::close(answers[0]);
            Serve(requests[0], answers[1]);
            _exit(0);
        }
        ::close(requests[0]);
        ::close(answers[1]);
        toLauncher_ = requests[1];
        fromLauncher_ = answers[0];
    }

    static Outcome Run(const std::vector<std::string>& args) {
        std::string request;
        for (const auto& arg : args) request += arg + '\0';
        const auto size = static_cast<std::uint32_t>(request.size());
        Outcome outcome;
        if (toLauncher_ < 0 || !WriteAll(toLauncher_, &size, sizeof size) ||
            !WriteAll(toLauncher_, request.data(), size) ||
            !ReadAll(fromLauncher_, &outcome, sizeof outcome))
            return {};
        return outcome;
    }

private:
    static void Serve(int in, int out) {
        std::uint32_t size = 0;
        while (ReadAll(in, &size, sizeof size)) {
            std::string request(size, '\0');
            if (!ReadAll(in, request.data(), size)) return;
            std::vector<char*> argv;
            for (std::size_t at = 0; at < request.size(); at = request.find('\0', at) + 1)
                argv.push_back(request.data() + at);
            argv.push_back(nullptr);
            posix_spawn_file_actions_t quiet;
            posix_spawn_file_actions_init(&quiet);
            posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
            pid_t child = 0;
            int status = 0;
            rusage usage{};
            Outcome outcome;
            if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0 &&
                wait4(child, &status, 0, &usage) == child) {
                outcome.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
                outcome.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
            }
            posix_spawn_file_actions_destroy(&quiet);
            if (!WriteAll(out, &outcome, sizeof outcome)) return;
        }
    }
    static bool WriteAll(int fd, const void* data, std::size_t size) {
        const char* bytes = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t n = ::write(fd, bytes, size);
            if (n <= 0) return false;
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    static bool ReadAll(int fd, void* data, std::size_t size) {
        char* bytes = static_cast<char*>(data);
        while (size > 0) {
            const ssize_t n = ::read(fd, bytes, size);
            if (n <= 0) return false;
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    static inline int toLauncher_ = -1;
    static inline int fromLauncher_ = -1;
};

// The game program the build made, or the one LEXORA_GAME names (another build's, to compare).
std::string GameBinary() {
    const char* other = std::getenv("LEXORA_GAME");
    return other && *other ? other : LEXORA_GAME_BINARY;
}

// The game program from its start to the end of its first frame of a level, headless at
// 540 x 960, as its own process: time and the peak resident memory the kernel reports for it.
void BM_HeadlessGame(benchmark::State& state) {
    const auto shipped = ShippedLevels();
    const int count = static_cast<int>(state.range(0));
    const FreshAssets assets(count, shipped);
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string data = Lexora::Testing::MakeTempDir("bench-startup-data");
        assets.MakeCold();
        const std::vector<std::string> args = {GameBinary(), "--headless", "--assets",  assets.root,
                                               "--data-dir", data,         "--window",  "540x960",
                                               "--screen",   "game",       "--frames",  "1",
                                               "--ads",      "none",       "--consent", "denied"};
        state.ResumeTiming();
        const Launcher::Outcome outcome = Launcher::Run(args);
        state.PauseTiming();
        fs::remove_all(data);
        if (!outcome.exitedCleanly) {
            state.SkipWithError("the game did not run to its first frame");
            break;
        }
        peak = std::max(peak, outcome.peakMegabytes);
        state.ResumeTiming();
    }
    state.counters["levels"] = static_cast<double>(count);
    state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_HeadlessGame)
    ->Arg(320)
    ->Arg(3200)
    ->Arg(32000)
    ->Arg(204800)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    Launcher::Start();  // first, while this process is small
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
