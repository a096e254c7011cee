// SPDX-License-Identifier: GPL-3.0-or-later
// The nesting cap of every JSON document the game reads.
#include <gtest/gtest.h>

#include <string>

#include "platform/JsonDocument.h"

namespace {

using Lexora::Platform::JsonError;
using Lexora::Platform::kMaxJsonDepth;
using Lexora::Platform::ParseJsonDocument;

// Feeds ParseJsonDocument texts on both sides of the nesting cap and checks the error kind, the
// detail text and whether the returned document is discarded. Nested builds most of them by
// repeating the opening and closing text around an inner value: a depth of 2 gives "[[1]]". An
// inner "[]" adds a level of its own, so it reaches one past the cap with only kMaxJsonDepth
// repeats.
std::string Nested(int depth, const std::string& open = "[", const std::string& close = "]",
                   const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonDocument, NestingIsAcceptedUpToTheCapAndRefusedPastIt) {
    struct Case {
        const char* what;
        std::string text;
        JsonError expected;
    };
    // Depth follows the deepest branch, and the object around it counts too: 1 + 64 is one too
    // many. Broken text is reported as Syntax even when it is also far too deep, as the unclosed
    // brackets show.
    const Case cases[] = {
        {"arrays at the cap", Nested(kMaxJsonDepth), JsonError::None},
        {"arrays one past the cap", Nested(kMaxJsonDepth + 1), JsonError::TooDeep},
        {"objects at the cap", Nested(kMaxJsonDepth, R"({"a":)", "}"), JsonError::None},
        {"objects one past the cap", Nested(kMaxJsonDepth + 1, R"({"a":)", "}"),
         JsonError::TooDeep},
        {"an empty container one past the cap", Nested(kMaxJsonDepth, "[", "]", "[]"),
         JsonError::TooDeep},
        {"a deep branch beside a shallow one",
         R"({"shallow":1,"deep":)" + Nested(kMaxJsonDepth) + "}", JsonError::TooDeep},
        {"brackets inside a string do not count", "[\"" + std::string(1000, '[') + "\"]",
         JsonError::None},
        {"a hundred thousand deep", Nested(100000), JsonError::TooDeep},
        {"a hundred thousand deep and cut short", std::string(100000, '['), JsonError::Syntax},
        {"not JSON", "{\"a\":", JsonError::Syntax},
        {"a scalar", "7", JsonError::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both start with values an accepted document must replace, so success has to write None
        // and an empty detail, not merely leave them alone.
        JsonError problem = JsonError::Syntax;
        std::string detail = "unset";
        const auto document = ParseJsonDocument(c.text, &problem, &detail);
        EXPECT_EQ(problem, c.expected);
        EXPECT_EQ(document.is_discarded(), c.expected != JsonError::None);
        if (c.expected == JsonError::None) {
            EXPECT_EQ(detail, "");
        } else if (c.expected == JsonError::TooDeep) {
            // The 64 is spelled out here while the cases use kMaxJsonDepth, so a change of the cap
            // has to consider this text as well.
            EXPECT_EQ(detail, "the document nests deeper than 64 levels");
        } else {
            // Only the fixed part is matched, since the rest of the message varies with where and
            // how the text breaks.
            EXPECT_NE(detail.find("parse error"), std::string::npos);
        }
    }
}

TEST(JsonDocument, AnAcceptedDocumentIsTheParsedValue) {
    const auto document = ParseJsonDocument(R"({"a":[1,{"b":"c"}],"d":true})");
    EXPECT_EQ(document, nlohmann::json::parse(R"({"a":[1,{"b":"c"}],"d":true})"));
}

}  // namespace
