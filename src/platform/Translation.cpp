// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translation.h"

#include <libintl.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>

// glibc's catalogue cache: raising it makes gettext look its translations up again.
extern "C" int _nl_msg_cat_cntr;  // NOLINT(readability-identifier-naming)

namespace Lexora::Platform::Translation {

namespace {

// What the lookups and SetLanguage share. `language` is the one in force, while `boundFolder` is
// the folder gettext was last given, so a changed `folder` takes effect at the next successful
// SetLanguage and not before.
struct State {
    std::string folder;
    std::string language = kSourceLanguage;
    std::string boundFolder;
};

State& Current() {
    // Built on first use, so a call made during static initialisation finds it ready.
    static State state;
    return state;
}

bool IsSource(const std::string& language) {
    return language == kSourceLanguage;
}

// "de", "fr", "pt_BR": anything else would name a path outside the catalogue folder.
bool WellFormed(std::string_view code) {
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (code.size() < 2) return false;
    std::size_t i = 0;
    while (i < code.size() && lower(code[i])) ++i;
    // The language part is two or three small letters, and a country part may follow. For "pt_BR"
    // the scan stops at 2 and the size 5 equals 2 + 3; "../x" stops at 0 and is refused.
    if (i < 2 || i > 3) return false;
    if (i == code.size()) return true;
    return code.size() == i + 3 && code[i] == '_' && upper(code[i + 1]) && upper(code[i + 2]);
}

bool IsPlainC(const char* name) {
    // setlocale returns null for a locale it cannot set, so null counts as plain C and the caller
    // tries the next name.
    return !name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

// gettext ignores LANGUAGE while the messages locale is "C": any UTF-8 locale lets LANGUAGE
// choose the catalogue, and C.UTF-8 is part of glibc. Only the messages category changes,
// so numbers, sorting and character classes stay as they were.
bool MessagesLocaleFollowsLanguage() {
    if (!IsPlainC(std::setlocale(LC_MESSAGES, nullptr))) return true;
    // The empty name comes last: it takes the locale from the environment, which may be plain C
    // again.
    for (const char* name : {"C.UTF-8", "C.utf8", ""})
        if (!IsPlainC(std::setlocale(LC_MESSAGES, name))) return true;
    return false;
}

}  // namespace

void SetCatalogueFolder(std::string folder) {
    Current().folder = std::move(folder);
}

const std::string& CatalogueFolder() {
    return Current().folder;
}

std::string CataloguePath(std::string_view code) {
    return (std::filesystem::path(Current().folder) / std::string(code) / "LC_MESSAGES" /
            (std::string(kDomain) + ".mo"))
        .string();
}

std::string SetLanguage(std::string_view code) {
    State& state = Current();
    // English is set first, so each early return below leaves the texts in English rather than in
    // the previous language.
    state.language = kSourceLanguage;
    if (code.empty() || code == kSourceLanguage) return {};
    // The code becomes part of a path below, so its form is checked before the path is built.
    if (!WellFormed(code)) return "\"" + std::string(code) + "\" is not a language code";
    std::error_code ec;
    const std::string path = CataloguePath(code);
    // gettext reports no missing catalogue, it just hands back the source text; looking for the
    // file is what gives the caller a reason.
    if (state.folder.empty() || !std::filesystem::is_regular_file(path, ec))
        return "no interface texts for \"" + std::string(code) + "\" (" + path + " is missing)";
    if (!MessagesLocaleFollowsLanguage())
        return "no UTF-8 locale to show translations with (the C.UTF-8 locale is missing)";
    if (state.boundFolder != state.folder) {
        bindtextdomain(kDomain, state.folder.c_str());
        // Makes gettext return UTF-8 whatever the character set of the process locale.
        bind_textdomain_codeset(kDomain, "UTF-8");
        state.boundFolder = state.folder;
    }
    // gettext reads LANGUAGE when it looks a text up but keeps earlier results, so the variable
    // and the counter have to change together; without the counter, texts already looked up could
    // stay in the old language.
    setenv("LANGUAGE", std::string(code).c_str(), 1);
    ++_nl_msg_cat_cntr;
    state.language = std::string(code);
    return {};
}

const std::string& Language() {
    return Current().language;
}

const char* Lookup(const char* message) {
    // The empty message id is the catalogue's header, never a text.
    if (IsSource(Current().language) || !message || !*message) return message;
    // Returns the message pointer itself when there is no translation. Either way the caller must
    // not free or change the text.
    return dgettext(kDomain, message);
}

const char* LookupPlural(const char* singular, const char* plural, unsigned long n) {
    // The English rule: 1 takes the singular, 0 and the rest the plural.
    if (IsSource(Current().language)) return n == 1 ? singular : plural;
    return dngettext(kDomain, singular, plural, n);
}

// Copies the pattern in one pass and never rescans inserted text, so an argument containing "{1}"
// appears as it is. "{1} of {0}" with "5" and "2" gives "2 of 5".
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern.find('}', i);
        if (pattern[i] == '{' && close != std::string_view::npos && close > i + 1) {
            std::size_t index = 0;
            bool digits = true;
            for (std::size_t k = i + 1; k < close && digits; ++k) {
                digits = std::isdigit(static_cast<unsigned char>(pattern[k])) != 0;
                // A character that is no digit spoils the index, but `digits` is then false and
                // the index goes unused.
                index = index * 10 + static_cast<std::size_t>(pattern[k] - '0');
            }
            if (digits && index < arguments.size()) {
                out += *(arguments.begin() + index);
                i = close;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace Lexora::Platform::Translation

namespace Lexora {

std::string TrN(const char* singular, const char* plural, long n, std::string_view shown) {
    const std::string number = std::to_string(n);
    // The plural form follows the size of the number, so -1 takes the form for 1 while the text
    // still shows "-1".
    const unsigned long count = static_cast<unsigned long>(n < 0 ? -n : n);
    return Platform::Translation::Format(
        Platform::Translation::LookupPlural(singular, plural, count),
        {shown.empty() ? std::string_view(number) : shown});
}

std::string TrFormat(const char* pattern, std::initializer_list<std::string_view> arguments) {
    // The pattern is translated before it is filled, because the catalogue knows it with its
    // placeholders.
    return Platform::Translation::Format(Tr(pattern), arguments);
}

}  // namespace Lexora
