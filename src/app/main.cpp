// SPDX-License-Identifier: GPL-3.0-or-later
// The Lexora game: see AppUsage for the command line.

#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameRunner.h"
#include "platform/CommandLine.h"

// Turns the command line into options and leaves by one of four ways: a usage error on stderr, the
// help, the version, or the game, whose result becomes the exit code. The parse error is checked
// first, so a bad option wins over a help or version request beside it.
int main(int argc, char* argv[]) {
    const Lexora::ParsedOptions parsed =
        Lexora::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        namespace CommandLine = Lexora::Platform::CommandLine;
        std::cerr << CommandLine::UsageErrorLine("lexora", parsed.error, "lexora --help") << "\n";
        return CommandLine::kUsageExitCode;
    }
    if (parsed.options.help) {
        std::cout << Lexora::AppUsage(argc > 0 ? argv[0] : "lexora");
        return 0;
    }
    if (parsed.options.version) {
        std::cout << Lexora::AppVersion();
        return 0;
    }
    const int code = Lexora::RunGame(parsed.options, std::cerr);
    // RunGame has returned by now, so its local objects are gone before SDL shuts down.
    SDL_Quit();
    return code;
}
