// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DailyPuzzleWordsWorker.h"

#include "levelgen/DailyLevel.h"

namespace Lexora {

void DailyPuzzleWordsWorker::Begin() {
    words = std::make_unique<LevelGen::WordList>(LevelGen::WordList::FromText(text, *rules));
    text.clear();
    text.shrink_to_fit();
    // The daily pools come from a scan of the whole list: made here, the first puzzle the
    // player opens is only its own level.
    LevelGen::DailyPoolOf(*words);
}

}  // namespace Lexora
