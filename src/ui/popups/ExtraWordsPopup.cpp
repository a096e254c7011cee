// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/popups/ExtraWordsPopup.h"

#include <algorithm>
#include <variant>

#include "content/LevelData.h"
#include "game/LevelSaveData.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Text.h"
#include "platform/Translation.h"

namespace Lexora {

// Keeps the order of foundWords and drops those the level itself contains. Without level data
// nothing can be dropped, so every found word counts as extra; without a save record the result is
// empty.
PopupData ExtraWordsPopup::DataFor(const ActiveLevel& level) {
    PopupData words;
    if (!level.levelSaveData) return words;
    for (const std::string& word : level.levelSaveData->foundWords)
        if (!level.levelData || !level.levelData->GetLevelWordData(word)) words.emplace_back(word);
    return words;
}

void ExtraWordsPopup::OnShowing(const std::optional<PopupData>& inData) {
    std::vector<std::string> words;
    // Values that do not hold a string are skipped, and absent data is treated as an empty list.
    if (inData)
        for (const PopupValue& value : *inData)
            if (const auto* word = std::get_if<std::string>(&value)) words.push_back(*word);

    Platform::Element* container = wordsContainer.Get();
    // The pool is built once, on the first showing that has both a container and a template, and
    // reused afterwards.
    if (!wordPool && container && wordItemTemplate)
        wordPool = std::make_unique<ObjectPool>(wordItemTemplate, 0, container);
    shownWords.clear();
    // Pooled items are reused with other words, so their former click handlers are dropped before
    // the items are handed out again.
    itemClicks.clear();
    if (wordPool) {
        wordPool->ReturnAllObjectsToPool();
        // A negative maxShownWords is raised to 0 before the cast, which would otherwise turn it
        // into a huge limit.
        const std::size_t shown =
            std::min(words.size(), static_cast<std::size_t>(std::max(maxShownWords, 0)));
        for (std::size_t i = 0; i < shown; ++i) {
            Platform::Element* item = wordPool->GetObject(container);
            if (auto* label = item->GetComponentInChildren<Platform::Text>(true))
                label->SetText(words[i]);
            if (auto* button = item->GetComponentInChildren<Platform::Button>(true))
                itemClicks.push_back(button->OnClick().Connect(
                    [this, word = words[i]] { onWordClicked.Invoke(word); }));
            shownWords.push_back(words[i]);
        }
    }

    // With 30 words and a limit of 24, 24 items are shown, the count line says 30 and the last
    // line says "+ 6 more". Without a pool no item is shown, so all words count as hidden.
    const std::size_t hidden = words.size() - shownWords.size();
    if (Platform::Text* count = countText.Get()) {
        count->GetElement()->SetActive(!words.empty());
        count->SetText(TrN("{0} found in this level", "{0} found in this level",
                           static_cast<long>(words.size())));
    }
    if (Platform::Element* note = emptyNote.Get()) note->SetActive(words.empty());
    if (Platform::Text* more = moreText.Get()) {
        more->GetElement()->SetActive(hidden > 0);
        more->SetText(TrN("+ {0} more", "+ {0} more", static_cast<long>(hidden)));
    }
}

}  // namespace Lexora
