// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped common-word list, read once for every test of the generator.

#include <stdexcept>

#include "levelgen/WordList.h"

namespace Lexora::LevelGen::Testing {

inline const WordList& CommonWords() {
    static const WordList words = [] {
        auto list = WordList::Load(LEXORA_ASSETS_DIR "/words/common_words.txt");
        if (!list) throw std::runtime_error("no common_words.txt");
        return *list;
    }();
    return words;
}

}  // namespace Lexora::LevelGen::Testing
