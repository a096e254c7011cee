/*
 * Builds the word list in a single step, then gives up the raw text.
 */
#include "game/DailyPuzzleWordsWorker.h"

namespace Lexora {

void DailyPuzzleWordsWorker::Begin() {
    words = std::make_unique<LevelGen::WordList>(LevelGen::WordList::FromText(text));
    text.clear();
    text.shrink_to_fit();
}

}  // namespace Lexora
