// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys' help, on F1 or '?': a panel over everything listing what each key does. It owns
// the input while it shows; Escape, Enter, F1 or '?' close it.

#include <string>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora {

/// The keys and what they do, as the help panel and the README list them.
std::vector<std::pair<std::string, std::string>> KeyHelpLines();

class KeyHelp {
public:
    explicit KeyHelp(Platform::Element& parent) : parent_(&parent) {}
    /// Shows the panel, or closes it when it shows.
    void Toggle();
    bool Showing() const { return panel_.Get() != nullptr; }

    static constexpr const char* kRoot = "KeyHelp";

private:
    Platform::Ref<Platform::Element> parent_;
    Platform::Ref<Platform::Element> panel_;
};

}  // namespace Lexora
