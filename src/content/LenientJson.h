// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lenient reading of the JSON documents the game reads (level files, the catalogue, the
// save): a key that is missing, or holds a value of the wrong kind, reads as the empty
// text, 0, false or an empty array, whichever the caller wants; a number given as a
// string reads as that number and a number read as text gives its decimal form. None of
// these throw, so a damaged document degrades to defaults instead of stopping the game.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Lexora::LenientJson {

/// Parses a whole document with the nesting cap of every file the game reads. A discarded
/// value on failure, with the reason ("the text is not valid JSON", or that it nests too
/// deeply) in `reason`. `filter` sees the parse events (Platform::ParseJsonDocument).
nlohmann::json Parse(std::string_view text, std::string* reason = nullptr,
                     const nlohmann::json::parser_callback_t& filter = nullptr);

/// The member of an object, or null when the node is not an object or has no such key.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view key);

std::string AsText(const nlohmann::json& value);
/// Integers as they are; fractions toward zero; values past the int range are clamped.
int AsInt(const nlohmann::json& value);
/// Booleans as they are; a number is true when not 0; the texts "true"/"false".
bool AsBool(const nlohmann::json& value);
/// Decimal fractions (colours); 0 for anything that is not a number.
float AsFloat(const nlohmann::json& value);

std::string Text(const nlohmann::json& object, std::string_view key);
int Int(const nlohmann::json& object, std::string_view key);
bool Bool(const nlohmann::json& object, std::string_view key);
/// The member when it is an array, else a shared empty array.
const nlohmann::json& Array(const nlohmann::json& object, std::string_view key);

}  // namespace Lexora::LenientJson
