// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A component with a section of its own in the save file.

#include <nlohmann/json.hpp>
#include <string>

namespace Quillfeather {

class ISaveable {
public:
    virtual ~ISaveable() = default;
    /// The section key in the save file; unique among the registered saveables.
    virtual std::string SaveId() const = 0;
    /// The current section, built fresh from live state on every call.
    virtual nlohmann::ordered_json Save() = 0;
};

}  // namespace Quillfeather
