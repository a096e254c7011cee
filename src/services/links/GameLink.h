// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's links: "lexora://…" addresses from the command line, another process or the
// desktop. A link is outside input: it is accepted only with the lexora scheme, a bounded
// length and printable ASCII without spaces, so it can be logged and parsed safely.

#include <optional>
#include <string>
#include <string_view>

namespace Lexora {

struct GameLink {
    static constexpr std::size_t kMaxLength = 512;

    /// Whether a command-line argument is meant as a link (it starts with "lexora:").
    static bool LooksLikeLink(std::string_view argument);
    /// What is wrong with the link ("" when it is acceptable).
    static std::string Validate(std::string_view link);
    /// The level of "lexora://level/N" (N a whole number from 1), or none.
    static std::optional<int> ParseLevel(std::string_view link);
};

}  // namespace Lexora
