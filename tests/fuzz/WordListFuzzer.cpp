// SPDX-License-Identifier: GPL-3.0-or-later
// The word-list loader as the game runs it (the worker's job, here on the calling thread)
// on arbitrary text: no crash, no sanitizer report, and its set holds exactly the cleaned
// lines, checked against a plain set: every non-empty cleaned line (no carriage return, no
// surrounding white space, lower case; a leading byte-order mark dropped) is in it, nothing
// else is, and a set built word by word in reverse order is equal to it.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "content/LoadExtraWordsWorker.h"
#include "content/WordList.h"
#include "fuzz/FuzzSupport.h"

using Lexora::Fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    Lexora::LoadExtraWordsWorker job;
    job.wordFileContents = std::string(text);
    job.Run();
    Check(job.Stopped() && !job.Error());
    const auto words = job.TakeWords();
    Check(words != nullptr);

    // Blank lines give no word either way; whether the set keeps an empty text for them
    // is the loader's choice, and no selection is empty.
    std::set<std::string> expected;
    // A byte-order mark before the first line belongs to no word.
    std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string word = Lexora::CleanWordLine(text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (!word.empty()) {
            Check(word.find('\r') == std::string::npos);
            Check(!std::isspace(static_cast<unsigned char>(word.front())) &&
                  !std::isspace(static_cast<unsigned char>(word.back())));
            Check(Lexora::ToLowerWord(word) == word);
            Check(words->Contains(word));
            expected.insert(word);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const bool keepsEmpty = words->Contains("");
    Check(words->Size() == expected.size() + (keepsEmpty ? 1 : 0));

    Lexora::WordSet rebuilt;
    for (auto it = expected.rbegin(); it != expected.rend(); ++it) Check(rebuilt.Insert(*it));
    if (keepsEmpty) rebuilt.Insert("");
    Check(rebuilt == *words);
    return 0;
}
