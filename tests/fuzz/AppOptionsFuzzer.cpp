// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line on arbitrary arguments (the input split at NUL bytes, as the
// kernel hands them over): no crash, no sanitizer report, and a command line that is
// understood gives options in their ranges that, written out again as arguments, read back
// to the same options.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Lexora::AppOptions;
using Lexora::Fuzz::Check;

std::vector<std::string> Arguments(std::string_view input) {
    std::vector<std::string> args;
    for (std::size_t at; (at = input.find('\0')) != std::string_view::npos;) {
        args.emplace_back(input.substr(0, at));
        input.remove_prefix(at + 1);
    }
    if (!input.empty()) args.emplace_back(input);
    return args;
}

std::vector<std::string> WrittenOut(const AppOptions& o) {
    std::vector<std::string> args;
    // Attached with '=': a value in its own argument may not start with "--".
    const auto add = [&args](const char* flag, const std::string& value) {
        args.push_back(std::string(flag) + "=" + value);
    };
    // An empty text is only given when it was set (it is also the default).
    if (!o.dataDir.empty()) add("--data-dir", o.dataDir);
    if (!o.assetsDir.empty()) add("--assets", o.assetsDir);
    if (!o.screenshot.empty()) add("--screenshot", o.screenshot);
    if (o.seed) add("--seed", std::to_string(*o.seed));
    if (o.headless) args.push_back("--headless");
    if (o.frames) add("--frames", std::to_string(o.frames));
    add("--notch", std::to_string(o.notchTop));
    // 0 x 0 is the default: fit the screen (or the size remembered).
    if (o.windowWidth || o.windowHeight)
        add("--window", std::to_string(o.windowWidth) + "x" + std::to_string(o.windowHeight));
    add("--scene", o.scene);
    if (!o.screen.empty()) add("--screen", o.screen);
    if (!o.popup.empty()) add("--popup", o.popup);
    if (o.developer) args.push_back("--developer");
    if (o.help) args.push_back("--help");
    if (o.version) args.push_back("--version");
    // Last, after "--": a link is an argument, never an option.
    if (!o.link.empty()) {
        args.push_back("--");
        args.push_back(o.link);
    }
    return args;
}

bool Same(const AppOptions& a, const AppOptions& b) {
    return a.dataDir == b.dataDir && a.assetsDir == b.assetsDir && a.seed == b.seed &&
           a.headless == b.headless && a.frames == b.frames && a.screenshot == b.screenshot &&
           a.notchTop == b.notchTop && a.windowWidth == b.windowWidth &&
           a.windowHeight == b.windowHeight && a.scene == b.scene && a.screen == b.screen &&
           a.popup == b.popup && a.link == b.link && a.help == b.help && a.version == b.version &&
           a.developer == b.developer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto args = Arguments(std::string_view(reinterpret_cast<const char*>(bytes), size));
    const Lexora::ParsedOptions parsed = Lexora::ParseAppOptions(args);
    if (!parsed.error.empty()) return 0;
    const AppOptions& o = parsed.options;
    Check(o.notchTop >= 0 && o.notchTop <= 4096);
    const bool fitsScreen = o.windowWidth == 0 && o.windowHeight == 0;
    Check(fitsScreen || (o.windowWidth >= 64 && o.windowWidth <= 16384));
    Check(fitsScreen || (o.windowHeight >= 64 && o.windowHeight <= 16384));
    Check(o.screen.empty() || o.screen == "main" || o.screen == "pack" || o.screen == "level" ||
          o.screen == "game" || o.screen == "settings");
    Check(o.link.empty() || o.link.rfind("lexora:", 0) == 0);
    Check(o.scene == "Main_Grid" || o.scene == "Showcase");
    const Lexora::ParsedOptions again = Lexora::ParseAppOptions(WrittenOut(o));
    Check(again.error.empty());
    Check(Same(again.options, o));
    Check(!Lexora::AppUsage("lexora").empty());
    return 0;
}
