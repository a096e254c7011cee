// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An assets folder of a test's own: every entry of a base assets folder linked in, and a
// "languages" folder holding copies of the fixture language folders (tests/app/fixtures/
// languages), which a test may then damage.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace Lexora::Testing {

inline const std::string kLanguageFixtures = LEXORA_SOURCE_DIR "/tests/app/fixtures/languages";

struct LanguageAssets {
    std::string root;

    LanguageAssets(const std::string& base, const std::vector<std::string>& languages)
        : root(MakeTempDir("language-assets")) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(base))
            fs::create_symlink(fs::absolute(entry.path()),
                               fs::path(root) / entry.path().filename());
        fs::create_directories(root + "/languages");
        for (const std::string& code : languages)
            fs::copy(kLanguageFixtures + "/" + code, Folder(code), fs::copy_options::recursive);
    }
    ~LanguageAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    LanguageAssets(const LanguageAssets&) = delete;
    LanguageAssets& operator=(const LanguageAssets&) = delete;

    std::string Folder(const std::string& code) const { return root + "/languages/" + code; }
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(root + "/" + relative, std::ios::trunc) << text;
    }
    void Remove(const std::string& relative) const {
        std::filesystem::remove_all(root + "/" + relative);
    }
};

}  // namespace Lexora::Testing
