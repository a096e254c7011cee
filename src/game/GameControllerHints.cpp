// SPDX-License-Identifier: GPL-3.0-or-later
// Hints and coins.
#include <algorithm>
#include <climits>

#include "game/GameController.h"
#include "platform/Engine.h"

namespace Lexora {

// Takes the price or refuses. A balance equal to the price passes and leaves 0. Nothing is saved
// here: the hint methods below save after the letter is shown, so the payment and what it bought
// reach the file together.
bool GameController::Pay(int price) {
    if (coins < price) {
        ShowPopup("not_enough_coins");
        return false;
    }
    coins -= price;
    statistics.CoinsSpent(price);
    if (auto* counter = Need(neighbours.coinController, "CoinController"))
        counter->SetCoinsText(coins);
    return true;
}

void GameController::ShowHint() {
    // The level is tested first, so without one nothing is charged and no popup opens.
    if (!currentActiveLevel || !Pay(settings.coinCostPerHint)) return;
    // A copy keeps the reference passed down valid even if currentActiveLevel is replaced while
    // the hint runs.
    const ActiveLevel level = *currentActiveLevel;
    statistics.HintUsed(HintKind::Single);
    ShowHint(level);
    PlaySound("hint");
}

// Shows the letter nearest to the start of its word among all unfound words. The comparison is
// strict, so a tie goes to the earlier word: with next indices 2, 0 and 0, the second word gets
// its first letter.
void GameController::ShowHint(const ActiveLevel& level) {
    const WordData* best = nullptr;
    int bestIndex = INT_MAX;
    for (const auto& word : level.levelData->Words()) {
        const int index = GetHintIndex(level, word);
        if (index != -1 && index < bestIndex) {
            best = &word;
            bestIndex = index;
        }
    }
    if (best) ShowLetterForHint(level, *best, bestIndex);
    SaveGame();
}

// Returns the first letter of the word a hint can still show, or -1 when it is found or has none
// left. A word without flags starts at 0.
int GameController::GetHintIndex(const ActiveLevel& level, const WordData& word) const {
    const auto& record = *level.levelSaveData;
    if (record.IsFound(word.Word)) return -1;
    int i = 0;
    if (const auto* flags = record.HintFlags(word.Word)) {
        const auto unrevealed = std::find(flags->begin(), flags->end(), false);
        if (unrevealed == flags->end()) return -1;
        i = static_cast<int>(unrevealed - flags->begin());
    }
    // On a grid the flags are not enough, since a crossing word may have opened a cell without a
    // hint. With five letters, only letter 0 flagged and cell 1 already open, i goes from 1 to 2.
    if (level.levelData->LevelType() == LevelData::Grid) {
        while (i < word.Length()) {
            const GridCell cell = word.CellOfLetter(i);
            if (record.Cell(cell.row, cell.col) == LevelSaveData::kHiddenCell) break;
            ++i;
        }
    }
    return i < word.Length() ? i : -1;
}

// The common end of the single, multi and target hints: it records the letter, marks words this
// finishes, updates the board and may complete the level. It neither charges nor saves by itself;
// callers do.
void GameController::ShowLetterForHint(const ActiveLevel& level, const WordData& word,
                                       int letterIndex) {
    auto& record = *level.levelSaveData;
    auto* flags = record.HintFlags(word.Word);
    if (flags && letterIndex >= 0 && static_cast<std::size_t>(letterIndex) < flags->size())
        (*flags)[static_cast<std::size_t>(letterIndex)] = true;

    // A list has no cells to compare, so a word there counts as found once its last flag is set.
    // The flag above must therefore be set before this test.
    if (level.levelData->LevelType() == LevelData::List) {
        const bool allRevealed =
            flags && std::find(flags->begin(), flags->end(), false) == flags->end();
        if (allRevealed && !record.IsFound(word.Word)) {
            record.foundWords.push_back(word.Word);
            ShowWordOnBoard(level, word);
        }
    } else {
        PlaceLetterOnCharacterGrid(level, word, letterIndex);
        if (!record.IsFound(word.Word) && CheckIsFoundWord(level, word))
            ShowWordOnBoard(level, word);
        ShowWordsOnBoard(level, CheckForFoundWords(level, word));
    }
    if (auto* board = BoardFor(level)) board->ShowLetterForHint(word, letterIndex);
    // Kept last because CompleteLevel discards the level's saved progress and starts the popup;
    // the letter is already on the board by then.
    if (IsBoardComplete(level)) CompleteLevel(level);
}

void GameController::ShowMultiHint() {
    if (!currentActiveLevel || !Pay(settings.coinCostPerMultiHint)) return;
    const ActiveLevel level = *currentActiveLevel;
    statistics.HintUsed(HintKind::Multi);
    ShowMultiHint(level, settings.numToShowForMultiHint);
    PlaySound("hint");
}

void GameController::ShowMultiHint(const ActiveLevel& level, int count) {
    if (level.levelData->LevelType() == LevelData::List)
        ShowMultiHintForList(level, count);
    else
        ShowMultiHintForGrid(level, count);
}

// Collects the hidden cells once, then draws without putting back, so no cell is picked twice.
// With fewer cells than count, the loop ends when they run out.
void GameController::ShowMultiHintForGrid(const ActiveLevel& level, int count) {
    auto& record = *level.levelSaveData;
    std::vector<GridCell> hidden;
    for (std::size_t r = 0; r < record.characterGrid.size(); ++r)
        for (std::size_t c = 0; c < record.characterGrid[r].size(); ++c)
            if (record.characterGrid[r][c] == LevelSaveData::kHiddenCell)
                hidden.push_back({static_cast<int>(r), static_cast<int>(c)});
    auto* engine = Eng();
    for (int n = 0; n < count && !hidden.empty(); ++n) {
        // The result is used as an index, so Range must leave out its upper bound: three cells
        // left means 0, 1 or 2. Without an engine the first cell in row order is taken.
        const int pick = engine ? engine->Rng().Range(0, static_cast<int>(hidden.size())) : 0;
        const GridCell cell = hidden[static_cast<std::size_t>(pick)];
        hidden.erase(hidden.begin() + pick);
        int letterIndex = 0;
        if (const WordData* word =
                level.levelData->GetLevelWordData(cell.row, cell.col, letterIndex))
            ShowLetterForHint(level, *word, letterIndex);
    }
    SaveGame();
}

// Draws a word first and then one of its letters, so words, not letters, have equal chances. With
// one word missing 1 letter and another missing 5, the single letter has a chance of 1 in 2 and
// each of the others 1 in 10.
void GameController::ShowMultiHintForList(const ActiveLevel& level, int count) {
    struct Candidate {
        const WordData* word;
        std::vector<int> letters;
    };
    const auto& record = *level.levelSaveData;
    std::vector<Candidate> candidates;
    for (const auto& word : level.levelData->Words()) {
        if (record.IsFound(word.Word)) continue;
        Candidate candidate{&word, {}};
        const auto* flags = record.HintFlags(word.Word);
        for (int i = 0; i < word.Length(); ++i)
            if (!flags || static_cast<std::size_t>(i) >= flags->size() ||
                !(*flags)[static_cast<std::size_t>(i)])
                candidate.letters.push_back(i);
        if (!candidate.letters.empty()) candidates.push_back(std::move(candidate));
    }
    auto* engine = Eng();
    auto pickBelow = [engine](std::size_t size) {
        return static_cast<std::size_t>(engine ? engine->Rng().Range(0, static_cast<int>(size))
                                               : 0);
    };
    for (int n = 0; n < count && !candidates.empty(); ++n) {
        const std::size_t c = pickBelow(candidates.size());
        auto& letters = candidates[c].letters;
        const std::size_t l = pickBelow(letters.size());
        // Word and index are copied out before the erasures, because removing the candidate
        // invalidates the letters reference.
        const WordData* word = candidates[c].word;
        const int letterIndex = letters[l];
        letters.erase(letters.begin() + static_cast<std::ptrdiff_t>(l));
        // Dropping a used-up word keeps every later letter draw on a list that is not empty.
        if (letters.empty()) candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(c));
        ShowLetterForHint(level, *word, letterIndex);
    }
    // Saved as the grid variant is, so the coins paid for it reach the file now.
    SaveGame();
}

// Only checks the price; the coins are taken when a letter is chosen, so switching the mode off
// again costs nothing.
void GameController::TogglePlayerSelectingHint() {
    if (!currentActiveLevel) return;
    if (playerSelectingHint) {
        EndPlayerSelectingHint();
    } else if (coins < settings.coinCostPerTargetHint) {
        ShowPopup("not_enough_coins");
    } else {
        playerSelectingHint = true;
        if (auto* ui = Need(neighbours.uiController, "UIController"))
            ui->UpdatePlayerSelectingHint();
    }
}

void GameController::EndPlayerSelectingHint() {
    if (!playerSelectingHint) return;
    playerSelectingHint = false;
    if (auto* ui = Need(neighbours.uiController, "UIController")) ui->UpdatePlayerSelectingHint();
}

// For a list, row is the word's index and col the letter's; for a grid they name a cell. A tap on
// something already shown is ignored, costs nothing and leaves the selection on.
void GameController::OnWordGridCellClicked(int row, int col) {
    if (!currentActiveLevel || !playerSelectingHint) return;
    const auto& level = *currentActiveLevel;
    const auto& record = *level.levelSaveData;
    if (level.levelData->LevelType() == LevelData::List) {
        const auto& words = level.levelData->Words();
        if (row < 0 || static_cast<std::size_t>(row) >= words.size()) return;
        const WordData& word = words[static_cast<std::size_t>(row)];
        const auto* flags = record.HintFlags(word.Word);
        if (record.IsFound(word.Word) || col < 0 || col >= word.Length()) return;
        if (flags && static_cast<std::size_t>(col) < flags->size() &&
            (*flags)[static_cast<std::size_t>(col)])
            return;
        ShowLetterForTargetHint(word, col);
        return;
    }
    if (record.Cell(row, col) != LevelSaveData::kHiddenCell) return;
    int letterIndex = 0;
    if (const WordData* word = level.levelData->GetLevelWordData(row, col, letterIndex))
        ShowLetterForTargetHint(*word, letterIndex);
}

void GameController::ShowLetterForTargetHint(const WordData& word, int letterIndex) {
    if (!currentActiveLevel) return;
    // The balance is tested again at the moment of paying, and a refusal also ends the selection.
    // Pay below can then not fail, so its result is not needed.
    if (coins < settings.coinCostPerTargetHint) {
        ShowPopup("not_enough_coins");
        EndPlayerSelectingHint();
        return;
    }
    Pay(settings.coinCostPerTargetHint);
    statistics.HintUsed(HintKind::Target);
    // The mode ends before the letter is shown, as that letter may complete the level.
    EndPlayerSelectingHint();
    const ActiveLevel level = *currentActiveLevel;
    ShowLetterForHint(level, word, letterIndex);
    PlaySound("hint");
    SaveGame();
}

// Multiplies in 64 bits and clamps before adding: 1,500,000,000 times 2 would not fit an int and
// becomes INT_MAX.
void GameController::GiveCoins(int amount) {
    const long long granted = static_cast<long long>(amount) * settings.coinsMultiplier;
    const int before = coins;
    coins =
        SaturatingAdd(coins, static_cast<int>(std::clamp<long long>(granted, INT_MIN, INT_MAX)));
    // Counts the real change of the balance, which is smaller than the grant when the sum hits the
    // limit.
    statistics.CoinsEarned(coins - before);
    // Shown arriving by the board's or the popup's reward sequence.
    if (auto* counter = Need(neighbours.coinController, "CoinController"))
        counter->AddArrivingCoins(coins, coins - before);
    SaveGame();
}

// Unlike GiveCoins, this applies no multiplier and sets the counter at once instead of announcing
// arriving coins.
void GameController::GiveBonusCoins(int amount) {
    const int before = coins;
    coins = SaturatingAdd(coins, amount);
    statistics.CoinsEarned(coins - before);
    if (auto* counter = Need(neighbours.coinController, "CoinController"))
        counter->SetCoinsText(coins);
    PlaySound("iap");
    SaveGame();
    if (auto* meter = Need(neighbours.coinsAnimator, "CoinsAnimator")) meter->CoinMeterAnimation();
}

}  // namespace Lexora
