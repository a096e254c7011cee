// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/TempDirectory.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace Lexora::Platform::Headless {

// The constructor has mkdtemp create the folder and keeps its name in path_, which the destructor
// uses to delete the tree.
TempDirectory::TempDirectory(const std::string& prefix) {
    std::error_code ec;
    const std::string base = std::filesystem::temp_directory_path(ec).string();
    std::string pattern = (ec ? std::string("/tmp") : base) + "/" + prefix + "XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy of
    // the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) path_ = buffer.data();
}

TempDirectory::~TempDirectory() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace Lexora::Platform::Headless
