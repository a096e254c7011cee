// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parsing of the JSON documents the game reads from disk (saves, preferences, the catalogue,
// level files). Nesting is capped: nothing the game writes or ships comes near the cap, and a
// document nested thousands deep is damage or an attack that would exhaust the stack of any
// code walking it recursively (copies, comparisons, dumps). Such a document is refused like
// text that is not JSON.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Lexora::Platform {

/// The deepest nesting of arrays and objects accepted; the top-level value counts as 1.
inline constexpr int kMaxJsonDepth = 64;

enum class JsonError { None, Syntax, TooDeep };

/// The parsed document, or a discarded value (`is_discarded()`) when the text is not JSON or
/// nests deeper than `maxDepth`. `problem` tells which; `detail` receives the parser's message
/// for a syntax error and a sentence naming the cap for a document nested too deeply.
/// `filter`, when given, sees every parse event the cap lets through, as nlohmann's parser
/// callback does (returning false drops the value; it may rewrite a finished value), so a
/// reader can take large parts out of the document while it is parsed.
nlohmann::json ParseJsonDocument(std::string_view text, JsonError* problem = nullptr,
                                 std::string* detail = nullptr, int maxDepth = kMaxJsonDepth,
                                 const nlohmann::json::parser_callback_t& filter = nullptr);

}  // namespace Lexora::Platform
