// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup listing the extra words found in the level being played, in the order they were
// found. The words come as Show's values, one text per word (DataFor builds them from a
// level's progress record). The list is rebuilt on every showing: every item goes back to
// its pool and one is taken again per word, in display order. Words past `maxShownWords`
// are summed up in one line ("+ {0} more"); with no word the empty note shows instead.
// A word item whose template gives it a button raises OnWordClicked with its word.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ActiveLevel.h"
#include "foundation/ObjectPool.h"
#include "game/PopupData.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "ui/popups/Popup.h"

namespace Lexora::Platform {
class Element;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class ExtraWordsPopup : public Popup {
public:
    // ---- design-time ----
    /// Where the word items are laid out, in order.
    Platform::Ref<Platform::Element> wordsContainer;
    /// Builds one word item; its first text shows the word, and a button on it (if any)
    /// reports a tap on the word.
    ObjectPool::Template wordItemTemplate;
    /// "{0} found in this level" (hidden with no word).
    Platform::Ref<Platform::Text> countText;
    /// Shown when no extra word has been found.
    Platform::Ref<Platform::Element> emptyNote;
    /// "+ {0} more", shown when the words do not all fit.
    Platform::Ref<Platform::Text> moreText;
    int maxShownWords = 24;

    /// Raised with the word of a tapped word item.
    Platform::Event<const std::string&>& OnWordClicked() { return onWordClicked; }
    /// The words shown by the last showing, in order.
    const std::vector<std::string>& ShownWords() const { return shownWords; }
    /// The extra words found in the level so far, in the order found: the found words that
    /// are not words of the level.
    static PopupData DataFor(const ActiveLevel& level);

protected:
    void OnShowing(const std::optional<PopupData>& inData) override;

private:
    std::unique_ptr<ObjectPool> wordPool;
    std::vector<std::string> shownWords;
    /// The shown items' buttons, each to its word; remade on every showing.
    std::vector<Platform::Connection> itemClicks;
    Platform::Event<const std::string&> onWordClicked;
};

}  // namespace Lexora
