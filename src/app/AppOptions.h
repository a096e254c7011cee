// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's command line: the options, what each one means, and in which runs it is used.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lexora {

struct AppOptions {
    std::string dataDir;    // empty: the per-user folder
    std::string assetsDir;  // empty: the assets folder beside the executable
    std::optional<std::uint64_t> seed;
    bool headless = false;
    /// Driven by command lines on stdin, one JSON answer per line on stdout.
    bool console = false;
    /// The wall clock at start (UTC milliseconds); none: the system's clock.
    std::optional<std::int64_t> nowUtcMillis;
    std::uint64_t frames = 0;  // 0: until the window closes (headless: kDefaultHeadlessFrames)
    std::string screenshot;
    int notchTop = 0;
    int windowWidth = 0, windowHeight = 0;  // 0: fit the screen, or the size remembered
    std::string scene = "Main_Grid";        // the scene the game opens with
    std::string screen;                     // the game's screen to open on (empty: the main one)
    std::string popup;                      // a popup to show over it (empty: none)
    bool help = false;
    bool version = false;
    /// "--ads none": a network that never fills.
    bool adsOff = false;
    /// Whether --ads was given (the console's default is none, the game's house).
    bool adsGiven = false;
    /// "--consent denied|granted|ask": the tracking-consent answer preset for automation
    /// (empty: whatever the player answered before).
    std::string consent;
    /// "--developer": the developer controls (the hidden level button, the daily gift's
    /// development switch), as in a developer build.
    bool developer = false;
    /// "--language CODE": the language this run plays, over the stored choice and the
    /// locale (empty: those decide).
    std::string language;
    std::string link;  // a lexora: link the game was opened with (the desktop's URL handler)

    /// Frames a headless run lasts when --frames is not given.
    static constexpr std::uint64_t kDefaultHeadlessFrames = 60;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

/// Reads the arguments after the program name. Besides bad values it refuses an option the
/// run would not use ("--screenshot" with "--console", "--popup" with "--scene Showcase"),
/// so that nothing on the command line is silently ignored. --help and --version are
/// answered whatever else is given.
ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
/// The --help text.
std::string AppUsage(const std::string& program);
/// The --version text: the program's name and version, its copyright and licence.
std::string AppVersion();
/// The long options the parser knows, without their dashes (for checks of the help).
std::vector<std::string> AppOptionNames();

}  // namespace Lexora
