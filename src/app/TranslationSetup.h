// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the interface texts' catalogues are and which language the game starts in.

#include <string>
#include <vector>

namespace Lexora {

/// The catalogues' folder: "locale" beside the program (the build tree), else the installed
/// one relative to it (installedFromProgram, "../share/locale"). Empty when neither exists.
std::string LocateTranslations(const std::string& programDir,
                               const std::string& installedFromProgram);

/// The language code of the desktop's locale: the first of LANGUAGE, LC_ALL, LC_MESSAGES and
/// LANG that names one ("de_DE.UTF-8" gives "de"); "en" when none does.
std::string LanguageFromEnvironment();

/// Finds the catalogues and shows the interface in the start language; what the log should
/// say about it goes to logLines.
void StartTranslations(std::vector<std::string>& logLines);

}  // namespace Lexora
