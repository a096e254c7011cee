// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the fuzz targets share: a check that stops the run, and a private folder for
// targets that read real files (in memory where the machine has a memory file system, so
// the flushes of the atomic writes cost nothing).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace Lexora::Fuzz {

inline void Check(bool condition) {
    if (!condition) std::abort();
}

class FuzzFolder {
public:
    explicit FuzzFolder(const std::string& tag) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / ("lexora-fuzz-" + tag + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    void Write(const std::string& name, std::string_view contents) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        Check(static_cast<bool>(out));
    }
    /// Removes everything a run left behind (files moved aside, temporary files).
    void Empty() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

private:
    std::string path_;
};

}  // namespace Lexora::Fuzz
