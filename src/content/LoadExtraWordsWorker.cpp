// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/LoadExtraWordsWorker.h"

#include <algorithm>
#include <string_view>

namespace Lexora {

namespace {
// About a hundredth of a large list: a stop (the game closing) waits for one slice at most.
constexpr std::size_t kSliceBytes = 64 * 1024;
}  // namespace

void LoadExtraWordsWorker::Begin() {
    allWords = std::make_unique<WordSet>();
    // Room for the whole list at once, so the slices never grow the set.
    const auto lines = static_cast<std::size_t>(
        std::count(wordFileContents.begin(), wordFileContents.end(), '\n'));
    allWords->Reserve(lines + 1, wordFileContents.size());
    next = 0;
}

void LoadExtraWordsWorker::DoWork() {
    const std::string_view contents = wordFileContents;
    // Each slice ends before a line break, which the next one skips; the last runs to the
    // end. Together they are the lines of the whole list, the last (possibly empty) one too.
    const std::size_t cut = next + kSliceBytes < contents.size()
                                ? contents.find('\n', next + kSliceBytes)
                                : std::string_view::npos;
    if (cut == std::string_view::npos) {
        AddWordFileLines(contents.substr(next), *allWords, *rules);
        next = contents.size();
        Stop();
        return;
    }
    AddWordFileLines(contents.substr(next, cut - next), *allWords, *rules);
    next = cut + 1;
}

}  // namespace Lexora
