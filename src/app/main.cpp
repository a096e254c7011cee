// The Lexora game: see AppUsage for the command line.

#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameRunner.h"

// Parses the command line, then returns RunGame's result as the exit code. A parsing error prints
// the usage to standard error and returns 2; help prints it to standard output and returns 0.
// SDL_Quit waits until RunGame has returned.
int main(int argc, char* argv[]) {
    const std::string program = argc > 0 ? argv[0] : "lexora";
    const Lexora::ParsedOptions parsed =
        Lexora::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "lexora: " << parsed.error << "\n" << Lexora::AppUsage(program);
        return 2;
    }
    if (parsed.options.help) {
        std::cout << Lexora::AppUsage(program);
        return 0;
    }
    const int code = Lexora::RunGame(parsed.options, std::cerr);
    SDL_Quit();
    return code;
}
