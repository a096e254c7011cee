// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player-facing texts in the game's language, from the gettext catalogues of the domain
// "lexora" (<folder>/<code>/LC_MESSAGES/lexora.mo). The source strings are English: English,
// and any language without a catalogue, shows them unchanged.
//
// The language is the game's own choice, not the process locale, and may change while the
// game runs: texts are looked up when a screen is built, so rebuilding the screens after a
// change shows the new language. Call from the main thread.

#include <initializer_list>
#include <string>
#include <string_view>

namespace Lexora::Platform::Translation {

inline constexpr const char* kDomain = "lexora";
inline constexpr const char* kSourceLanguage = "en";

/// The folder holding one <code>/LC_MESSAGES/lexora.mo per language.
void SetCatalogueFolder(std::string folder);
const std::string& CatalogueFolder();
/// The path of a language's catalogue under the catalogue folder.
std::string CataloguePath(std::string_view code);

/// Switches the texts to the language with the ISO 639 code (en, es, fr, de). Returns an
/// empty string, or why the texts stay English (no catalogue for it, a malformed code).
std::string SetLanguage(std::string_view code);
/// The language the texts are shown in ("en" until another is set).
const std::string& Language();

const char* Lookup(const char* message);
/// The form of the language's plural rule for n.
const char* LookupPlural(const char* singular, const char* plural, unsigned long n);
/// The pattern with {0}, {1}, ... replaced by the arguments (translations may reorder them;
/// an index without an argument stays as written).
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace Lexora::Platform::Translation

namespace Lexora {

/// The translation of a literal.
inline const char* Tr(const char* message) {
    return Platform::Translation::Lookup(message);
}
/// Marks a literal kept in a constant for the catalogue; Tr looks it up where it is shown.
constexpr const char* TrNoop(const char* message) {
    return message;
}
/// A counted text ("{0} coin" / "{0} coins"): the language's form for n, with {0} the
/// number as shown (n itself unless given, e.g. with thousands separators).
std::string TrN(const char* singular, const char* plural, long n, std::string_view shown = {});
/// A translated pattern with its placeholders filled.
std::string TrFormat(const char* pattern, std::initializer_list<std::string_view> arguments);

}  // namespace Lexora
