#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "app/console/ConsoleCommand.h"
#include "app/popups/PopupIds.h"
#include "services/attribution/TrackingConsent.h"

namespace Lexora {

namespace {
template <typename T>
bool ParseNumber(const std::string& text, T& out, T min, T max) {
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max) return false;
    out = value;
    return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), width, 64, 16384) &&
           ParseNumber(text.substr(x + 1), height, 64, 16384);
}
}  // namespace

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                parsed.error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        const auto bad = [&](const std::string& v, const char* what) {
            parsed.error = arg + ": '" + v + "' is not " + what;
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--developer") {
            o.developer = true;
        } else if (arg == "--ads") {
            const std::string* v = value();
            if (!v) return parsed;
            if (*v != "none" && *v != "house") {
                bad(*v, "none or house");
                return parsed;
            }
            o.adsOff = *v == "none";
            o.adsGiven = true;
        } else if (arg == "--consent") {
            const std::string* v = value();
            if (!v) return parsed;
            if (const std::string why = TrackingConsent::PresetError(*v); !why.empty()) {
                parsed.error = why;
                return parsed;
            }
            o.consent = *v;
        } else if (arg == "--console") {
            o.console = true;
        } else if (arg == "--now") {
            const std::string* v = value();
            if (!v) return parsed;
            const auto ms = Console::ParseUtcStamp(*v);
            if (!ms) {
                bad(*v, "a UTC time like 2026-01-31T23:59:00Z");
                return parsed;
            }
            o.nowUtcMillis = ms;
        } else if (arg == "--data-dir" || arg == "--assets" || arg == "--screenshot") {
            const std::string* v = value();
            if (!v) return parsed;
            (arg == "--data-dir" ? o.dataDir : arg == "--assets" ? o.assetsDir : o.screenshot) = *v;
        } else if (arg == "--scene") {
            const std::string* v = value();
            if (!v) return parsed;
            if (*v != "Main_Grid" && *v != "Showcase") {
                bad(*v, "Main_Grid or Showcase");
                return parsed;
            }
            o.scene = *v;
        } else if (arg == "--screen") {
            const std::string* v = value();
            if (!v) return parsed;
            if (*v != "main" && *v != "pack" && *v != "level" && *v != "game" && *v != "settings") {
                bad(*v, "main, pack, level, game or settings");
                return parsed;
            }
            o.screen = *v;
        } else if (arg == "--popup") {
            const std::string* v = value();
            if (!v) return parsed;
            if (!PopupIds::IsKnown(*v)) {
                bad(*v,
                    "level_complete, not_enough_coins, extra_words, daily_gift, "
                    "reward_success, reward_fail or statistics");
                return parsed;
            }
            o.popup = *v;
        } else if (arg == "--seed") {
            const std::string* v = value();
            if (!v) return parsed;
            std::uint64_t seed = 0;
            if (!ParseNumber(*v, seed, std::uint64_t{0},
                             std::numeric_limits<std::uint64_t>::max())) {
                bad(*v, "a whole number");
                return parsed;
            }
            o.seed = seed;
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return parsed;
            if (!ParseNumber(*v, o.frames, std::uint64_t{1},
                             std::numeric_limits<std::uint64_t>::max())) {
                bad(*v, "a number of frames (1 or more)");
                return parsed;
            }
        } else if (arg == "--notch") {
            const std::string* v = value();
            if (!v) return parsed;
            if (!ParseNumber(*v, o.notchTop, 0, 4096)) {
                bad(*v, "a height in pixels (0 to 4096)");
                return parsed;
            }
        } else if (arg == "--window") {
            const std::string* v = value();
            if (!v) return parsed;
            if (!ParseSize(*v, o.windowWidth, o.windowHeight)) {
                bad(*v, "a size like 540x960");
                return parsed;
            }
        } else if (arg.rfind("lexora:", 0) == 0) {
            // Links come from other programs: nothing that could break a log line.
            if (std::any_of(arg.begin(), arg.end(),
                            [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
                parsed.error = "the link has control characters";
                return parsed;
            }
            o.link = arg;
        } else {
            parsed.error = "unknown option '" + arg + "'";
            return parsed;
        }
    }
    return parsed;
}

std::string AppUsage(const std::string& program) {
    return "Usage: " + program +
           " [options] [lexora:LINK]\n"
           "  --data-dir DIR      keep the save, preferences and log in DIR (default: the "
           "per-user folders)\n"
           "  --assets DIR        read the game's assets from DIR (default: beside the program, "
           "else\n"
           "                      the installed ones in share/lexora)\n"
           "  --seed N            seed the random generator with N\n"
           "  --headless          run without a window (60 frames unless --frames says otherwise)\n"
           "  --frames N          stop after N frames (headless: N frames of the game once it\n"
           "                      has loaded behind the start-up screen)\n"
           "  --screenshot FILE   write the last frame to FILE as a PNG\n"
           "  --notch PIXELS      keep PIXELS at the top out of the safe area, like a phone's "
           "notch\n"
           "  --window WxH        open the window at W x H points, shrunk to fit the screen\n"
           "                      (default: the last size, or 85% of the screen's height);\n"
           "                      headless, the frames' size in pixels (default: 1080x1920)\n"
           "  --scene NAME        open Main_Grid (the game, default) or Showcase (the engine's "
           "showcase)\n"
           "  --screen ID         open the game on main (default), pack, level, game or\n"
           "                      settings\n"
           "  --popup ID          show a popup over the screen: level_complete, "
           "not_enough_coins,\n"
           "                      extra_words, daily_gift, reward_success, reward_fail or\n"
           "                      statistics\n"
           "  --ads none|house    serve the game's own adverts (house, default) or none\n"
           "  --consent ANSWER    answer the tracking-consent question: denied, granted, or ask\n"
           "                      (forget the stored answer and ask again)\n"
           "  --developer         show the developer controls (five taps on the main screen's\n"
           "                      title reveal a button that moves on one level)\n"
           "  --console           run headless, driven by commands on standard input, one JSON\n"
           "                      answer per line on standard output (docs/console-protocol.md)\n"
           "  --now TIME          start the wall clock at TIME, as YYYY-MM-DDTHH:MM:SSZ (UTC)\n"
           "  --help              show this text\n"
           "In the window, F11 or Alt+Enter switches fullscreen on and off.\n";
}

}  // namespace Lexora
