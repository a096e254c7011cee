// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TranslationSetup.h"

#include <SDL.h>

#include <filesystem>

#include "platform/Translation.h"

#ifndef LEXORA_INSTALLED_LOCALE_FROM_BIN
#define LEXORA_INSTALLED_LOCALE_FROM_BIN "../share/locale"
#endif

namespace Lexora {

namespace fs = std::filesystem;

std::string LocateTranslations(const std::string& programDir,
                               const std::string& installedFromProgram) {
    // An empty program folder means the current directory.
    const fs::path program = programDir.empty() ? fs::path(".") : fs::path(programDir);
    // With an error code, is_directory reports failure as false instead of throwing, so an
    // unreadable folder is passed over.
    std::error_code ec;
    for (const fs::path& folder : {program / "locale", program / installedFromProgram})
        if (fs::is_directory(folder, ec)) return folder.lexically_normal().string();
    // The caller must accept an empty path.
    return {};
}

void StartTranslations() {
    std::string programDir;
    // SDL may return null here, which leaves programDir empty. The buffer belongs to the caller,
    // so it is copied and then freed.
    if (char* base = SDL_GetBasePath()) {
        programDir = base;
        SDL_free(base);
    }
    namespace Translation = Platform::Translation;
    Translation::SetCatalogueFolder(
        LocateTranslations(programDir, LEXORA_INSTALLED_LOCALE_FROM_BIN));
}

}  // namespace Lexora
