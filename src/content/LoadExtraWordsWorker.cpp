#include "content/LoadExtraWordsWorker.h"

namespace Lexora {

void LoadExtraWordsWorker::Begin() {
    allWords = std::make_unique<WordSet>();
}

void LoadExtraWordsWorker::DoWork() {
    AddWordFileLines(wordFileContents, *allWords);
    Stop();
}

}  // namespace Lexora
