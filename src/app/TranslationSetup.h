// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the interface texts' catalogues are.

#include <string>

namespace Lexora {

/// The catalogues' folder: "locale" beside the program (the build tree), else the installed
/// one relative to it (installedFromProgram, "../share/locale"). Empty when neither exists.
std::string LocateTranslations(const std::string& programDir,
                               const std::string& installedFromProgram);

/// Tells the translation where the catalogues are; the language itself is chosen with the
/// game's content (ApplyLanguage).
void StartTranslations();

}  // namespace Lexora
