// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/popups/DefinitionTaps.h"

#include "content/LevelData.h"
#include "game/GameController.h"
#include "game/LevelSaveData.h"
#include "ui/popups/DefinitionPopup.h"
#include "ui/popups/ExtraWordsPopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupController.h"

namespace Lexora {

// A word has to be both at the tapped position and marked as found in the save record, so a tap on
// an unfound word gives an empty vector, as does a level without its data or record.
std::vector<std::string> DefinitionTaps::FoundWordsAt(const ActiveLevel& level, int row, int col) {
    std::vector<std::string> words;
    if (!level.levelData || !level.levelSaveData) return words;
    const LevelData& data = *level.levelData;
    const LevelSaveData& record = *level.levelSaveData;
    if (data.LevelType() == LevelData::List) {
        const auto& all = data.Words();
        if (row < 0 || static_cast<std::size_t>(row) >= all.size()) return words;
        const WordData& word = all[static_cast<std::size_t>(row)];
        // For a word of length 5, columns 0 to 4 pass and 5 does not, so a tap past the word's end
        // names nothing.
        if (col >= 0 && col < word.Length() && record.IsFound(word.Word))
            words.push_back(word.Word);
        return words;
    }
    // Being visible is only the first test: a shown cell still yields nothing unless a word
    // through it is recorded as found.
    if (record.Cell(row, col) == LevelSaveData::kHiddenCell) return words;
    for (const bool vertical : {false, true})
        if (const WordData* word = data.GetLevelWordData(vertical, row, col);
            word && record.IsFound(word->Word))
            words.push_back(word->Word);
    return words;
}

// A true result also means that game, popups, the current level, its data and its record are all
// present; Open and OnCellClicked dereference some of these on the strength of it.
bool DefinitionTaps::CanOpen() const {
    const GameController* g = game.Get();
    const PopupController* p = popups.Get();
    if (!g || !p) return false;
    const auto& level = g->CurrentActiveLevel();
    if (!level || !level->levelData || !level->levelSaveData) return false;
    if (g->PlayerSelectingHint() || g->IsBoardComplete(*level)) return false;
    const Popup* complete = p->GetPopup(PopupController::kLevelComplete);
    // A controller without a level-complete popup does not block definitions.
    return !complete || !complete->IsShowing();
}

bool DefinitionTaps::Open(const std::vector<std::string>& words) {
    // The guard comes before the sound and the popup changes, so a refused opening has no side
    // effects.
    if (words.empty() || !CanOpen()) return false;
    PopupData data;
    for (const std::string& word : words) data.emplace_back(word);
    if (ISoundManager* cue = sound.Get()) cue->PlaySound("button-low");
    // The words are in the catalogue's language, which picks what the popup may show.
    if (auto* popup = dynamic_cast<DefinitionPopup*>(popups->GetPopup(DefinitionPopup::kPopupId));
        popup && game.Get())
        popup->language = game->Settings().language;
    // Show runs after the language is set, so the popup already has it when the words arrive.
    popups->Show(DefinitionPopup::kPopupId, std::move(data));
    return true;
}

void DefinitionTaps::OnEnable() {
    // Old connections go first, so enabling again does not pile up handlers that would each react
    // to the same tap.
    connections.clear();
    for (const auto& board : {gridBoard, listBoard})
        if (IWordBoard* b = board.Get())
            connections.push_back(b->OnWordBoardCellClicked().Connect(
                [this](int row, int col) { OnCellClicked(row, col); }));
    if (ExtraWordsPopup* popup = extraWords.Get())
        connections.push_back(
            popup->OnWordClicked().Connect([this](const std::string& word) { Open({word}); }));
}

void DefinitionTaps::OnDisable() {
    connections.clear();
}

void DefinitionTaps::OnCellClicked(int row, int col) {
    // Judged before anything else hears the tap: a tap while choosing is the hint's.
    if (!CanOpen()) return;
    // CanOpen has just vouched for the level dereferenced here. If no found word is at the cell,
    // Open gets an empty list and returns false.
    Open(FoundWordsAt(*game->CurrentActiveLevel(), row, col));
}

}  // namespace Lexora
