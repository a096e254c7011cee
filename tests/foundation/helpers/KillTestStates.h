// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sequence of states the kill test's child process saves: state n is distinct for every
// n and some tens of kilobytes long, so that a kill often lands in the middle of a write.

#include <nlohmann/json.hpp>
#include <string>

namespace Lexora::Testing {

inline constexpr const char* kKillTestSaveId = "kill_test";

inline nlohmann::ordered_json KillTestState(long n) {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    state["n"] = n;
    state["text"] = "a \"quoted\" \\ path " + std::to_string(n);
    auto& words = state["words"] = nlohmann::ordered_json::array();
    for (int i = 0; i < 1500; ++i)
        words.push_back("w" + std::to_string(n) + "_" + std::to_string(i));
    return state;
}

/// The exact text of the save file holding only state n.
inline std::string KillTestFileText(long n) {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document[kKillTestSaveId] = KillTestState(n);
    return document.dump();
}

}  // namespace Lexora::Testing
