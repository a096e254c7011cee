// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads and indexes the daily puzzle's common-word list on a background thread, started a
// moment after start-up, so the first tap on the daily puzzle only has to make the level. The
// controller fills in text before the thread starts and takes the list once it has seen
// Stopped() (the worker's lock orders the accesses).

#include <memory>
#include <string>

#include "foundation/Worker.h"
#include "levelgen/WordList.h"

namespace Lexora {

class DailyPuzzleWordsWorker : public Worker {
public:
    /// The whole list, one word per line; set on the main thread before the thread starts.
    std::string text;
    /// The letter rules of the list's language.
    const LetterRules* rules = &LetterRules::English();
    /// The finished list. Call only after Stopped() reads true; leaves the worker empty.
    std::unique_ptr<LevelGen::WordList> TakeWords() { return std::move(words); }

protected:
    void Begin() override;
    void DoWork() override { Stop(); }

private:
    std::unique_ptr<LevelGen::WordList> words;
};

}  // namespace Lexora
