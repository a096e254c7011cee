#include "app/GameRunner.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

#include "app/AssetLocation.h"
#include "app/GameScene.h"
#include "app/ShowcaseScene.h"
#include "platform/DataDirectoryLock.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindowApp.h"

namespace Lexora {

namespace {
using Platform::Sdl::FrameImage;

struct Folders {
    std::string assets, data;
    std::vector<std::string> startLogLines;  // said once the engine's log exists
};

bool ResolveFolders(const AppOptions& options, Folders& out, std::ostream& err) {
    const AssetLocation assets = LocateAssets(options.assetsDir);
    if (!assets.Found()) {
        err << "lexora: " << assets.error << "\n";
        return false;
    }
    out.assets = assets.path;
    out.startLogLines.push_back(assets.LogLine());
    std::error_code ec;
    out.data = options.dataDir.empty() ? Platform::Sdl::DefaultDataDirectory() : options.dataDir;
    if (out.data.empty()) {
        err << "lexora: no per-user data folder on this system (use --data-dir DIR)\n";
        return false;
    }
    std::filesystem::create_directories(out.data, ec);
    if (!std::filesystem::is_directory(out.data, ec)) {
        err << "lexora: cannot create the data folder " << out.data << "\n";
        return false;
    }
    return true;
}

std::uint64_t SeedFor(const AppOptions& options) {
    if (options.seed) return *options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

bool WriteScreenshot(const FrameImage& image, const std::string& path, std::ostream& err) {
    std::string error;
    if (image.SavePng(path, &error)) return true;
    err << "lexora: screenshot not written: " << error << "\n";
    return false;
}

int RunHeadless(const AppOptions& options, const Folders& folders, std::ostream& err) {
    Platform::Headless::HeadlessOptions headless;
    headless.assetsDir = folders.assets;
    headless.dataDir = folders.data;
    headless.seed = SeedFor(options);
    headless.notchTop = options.notchTop;
    if (options.windowWidth > 0 && options.windowHeight > 0)
        headless.screenSize = {static_cast<float>(options.windowWidth),
                               static_cast<float>(options.windowHeight)};
    headless.echoLog = true;
    Platform::Headless::HeadlessApp app(headless);
    for (const std::string& line : folders.startLogLines) app.GetEngine().GetLog().Info(line);
    // The wall clock keeps pace with the fixed frames, so what it times (the level-complete
    // popup's count-up) reaches the same point after the same frames on any machine.
    Platform::WallClock& clock = app.GetEngine().Clock();
    const std::int64_t start = clock.NowUtcMillis();
    clock.SetFixed(start);
    StartGame(app.GetEngine(), options.scene, {options.screen, options.popup});
    const std::uint64_t frames =
        options.frames ? options.frames : AppOptions::kDefaultHeadlessFrames;
    for (std::uint64_t frame = 1; frame <= frames; ++frame) {
        clock.SetFixed(start + std::llround(static_cast<double>(frame) * app.FrameTime() * 1000));
        app.Step(1);
    }
    if (!options.screenshot.empty() &&
        !WriteScreenshot(app.CaptureFrame(), options.screenshot, err))
        return 1;
    return 0;
}

int RunWindow(const AppOptions& options, const Folders& folders, std::ostream& err) {
    Platform::EngineConfig config;
    config.assetsDir = folders.assets;
    config.dataDir = folders.data;
    config.seed = SeedFor(options);
    Platform::Sdl::WindowOptions window;
    window.windowSize = {static_cast<float>(options.windowWidth),
                         static_cast<float>(options.windowHeight)};
    // The build and the install put the rendered icon among the assets.
    const std::string icon = folders.assets + "/" + kWindowIconFile;
    std::error_code ec;
    if (std::filesystem::is_regular_file(icon, ec)) window.iconPath = icon;
    window.notchTop = options.notchTop;
    window.maxFrames = options.frames;
    Platform::Sdl::SdlWindowApp app(config, window);
    std::string error;
    if (!app.Open(&error)) {
        err << "lexora: " << error << "\n";
        return 1;
    }
    for (const std::string& line : folders.startLogLines) app.GetEngine().GetLog().Info(line);
    StartGame(app.GetEngine(), options.scene, {options.screen, options.popup});
    app.Run();
    if (!options.screenshot.empty() &&
        !WriteScreenshot(app.CaptureFrame(), options.screenshot, err))
        return 1;
    return 0;
}
}  // namespace

void StartGame(Platform::Engine& engine, const std::string& scene, const GameSceneStart& start) {
    RegisterShowcaseScene(engine);
    RegisterGameScene(engine, start);
    engine.LoadScene(scene);
}

int RunGame(const AppOptions& options, std::ostream& err) {
    Folders folders;
    if (!ResolveFolders(options, folders, err)) return 1;
    // Before anything reads or writes the folder: a second game on it would tear the save.
    const auto lock = Platform::DataDirectoryLock::TryAcquire(folders.data);
    if (!lock.Held()) {
        err << "lexora: " << lock.Explanation() << "\n";
        return kDataFolderInUse;
    }
    if (!options.link.empty()) folders.startLogLines.push_back("Opened with link: " + options.link);
    return options.headless ? RunHeadless(options, folders, err) : RunWindow(options, folders, err);
}

}  // namespace Lexora
