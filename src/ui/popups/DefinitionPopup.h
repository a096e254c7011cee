// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "definition" popup: what a word the player found means. Show's values are the words,
// one text each, as the board spells them (a grid cell where two found words cross names
// both; only the first two are shown). Each word has a section of its own: the word, a line
// with its base form (when the word is an inflection of it, "HEARTS" -> "heart") and its
// parts of speech, and up to three short senses; a word the definitions do not know says so
// plainly.
//
// Words of another language than English show English translations instead, from their
// language's own file (one whose header says it holds translations of words of that
// language): the title says "Translation", each section's summary line starts with
// "English translation", and a word without one says "No translation found". A file of
// another language's words is never shown for them (an English definition of a Spanish
// word would mislead), and a language whose file is missing says, word by word, that no
// translation was found.
//
// The definitions are read on the background worker when the popup first shows (never at
// start-up), once. Until they arrive the sections show their words and the status line says
// they are being looked up; the popup fills in on the frame the worker is done. A file that
// cannot be read leaves every later showing with a note that definitions are not available.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/Definitions.h"
#include "game/PopupData.h"
#include "platform/Object.h"
#include "platform/Translation.h"
#include "ui/popups/DefinitionsLoader.h"
#include "ui/popups/Popup.h"

namespace Lexora::Platform {
class Element;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class DefinitionPopup : public Popup {
public:
    /// The popup's id with the popup controller.
    static constexpr const char* kPopupId = "definition";
    static constexpr std::size_t kMaxWords = 2;

    /// One sense: its number beside its gloss, so a gloss of several lines hangs clear of
    /// the number.
    struct SenseLine {
        Platform::Ref<Platform::Element> root;
        Platform::Ref<Platform::Text> number;
        Platform::Ref<Platform::Text> gloss;
    };
    /// One word's part of the card.
    struct Section {
        Platform::Ref<Platform::Element> root;
        /// The word as played ("HEARTS").
        Platform::Ref<Platform::Text> word;
        /// "heart · noun", or "noun, verb" for a word that is its own base form.
        Platform::Ref<Platform::Text> summary;
        std::array<SenseLine, Definition::kMaxSenses> senses;
        /// Says that the word has no definition.
        Platform::Ref<Platform::Text> note;
    };
    /// A sense as shown: "2." and "(verb) run away".
    struct SenseText {
        std::string number;
        std::string gloss;
    };

    // ---- design-time ----
    /// "Definition", or "Definitions" for two words.
    Platform::Ref<Platform::Text> titleText;
    std::array<Section, kMaxWords> sections;
    /// Between the sections; shown with two words.
    Platform::Ref<Platform::Element> divider;
    /// The loading note, or the note that definitions are not available.
    Platform::Ref<Platform::Text> statusText;
    /// The definitions file, relative to the assets folder. A new file (or a new assets
    /// folder) is read at the next showing.
    std::string definitionsFile{Definitions::kAssetPath};
    /// The language of the words shown (ISO 639-1; the catalogue's language).
    std::string language{Definitions::kDefaultLanguage};
    /// Called after the texts change (a showing, the definitions arriving), so the card can
    /// fit what it now shows.
    std::function<void()> onContentChanged;

    static constexpr const char* kLoadingText = TrNoop("Looking it up\xe2\x80\xa6");
    static constexpr const char* kUnavailableText =
        TrNoop("Definitions are not available right now.");
    /// "No definition found for QXZ.", or "No translation found for QXZ." in a language
    /// whose file holds translations.
    static std::string NotFoundText(const std::string& word, bool translated = false);
    /// "English translation" for a file of translations into `code`.
    static std::string TranslationLabel(std::string_view code);
    /// The line under the word: the base form when it differs from the word (both, "saw,
    /// see", for a word of its own that is also a form of another), then the parts; after
    /// the translation label when the senses are translations into `translation`.
    static std::string SummaryText(const std::string& word, const Definition& definition,
                                   std::string_view translation = {});
    /// The senses in the definition's order, numbered; each names its part when the word
    /// has more than one.
    static std::vector<SenseText> SenseTexts(const Definition& definition);

    /// The words of the last showing, in order.
    const std::vector<std::string>& ShownWords() const { return shownWords; }
    DefinitionsLoader::State DefinitionsState() const { return loader.GetState(); }

protected:
    void OnShowing(const std::optional<PopupData>& inData) override;
    /// Takes the definitions over once the worker has read them, and fills the sections in.
    void Update() override;

private:
    /// Whether the words are of another language than English.
    bool Translated() const { return language != Definitions::kDefaultLanguage; }
    /// Whether the card speaks of translations: the file says it holds them, or, until it
    /// is read (or when it cannot be), the words are of another language.
    bool ShowsTranslations() const;
    /// The loaded file when it is the words' language's; null otherwise.
    const Definitions* Matching() const;
    /// Whether a missing word is known to be missing: the file is loaded (or, for a
    /// translated language, will never be).
    bool Settled() const;
    void Fill();
    void FillSection(Section& section, const std::string& word);
    Platform::Log* LogOrNull() const;

    DefinitionsLoader loader;
    /// The full path and language the loader was asked for.
    std::string requestedPath, requestedLanguage;
    std::vector<std::string> shownWords;
};

}  // namespace Lexora
