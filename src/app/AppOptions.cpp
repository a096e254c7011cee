// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "app/console/ConsoleCommand.h"
#include "app/languages/LanguageFolders.h"
#include "app/popups/PopupIds.h"
#include "platform/CommandLine.h"
#include "services/attribution/TrackingConsent.h"

namespace Lexora {

namespace {
// Turns the command-line words into one AppOptions value, or into one error text when something is
// wrong. The table in Rows() drives it: each row holds what the parser needs, the runs the option
// belongs to and a function that checks and stores its value. ParseAppOptions hands the specs to
// the parser, applies the rows in the order the options come back, then reads the link and last
// checks that the options fit the kind of run. That order matters, because the last check reads
// fields the earlier steps have set.
template <typename T>
bool ParseNumber(const std::string& text, T& out, T min, T max) {
    // The number goes into a local first, so a refused text leaves out, and the default it holds,
    // untouched.
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars skips no spaces and takes no plus sign, and reports empty or overflowing text
    // through ec. Comparing ptr with end refuses trailing characters: "12abc" stops at 'a'. Both
    // limits are inclusive.
    if (ec != std::errc() || ptr != end || value < min || value > max) return false;
    out = value;
    return true;
}

// Splits at the first lower-case x: "540x960" gives 540 and 960. In "540x960x2" the second part is
// "960x2", which ParseNumber refuses for its tail. A good width is stored even when the height
// then fails, so the values count only when this returns true.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), width, 64, 16384) &&
           ParseNumber(text.substr(x + 1), height, 64, 16384);
}

// The runs an option is used in.
enum Runs : unsigned { kWindow = 1, kHeadless = 2, kConsole = 4, kAll = 7, kNotConsole = 3 };

// One option of the table. The runs field is a mask of Runs bits, and apply is a plain function
// pointer, so its lambdas can't capture anything and work only on the arguments they are given.
struct Row {
    Platform::CommandLine::OptionSpec spec;
    unsigned runs;
    // Stores the value; returns what is wrong with it ("" when it is good).
    std::string (*apply)(const std::string& value, AppOptions& o);
};

// The screens --screen opens.
const std::string kScreenIds[] = {"main", "pack", "level", "game", "settings"};

// Builds the common ending of the error texts; ParseAppOptions puts the option's name in front, as
// in "--frames: '0' is not a number of frames (1 or more)".
std::string NotA(const std::string& value, const char* what) {
    return "'" + value + "' is not " + what;
}

// One row per option, in the order of the help text.
const std::vector<Row>& Rows() {
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid.
    static const std::vector<Row> rows = {
        {{"data-dir", true},
         kAll,
         [](const std::string& v, AppOptions& o) { return o.dataDir = v, std::string(); }},
        {{"assets", true},
         kAll,
         [](const std::string& v, AppOptions& o) { return o.assetsDir = v, std::string(); }},
        {{"seed", true},
         kAll,
         [](const std::string& v, AppOptions& o) {
             // Parsed into a plain integer because o.seed is an optional: it stays empty unless a
             // seed was given, which keeps an explicit 0 apart from no seed.
             std::uint64_t seed = 0;
             if (!ParseNumber(v, seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max()))
                 return NotA(v, "a whole number");
             o.seed = seed;
             return std::string();
         }},
        {{"headless"},
         kHeadless,
         [](const std::string&, AppOptions& o) { return o.headless = true, std::string(); }},
        {{"frames", true},
         kNotConsole,
         [](const std::string& v, AppOptions& o) {
             // Zero is refused because a frames value of 0 already means that no limit was given.
             if (!ParseNumber(v, o.frames, std::uint64_t{1},
                              std::numeric_limits<std::uint64_t>::max()))
                 return NotA(v, "a number of frames (1 or more)");
             return std::string();
         }},
        {{"screenshot", true},
         kNotConsole,
         [](const std::string& v, AppOptions& o) { return o.screenshot = v, std::string(); }},
        {{"notch", true},
         kNotConsole,
         [](const std::string& v, AppOptions& o) {
             if (!ParseNumber(v, o.notchTop, 0, 4096))
                 return NotA(v, "a height in pixels (0 to 4096)");
             return std::string();
         }},
        {{"window", true},
         kNotConsole,
         [](const std::string& v, AppOptions& o) {
             // The limits, 64 to 16384 for each side, sit in ParseSize; 0 can't be entered, as it
             // stands for a size that was not given.
             if (!ParseSize(v, o.windowWidth, o.windowHeight))
                 return NotA(v, "a size like 540x960");
             return std::string();
         }},
        {{"scene", true},
         kNotConsole,
         [](const std::string& v, AppOptions& o) {
             if (v != "Main_Grid" && v != "Showcase") return NotA(v, "Main_Grid or Showcase");
             o.scene = v;
             return std::string();
         }},
        {{"screen", true},
         kNotConsole,
         [](const std::string& v, AppOptions& o) {
             if (std::find(std::begin(kScreenIds), std::end(kScreenIds), v) == std::end(kScreenIds))
                 return NotA(v, "main, pack, level, game or settings");
             o.screen = v;
             return std::string();
         }},
        {{"popup", true},
         kNotConsole,
         [](const std::string& v, AppOptions& o) {
             // PopupIds decides which names are good, while the list in the message is written out
             // by hand and has to follow it.
             if (!PopupIds::IsKnown(v))
                 return NotA(v,
                             "level_complete, not_enough_coins, extra_words, daily_gift, "
                             "reward_success, reward_fail or statistics");
             o.popup = v;
             return std::string();
         }},
        {{"ads", true},
         kAll,
         [](const std::string& v, AppOptions& o) {
             if (v != "none" && v != "house") return NotA(v, "none or house");
             o.adsOff = v == "none";
             // Set for both answers, since adsOff alone can't tell "--ads house" from no --ads at
             // all.
             o.adsGiven = true;
             return std::string();
         }},
        {{"consent", true},
         kAll,
         [](const std::string& v, AppOptions& o) {
             // The check returns its own finished message, empty for a good answer, and the answer
             // is stored only then.
             std::string why = TrackingConsent::PresetError(v);
             if (why.empty()) o.consent = v;
             return why;
         }},
        {{"developer"},
         kNotConsole,
         [](const std::string&, AppOptions& o) { return o.developer = true, std::string(); }},
        {{"console"},
         kConsole,
         [](const std::string&, AppOptions& o) { return o.console = true, std::string(); }},
        {{"language", true},
         kAll,
         [](const std::string& v, AppOptions& o) {
             // The message lists the codes from KnownLanguageCodes(), so it needs no change here
             // when a language is added.
             if (!FindLanguage(v))
                 return "'" + v + "' is not a language of the game (" + KnownLanguageCodes() + ")";
             o.language = v;
             return std::string();
         }},
        {{"now", true},
         kAll,
         [](const std::string& v, AppOptions& o) {
             o.nowUtcMillis = Console::ParseUtcStamp(v);
             // Tests whether a time is present, not whether it is non-zero, so a stamp worth 0
             // milliseconds still counts as good.
             return o.nowUtcMillis ? std::string()
                                   : NotA(v, "a UTC time like 2026-01-31T23:59:00Z");
         }},
        {{"help", false, 'h'},
         kAll,
         [](const std::string&, AppOptions& o) { return o.help = true, std::string(); }},
        {{"version"},
         kAll,
         [](const std::string&, AppOptions& o) { return o.version = true, std::string(); }},
    };
    return rows;
}

// Searches by the long name without dashes, and returns a reference into the lasting table.
const Row& RowNamed(const std::string& name) {
    for (const Row& row : Rows())
        if (row.spec.name == name) return row;
    return Rows().front();  // not reached: the parser only names the table's options
}

// Whether the value's own error message already names the option (the consent preset's).
bool NamesItsOption(const std::string& error, const std::string& option) {
    // rfind with start position 0 can match only at the beginning, which makes it a prefix test.
    // The option is passed with its dashes.
    return error.rfind(option, 0) == 0;
}

// Takes the words that are not options. At most one is allowed, and it must begin with "lexora:";
// an empty list is fine and leaves o.link empty. The characters are tested as unsigned char, so
// bytes from 0x80 up, as in UTF-8 text, are not mistaken for negative values below 0x20.
std::string ReadLink(const std::vector<std::string>& positional, AppOptions& o) {
    for (const std::string& arg : positional) {
        if (arg.rfind("lexora:", 0) != 0) return "unexpected argument '" + arg + "'";
        if (!o.link.empty()) return "one link at a time, not '" + o.link + "' and '" + arg + "'";
        // Links come from other programs: nothing that could break a log line.
        if (std::any_of(arg.begin(), arg.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
            return "the link has control characters";
        o.link = arg;
    }
    return "";
}

// An option the run would not use is refused rather than ignored.
std::string UnusedInThisRun(const Platform::CommandLine::Parsed& given, const AppOptions& o) {
    // Console is tested before headless, so with both flags the run counts as a console run and
    // --headless itself becomes the option that doesn't fit.
    const unsigned run = o.console ? kConsole : o.headless ? kHeadless : kWindow;
    const char* runName = o.console ? "--console" : o.headless ? "--headless" : "a window";
    for (const auto& option : given.options) {
        const Row& row = RowNamed(option.name);
        // The masks decide: --screenshot has kNotConsole, 3, and a console run is 4, so 3 & 4 is 0
        // and it is refused. In a headless run 3 & 2 is 2 and it passes.
        if (row.runs & run) continue;
        if (option.name == "headless") return "--console runs headless already: drop --headless";
        return "--" + option.name + " is not used with " + runName;
    }
    // The link is a positional argument and has no row in the table, so the loop above can't catch
    // it.
    if (o.console && !o.link.empty()) return "a link is not used with --console";
    // The scene has a default, so this also holds when --scene was not given. When both --screen
    // and --popup are present, the message names --screen.
    if (o.scene != "Main_Grid" && (!o.screen.empty() || !o.popup.empty()))
        return std::string(o.screen.empty() ? "--popup" : "--screen") +
               " opens the game's screens, not used with --scene " + o.scene;
    return "";
}
}  // namespace

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    // Writes go straight into the result. After an error it still holds the values stored up to
    // that point, so a caller has to look at the error before using the options.
    AppOptions& o = parsed.options;
    std::vector<Platform::CommandLine::OptionSpec> specs;
    // The parser learns its options from the same table that applies them, which is why RowNamed
    // finds a row for each name it returns.
    for (const Row& row : Rows()) specs.push_back(row.spec);
    const Platform::CommandLine::Parsed given = Platform::CommandLine::Parse(specs, args);
    if (!given.error.empty()) {
        parsed.error = given.error;
        return parsed;
    }
    for (const auto& option : given.options) {
        const std::string name = "--" + option.name;
        // Stops at the first value that is refused; later options are not applied.
        if (std::string why = RowNamed(option.name).apply(option.value, o); !why.empty()) {
            // Avoids naming the option twice when the message already starts with it.
            parsed.error = NamesItsOption(why, name) ? why : name + ": " + why;
            return parsed;
        }
    }
    // Leaves before the link and run checks, so "--help --console --popup statistics" still shows
    // the help. Values refused in the loop above have already ended in an error.
    if (o.help || o.version) return parsed;
    parsed.error = ReadLink(given.positional, o);
    // Runs only after a good ReadLink, since it needs o.link and must not overwrite an earlier
    // error.
    if (parsed.error.empty()) parsed.error = UnusedInThisRun(given, o);
    return parsed;
}

std::vector<std::string> AppOptionNames() {
    std::vector<std::string> names;
    for (const Row& row : Rows()) names.push_back(row.spec.name);
    return names;
}

std::string AppVersion() {
    return Platform::CommandLine::VersionText("lexora");
}

// The text is written by hand, not built from Rows(), so a new or changed option needs an edit
// here too. The 60 frames repeat kDefaultHeadlessFrames, and the list of options used with
// --console repeats the kAll rows other than --help and --version.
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
           "  --language CODE     play in the language CODE: en (English), es (Spanish),\n"
           "                      fr (French) or de (German), when its files are installed\n"
           "                      (default: the one chosen in the settings, else the desktop's)\n"
           "  --now TIME          start the wall clock at TIME, as YYYY-MM-DDTHH:MM:SSZ (UTC)\n"
           "  --help              show this text\n"
           "  --version           show the version\n"
           "Values go after a space or an equals sign: --seed 3 or --seed=3. With --console,\n"
           "only --data-dir, --assets, --seed, --ads, --consent, --language and --now are used.\n"
           "In the window, F11 or Alt+Enter switches fullscreen on and off.\n";
}

}  // namespace Lexora
