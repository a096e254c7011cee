// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the extra-words list into its set on the background worker, so start-up and the
// first frames do not wait for it. The controller fills in wordFileContents before the
// thread starts and takes the set once it has seen Stopped() (the worker's lock orders the
// accesses, so no other lock is needed).

#include <memory>
#include <string>

#include "content/WordList.h"
#include "foundation/Worker.h"

namespace Lexora {

class LoadExtraWordsWorker : public Worker {
public:
    /// The whole word list; set on the main thread before the thread starts.
    std::string wordFileContents;
    /// The letter rules of the list's language; set with the contents.
    const LetterRules* rules = &LetterRules::English();

    /// The finished set. Call only after Stopped() reads true; leaves the worker empty.
    std::unique_ptr<WordSet> TakeWords() { return std::move(allWords); }

protected:
    void Begin() override;
    /// Adds the next slice of lines to the set, and stops itself after the last one. A stop
    /// requested from outside (the game closing) ends the job after the current slice,
    /// leaving the set unfinished.
    void DoWork() override;

private:
    std::unique_ptr<WordSet> allWords;
    std::size_t next = 0;  // where the next slice starts
};

}  // namespace Lexora
