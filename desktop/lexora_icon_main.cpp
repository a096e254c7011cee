// lexora-icon ASSETS_DIR SIZE OUTPUT.png [SIZE OUTPUT.png ...]: renders the game's icon at
// each size into its PNG file (folders are created). Run by the build.

#include <SDL.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>

#include "IconArt.h"

// argc counts the program's name, so the least is 4 and what follows the assets folder must come
// in pairs: with argc 5, (5 - 2) % 2 is 1 and the usage text is shown.
int main(int argc, char* argv[]) {
    if (argc < 4 || (argc - 2) % 2 != 0) {
        std::cerr << "Usage: lexora-icon ASSETS_DIR SIZE OUTPUT.png [SIZE OUTPUT.png ...]\n";
        return 2;
    }
    // SDL reads this hint when a renderer is created, so it is set before the first Render.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    const std::string assets = argv[1];
    int status = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string sizeText = argv[i], out = argv[i + 1];
        int size = 0;
        const auto [end, ec] =
            std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
        // from_chars stops at the first character that is no digit, so "64px" yields 64 but leaves
        // end short of the text's end.
        if (ec != std::errc() || end != sizeText.data() + sizeText.size()) {
            std::cerr << "lexora-icon: '" << sizeText << "' is not a size in pixels\n";
            return 2;
        }
        std::string error;
        const auto image = Lexora::Icon::Render(assets, size, &error);
        std::error_code fsError;
        std::filesystem::create_directories(std::filesystem::path(out).parent_path(), fsError);
        if (image.Empty() || !image.SavePng(out, &error)) {
            std::cerr << "lexora-icon: " << out << ": " << error << "\n";
            // One failed picture does not stop the others; the exit code remembers it.
            status = 1;
        }
    }
    SDL_Quit();
    return status;
}
