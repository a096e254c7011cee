// SPDX-License-Identifier: GPL-3.0-or-later
// Word resolution and the crossword bookkeeping.
#include "content/WordList.h"
#include "game/GameController.h"

namespace Lexora {

// Turns a spelled word into progress: it is sorted into already found, level word, extra word or
// wrong, and only a new level or extra word changes the level's record. On a grid, a level word's
// letters are placed first, then words crossing it are checked, since they may now be fully
// revealed. The record is saved before the board shows the words, and completion is tested last,
// once every new word is in foundWords. Hints can place single letters through the same cell code.
void GameController::OnWordSelected(const std::string& text) {
    if (!currentActiveLevel) {
        LogWarning("[GameController] A word was selected with no level started");
        return;
    }
    // The wheel raises only what was spelled; an empty text spells nothing.
    if (text.empty()) return;
    // A copy, so the level used here stays the same even if a call below replaces or clears
    // currentActiveLevel.
    const ActiveLevel level = *currentActiveLevel;
    auto& record = *level.levelSaveData;
    const WordData* word = level.levelData->GetLevelWordData(text);
    auto* banner = Need(neighbours.selectedLetters, "SelectedLetters");

    // A level word counts once however it was spelled (STRASSE finds STRAßE).
    if (record.IsFound(word ? word->Word : text)) {
        if (banner) banner->SetAlreadyFound();
        if (!word) {
            // A text found before that is no level word can only be an extra word, so the counter
            // shakes instead of the board.
            if (auto* counter = Need(neighbours.extraWords, "ExtraWords")) counter->Shake();
            PlaySound("shake");
        } else {
            if (auto* board = BoardFor(level)) board->ShakeWord(*word);
            PlaySound("shake-alt");
        }
        return;
    }
    if (word) {
        FoundWord(level, *word);
        if (banner) banner->SetCorrect();
        // A running flair-text animation goes back to idle.
        if (auto* flair = Need(neighbours.flairText, "FlairTextContainer");
            flair && flair->IsInState(0, "FlairText"))
            flair->Play("Flair-Idle");
        return;
    }
    // Reached only when the text is neither a level word nor already recorded, so an extra word is
    // counted once. The list is searched with the lower-case form, while the record keeps the text
    // as spelled.
    if (allWords && allWords->Contains(ToLowerWord(text, *rules))) {
        FoundExtraWord(level, text);
        PlaySound("extraFound");
        auto* counter = Need(neighbours.extraWords, "ExtraWords");
        if (banner) banner->SetExtraWord(counter ? counter->FlightTarget() : nullptr);
        return;
    }
    if (banner) banner->SetWrong();
}

void GameController::OnSelectedLettersUpdated(const std::string& text) {
    if (!currentActiveLevel) return;
    if (auto* banner = Need(neighbours.selectedLetters, "SelectedLetters"))
        banner->SetSelectedLetters(text, currentActiveLevel->packInfo->color);
}

void GameController::FoundWord(const ActiveLevel& level, const WordData& word) {
    level.levelSaveData->foundWords.push_back(word.Word);
    statistics.WordFound();
    if (level.levelData->LevelType() == LevelData::Grid) {
        PlaceWordOnCharacterGrid(level, word);
        // Must follow the placing of the letters, because the check reads the record's cells. It
        // also adds the completed crossings to foundWords, hence the second save below.
        const std::vector<const WordData*> crossings = CheckForFoundWords(level, word);
        // The save above was written before the crossing words counted as found.
        if (!crossings.empty()) SaveGame();
        ShowWordsOnBoard(level, crossings);
    } else {
        // Saved here as on the grid path, so a found list word survives a crash.
        SaveGame();
    }
    ShowWordOnBoard(level, word);
    if (IsBoardComplete(level)) CompleteLevel(level);
}

void GameController::FoundExtraWord(const ActiveLevel& level, const std::string& text) {
    auto& record = *level.levelSaveData;
    // The count and foundWords grow together. ClampGameSave relies on this when it limits the
    // count to the number of found words.
    ++record.extraWords;
    statistics.ExtraWordFound();
    record.foundWords.push_back(text);
    if (auto* counter = Need(neighbours.extraWords, "ExtraWords"))
        counter->SetNumExtraWordsFound(record.extraWords);
    SaveGame();
}

void GameController::PlaceWordOnCharacterGrid(const ActiveLevel& level, const WordData& word) {
    for (int i = 0; i < word.Length(); ++i) PlaceLetterOnCharacterGrid(level, word, i);
    PlaySound("success");
    SaveGame();
}

void GameController::PlaceLetterOnCharacterGrid(const ActiveLevel& level, const WordData& word,
                                                int letterIndex) {
    // An index outside the word is ignored: a word of 5 letters accepts 0 to 4. Nothing is saved
    // here; that is left to the caller.
    if (letterIndex < 0 || letterIndex >= word.Length()) return;
    const GridCell cell = word.CellOfLetter(letterIndex);
    level.levelSaveData->SetCell(cell.row, cell.col, word.Letter(letterIndex));
}

// For each letter, looks for a word running the other way through its cell. Completed ones are
// recorded by CheckIsFoundWord and returned so that the caller can save and show them.
std::vector<const WordData*> GameController::CheckForFoundWords(const ActiveLevel& level,
                                                                const WordData& word) {
    std::vector<const WordData*> completed;
    for (int i = 0; i < word.Length(); ++i) {
        const GridCell cell = word.CellOfLetter(i);
        const WordData* crossing =
            level.levelData->GetLevelWordData(!word.IsVerticalOnBoard, cell.row, cell.col);
        // IsFound has to be asked first, because CheckIsFoundWord appends the word each time it
        // succeeds and would otherwise record it twice.
        if (crossing && !level.levelSaveData->IsFound(crossing->Word) &&
            CheckIsFoundWord(level, *crossing))
            completed.push_back(crossing);
    }
    return completed;
}

// More than a query: when no cell of the word is hidden, it adds the word to foundWords. With 3 of
// 4 letters revealed it returns false at the hidden cell and leaves the record as it was.
bool GameController::CheckIsFoundWord(const ActiveLevel& level, const WordData& word) {
    auto& record = *level.levelSaveData;
    for (int i = 0; i < word.Length(); ++i) {
        const GridCell cell = word.CellOfLetter(i);
        if (record.Cell(cell.row, cell.col) == LevelSaveData::kHiddenCell) return false;
    }
    record.foundWords.push_back(word.Word);
    return true;
}

void GameController::ShowWordOnBoard(const ActiveLevel& level, const WordData& word) {
    if (auto* board = BoardFor(level)) board->ShowWord(word);
}

void GameController::ShowWordsOnBoard(const ActiveLevel& level,
                                      const std::vector<const WordData*>& words) {
    for (const auto* word : words) ShowWordOnBoard(level, *word);
}

// Looks only at the level's own words, so extra words in foundWords do not bring completion
// closer.
bool GameController::IsBoardComplete(const ActiveLevel& level) const {
    for (const auto& word : level.levelData->Words())
        if (!level.levelSaveData->IsFound(word.Word)) return false;
    return true;
}

}  // namespace Lexora
