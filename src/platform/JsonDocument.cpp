// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/JsonDocument.h"

namespace Lexora::Platform {

nlohmann::json ParseJsonDocument(std::string_view text, JsonError* problem, std::string* detail,
                                 int maxDepth, const nlohmann::json::parser_callback_t& filter) {
    using Event = nlohmann::json::parse_event_t;
    bool tooDeep = false;
    // The callback's depth counts the containers around the value being started, so a
    // container starting at depth maxDepth would be level maxDepth + 1. Refusing it drops
    // that subtree at once; the parser itself keeps only a flag per level, never recursing.
    const auto limit = [&](int depth, Event event, nlohmann::json& parsed) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth) {
            tooDeep = true;
            return false;
        }
        return !filter || filter(depth, event, parsed);
    };
    nlohmann::json document;
    JsonError error = JsonError::None;
    std::string message;
    try {
        document = nlohmann::json::parse(text, limit, true);
    } catch (const nlohmann::json::exception& e) {
        error = JsonError::Syntax;
        message = e.what();
    }
    if (error == JsonError::None && tooDeep) {
        error = JsonError::TooDeep;
        message = "the document nests deeper than " + std::to_string(maxDepth) + " levels";
    }
    if (error != JsonError::None) document = nlohmann::json(nlohmann::json::value_t::discarded);
    if (problem) *problem = error;
    if (detail) *detail = std::move(message);
    return document;
}

}  // namespace Lexora::Platform
