// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/popups/DefinitionPopup.h"

#include <algorithm>
#include <variant>

#include "content/Utf8.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "platform/TextAssets.h"
#include "platform/Translation.h"

namespace Lexora {

namespace {

// Turns the words given to a showing into card sections and fills them from a definitions file
// that is loaded in the background. OnShowing stores the words and requests the file, Update polls
// until it has arrived, and both finish in Fill. Fill derives the whole card from the stored words
// and the loader's state, so it can run before and after the load. Matching lets lookups use only
// a file of the popup's language, and Settled decides when a word may be called not found.
void SetShown(Platform::Text* text, bool shown, const std::string& value = {}) {
    if (!text) return;
    text->GetElement()->SetActive(shown);
    if (shown) text->SetText(value);
}

}  // namespace

std::string DefinitionPopup::NotFoundText(const std::string& word, bool translated) {
    return translated ? TrFormat("No translation found for {0}.", {word})
                      : TrFormat("No definition found for {0}.", {word});
}

// A code outside this list gets the general label, so a file with another target language still
// reads sensibly.
std::string DefinitionPopup::TranslationLabel(std::string_view code) {
    if (code == "en") return Tr("English translation");
    if (code == "es") return Tr("Spanish translation");
    if (code == "fr") return Tr("French translation");
    if (code == "de") return Tr("German translation");
    return Tr("Translation");
}

// The label and the base form each bring their own trailing separator, and the parts follow.
// "HEARTS" with base form "heart" and one noun part gives "heart · noun"; "HEART" gives just
// "noun", because the comparison ignores case.
std::string DefinitionPopup::SummaryText(const std::string& word, const Definition& definition,
                                         std::string_view translation) {
    std::string line;
    if (!translation.empty()) line = TranslationLabel(translation) + " \xc2\xb7 ";
    if (!definition.alsoFormOf.empty()) {
        // A word of its own and a form of another: "saw, see".
        line += definition.baseForm;
        line += ", ";
        line += definition.alsoFormOf;
        line += " \xc2\xb7 ";
    } else if (Utf8::FoldCase(word) != Utf8::FoldCase(definition.baseForm)) {
        line += definition.baseForm;
        line += " \xc2\xb7 ";
    }
    bool first = true;
    for (std::size_t i = 0; i < definition.partCount; ++i) {
        // Parts without a name are skipped before the comma is added, so commas stand only between
        // printed names. Tr gets the bare pointer, so the names must be null-terminated.
        const std::string_view name = PartOfSpeechName(definition.parts[i]);
        if (name.empty()) continue;
        if (!first) line += ", ";
        line += Tr(name.data());
        first = false;
    }
    // A translation whose dictionary names no part: nothing after the last separator.
    if (line.ends_with(" \xc2\xb7 ")) line.resize(line.size() - 4);
    return line;
}

std::vector<DefinitionPopup::SenseText> DefinitionPopup::SenseTexts(const Definition& definition) {
    std::vector<SenseText> texts;
    // Only parts that have a name are counted. A noun and a verb give prefixes such as "(verb) ";
    // a noun beside an unnamed part gives none, as there is nothing to tell apart.
    const auto named =
        std::count_if(definition.parts.begin(), definition.parts.begin() + definition.partCount,
                      [](PartOfSpeech part) { return !PartOfSpeechName(part).empty(); });
    const bool nameParts = named > 1;
    // The senses come in the order to show them: the word's own before another base form's.
    for (std::size_t s = 0; s < definition.senseCount; ++s) {
        const DefinitionSense& sense = definition.senses[s];
        SenseText text{std::to_string(texts.size() + 1) + ".", {}};
        if (nameParts && !PartOfSpeechName(sense.partOfSpeech).empty()) {
            text.gloss = "(";
            text.gloss += Tr(PartOfSpeechName(sense.partOfSpeech).data());
            text.gloss += ") ";
        }
        text.gloss += sense.gloss;
        texts.push_back(std::move(text));
    }
    return texts;
}

void DefinitionPopup::OnShowing(const std::optional<PopupData>& inData) {
    shownWords.clear();
    // Values that are not text, and empty texts, are skipped without using up a place: "", "SAW",
    // "SEE", "RAN" keeps "SAW" and "SEE".
    if (inData)
        for (const PopupValue& value : *inData)
            if (const auto* word = std::get_if<std::string>(&value);
                word && !word->empty() && shownWords.size() < kMaxWords)
                shownWords.push_back(*word);
    if (Platform::Engine* engine = GetEngine()) {
        const std::string path = engine->Assets().PathOf(definitionsFile);
        // This compares with the previous request, so it has to run before the two assignments
        // below. A loader that was never asked has nothing to discard.
        if (loader.GetState() != DefinitionsLoader::State::NotRequested &&
            (path != requestedPath || language != requestedLanguage))
            loader = DefinitionsLoader();  // another language or assets folder: read anew
        requestedPath = path;
        requestedLanguage = language;
        loader.Request(path, &engine->GetLog());
        // The file may have arrived while the popup was hidden, with nothing polling.
        loader.Poll(&engine->GetLog());
    }
    Fill();
}

void DefinitionPopup::Update() {
    if (!loader.Poll(LogOrNull())) return;
    // A file of the wrong language is only logged here. Fill still runs, and Matching keeps the
    // file's entries off the card.
    if (const Definitions* loaded = loader.Get(); loaded && loaded->Language() != language)
        if (Platform::Log* log = LogOrNull())
            log->Error("[DefinitionPopup] " + requestedPath + " holds words of \"" +
                       std::string(loaded->Language()) + "\", not of \"" + language +
                       "\": none of it is shown");
    Fill();
}

const Definitions* DefinitionPopup::Matching() const {
    const Definitions* loaded = loader.Get();
    return loaded && loaded->Language() == language ? loaded : nullptr;
}

// Until a matching file is loaded the popup's language decides, so the title is already worded for
// translations while the file is being read.
bool DefinitionPopup::ShowsTranslations() const {
    const Definitions* definitions = Matching();
    return definitions ? definitions->IsTranslation() : Translated();
}

// Ready counts even when the file is of another language, so its words get the not-found note. For
// English an unavailable file is not settled: the status line speaks for the whole card and no
// word is called missing.
bool DefinitionPopup::Settled() const {
    const DefinitionsLoader::State state = loader.GetState();
    return state == DefinitionsLoader::State::Ready ||
           (Translated() && state == DefinitionsLoader::State::Unavailable);
}

void DefinitionPopup::Fill() {
    if (Platform::Text* title = titleText.Get()) {
        const bool several = shownWords.size() > 1;
        title->SetText(ShowsTranslations() ? (several ? Tr("Translations") : Tr("Translation"))
                                           : (several ? Tr("Definitions") : Tr("Definition")));
    }
    // Sections beyond the word count are hidden, so a showing with one word does not keep the
    // second word of an earlier one.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        Section& section = sections[i];
        const bool used = i < shownWords.size();
        if (Platform::Element* root = section.root.Get()) root->SetActive(used);
        if (used) FillSection(section, shownWords[i]);
    }
    if (Platform::Element* line = divider.Get()) line->SetActive(shownWords.size() > 1);
    const DefinitionsLoader::State state = loader.GetState();
    const bool waiting = state == DefinitionsLoader::State::NotRequested ||
                         state == DefinitionsLoader::State::Loading;
    // A translated language without its file says so word by word instead.
    SetShown(statusText.Get(), !Settled(), Tr(waiting ? kLoadingText : kUnavailableText));
    // The callback comes last, when all texts and visibilities are set, so that a layout made from
    // it measures the finished card.
    if (onContentChanged) onContentChanged();
}

// While the file is loading there is no definition and Settled is false, so the summary, senses
// and note are all hidden and only the word shows.
void DefinitionPopup::FillSection(Section& section, const std::string& word) {
    if (Platform::Text* heading = section.word.Get()) heading->SetText(word);
    const Definitions* definitions = Matching();
    const std::optional<Definition> definition =
        definitions ? definitions->Lookup(word) : std::nullopt;
    SetShown(section.summary.Get(), definition.has_value(),
             definition ? SummaryText(word, *definition, definitions->TranslationLanguage())
                        : std::string());
    const std::vector<SenseText> senses =
        definition ? SenseTexts(*definition) : std::vector<SenseText>();
    // The loop runs over the card's lines, not over the senses: with two senses the third line is
    // hidden, which also clears what an earlier word left there.
    for (std::size_t i = 0; i < section.senses.size(); ++i) {
        SenseLine& line = section.senses[i];
        const bool shown = i < senses.size();
        if (Platform::Element* root = line.root.Get()) root->SetActive(shown);
        if (!shown) continue;
        if (Platform::Text* number = line.number.Get()) number->SetText(senses[i].number);
        if (Platform::Text* gloss = line.gloss.Get()) gloss->SetText(senses[i].gloss);
    }
    SetShown(section.note.Get(), Settled() && !definition, NotFoundText(word, ShowsTranslations()));
}

// Callers test for null, so without an engine the messages are dropped while the popup keeps
// working.
Platform::Log* DefinitionPopup::LogOrNull() const {
    Platform::Engine* engine = GetEngine();
    return engine ? &engine->GetLog() : nullptr;
}

}  // namespace Lexora
