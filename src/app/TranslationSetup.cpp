// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TranslationSetup.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Translation.h"

#ifndef LEXORA_INSTALLED_LOCALE_FROM_BIN
#define LEXORA_INSTALLED_LOCALE_FROM_BIN "../share/locale"
#endif

namespace Lexora {

namespace {
namespace fs = std::filesystem;

std::string CodeOf(std::string locale) {
    const std::size_t list = locale.find(':');  // LANGUAGE is a list: its first entry
    if (list != std::string::npos) locale.resize(list);
    const std::size_t end = locale.find_first_of("_.@");
    if (end != std::string::npos) locale.resize(end);
    if (locale == "C" || locale == "POSIX") return {};
    return locale;
}
}  // namespace

std::string LocateTranslations(const std::string& programDir,
                               const std::string& installedFromProgram) {
    const fs::path program = programDir.empty() ? fs::path(".") : fs::path(programDir);
    std::error_code ec;
    for (const fs::path& folder : {program / "locale", program / installedFromProgram})
        if (fs::is_directory(folder, ec)) return folder.lexically_normal().string();
    return {};
}

// TODO(lead, merging): replace by the runtime's language choice (settings, --language).
std::string LanguageFromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string code = CodeOf(value);
        if (!code.empty()) return code;
    }
    return Platform::Translation::kSourceLanguage;
}

void StartTranslations(std::vector<std::string>& logLines) {
    std::string programDir;
    if (char* base = SDL_GetBasePath()) {
        programDir = base;
        SDL_free(base);
    }
    namespace Translation = Platform::Translation;
    Translation::SetCatalogueFolder(
        LocateTranslations(programDir, LEXORA_INSTALLED_LOCALE_FROM_BIN));
    const std::string language = LanguageFromEnvironment();
    const std::string why = Translation::SetLanguage(language);
    if (!why.empty())
        logLines.push_back("Interface texts stay English: " + why);
    else if (Translation::Language() != Translation::kSourceLanguage)
        logLines.push_back("Interface texts: " + language + " from " +
                           Translation::CataloguePath(language));
}

}  // namespace Lexora
