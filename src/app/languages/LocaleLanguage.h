// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the desktop's locale asks for, in the POSIX order for messages: LC_ALL, then
// LC_MESSAGES, then LANG; the first one set and not empty decides.

#include <string>

#include "platform/UserFolders.h"

namespace Lexora {

/// The locale's language code in lower case ("es_ES.UTF-8" gives "es", "de_AT" gives "de");
/// empty for the "C" and "POSIX" locales, for no locale at all and for a name that does not
/// start with a language code.
std::string LocaleLanguage(const Platform::Environment& env);

}  // namespace Lexora
