// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of the shipped files the game reads besides the catalogue and its levels, each
// read by the game's own reader so that what passes here loads at every start: the
// services' settings (settings.json) and the word definitions (words/definitions.txt).

#include <string>
#include <vector>

namespace Lexora::Platform {
class TextAssets;
}

namespace Lexora::Tools {

/// One checked file, named relative to the assets folder, and what is wrong with it.
struct FileReport {
    std::string file;
    std::vector<std::string> errors;
};

/// settings.json: valid JSON within the readers' nesting cap, every setting present, known
/// and in range. words/definitions.txt: a complete file in the definitions format. A file
/// that is absent is not checked (the game runs without its services or definitions: a
/// folder of levels under test need not have them); anything else in its place is an error.
std::vector<FileReport> CheckShippedFiles(const Platform::TextAssets& assets);

}  // namespace Lexora::Tools
