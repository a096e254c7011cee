// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it when
// the object goes. Headless runs use one as their data folder unless told otherwise.

#include <string>

namespace Lexora::Platform::Headless {

class TempDirectory {
public:
    /// Creates "<tmp>/<prefix>XXXXXX"; Path() is empty if that failed.
    explicit TempDirectory(const std::string& prefix = "lexora-");
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace Lexora::Platform::Headless
