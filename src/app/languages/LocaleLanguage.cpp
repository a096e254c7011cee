// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/languages/LocaleLanguage.h"

#include <algorithm>
#include <cctype>

namespace Lexora {

namespace {

/// language[_territory][.codeset][@modifier]: the language is two or three letters.
std::string LanguageOfLocaleName(const std::string& name) {
    if (name == "C" || name == "POSIX" || name.starts_with("C.")) return "";
    // With no separator in the name, find_first_of gives npos and substr takes the whole of it, so
    // a bare "de" still gives "de".
    const auto end = name.find_first_of("_.@");
    std::string code = name.substr(0, end);
    if (code.size() < 2 || code.size() > 3 ||
        !std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); }))
        return "";
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

}  // namespace

std::string LocaleLanguage(const Platform::Environment& env) {
    if (!env) return "";
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = env(variable);
        // The first variable with a value settles the answer even when its name holds no language:
        // LC_ALL=C beside LANG=de_DE.UTF-8 gives "", not "de".
        if (value && !value->empty()) return LanguageOfLocaleName(*value);
    }
    return "";
}

}  // namespace Lexora
