// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/links/GameLink.h"

#include <cctype>

namespace Lexora {

namespace {
// Tests and parses the game's level links. LooksLikeLink checks the "lexora:" prefix alone, so a
// malformed link still counts as one meant for the game. Validate checks length and characters
// before the scheme, and ParseLevel calls it first, so the parsing steps work on a link that has
// passed.
constexpr std::string_view kScheme = "lexora://";
constexpr std::string_view kLevelPath = "level/";
constexpr std::size_t kMaxLevelDigits = 6;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool GameLink::LooksLikeLink(std::string_view argument) {
    return StartsWithNoCase(argument, "lexora:");
}

std::string GameLink::Validate(std::string_view link) {
    if (link.empty()) return "the link is empty";
    if (link.size() > kMaxLength)
        return "the link is longer than " + std::to_string(kMaxLength) + " characters";
    for (char c : link) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f)
            return "the link holds a space or a character that is not printable ASCII";
    }
    if (!StartsWithNoCase(link, kScheme)) return "the link does not start with lexora://";
    return {};
}

std::optional<int> GameLink::ParseLevel(std::string_view link) {
    if (!Validate(link).empty()) return std::nullopt;
    std::string_view rest = link.substr(kScheme.size());
    if (!StartsWithNoCase(rest, kLevelPath)) return std::nullopt;
    rest.remove_prefix(kLevelPath.size());
    if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    if (rest.empty() || rest.size() > kMaxLevelDigits || rest.front() == '0') return std::nullopt;
    int level = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') return std::nullopt;
        level = level * 10 + (c - '0');
    }
    return level;
}

}  // namespace Lexora
