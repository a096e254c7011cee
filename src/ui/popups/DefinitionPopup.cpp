// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/popups/DefinitionPopup.h"

#include <variant>

#include "content/Utf8.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "platform/TextAssets.h"
#include "platform/Translation.h"

namespace Lexora {

namespace {

void SetShown(Platform::Text* text, bool shown, const std::string& value = {}) {
    if (!text) return;
    text->GetElement()->SetActive(shown);
    if (shown) text->SetText(value);
}

}  // namespace

std::string DefinitionPopup::NotFoundText(const std::string& word) {
    return TrFormat("No definition found for {0}.", {word});
}

std::string DefinitionPopup::SummaryText(const std::string& word, const Definition& definition) {
    std::string line;
    if (!definition.alsoFormOf.empty()) {
        // A word of its own and a form of another: "saw, see".
        line = definition.baseForm;
        line += ", ";
        line += definition.alsoFormOf;
        line += " \xc2\xb7 ";
    } else if (Utf8::FoldCase(word) != Utf8::FoldCase(definition.baseForm)) {
        line = definition.baseForm;
        line += " \xc2\xb7 ";
    }
    for (std::size_t i = 0; i < definition.partCount; ++i) {
        if (i > 0) line += ", ";
        line += Tr(PartOfSpeechName(definition.parts[i]).data());
    }
    return line;
}

std::vector<DefinitionPopup::SenseText> DefinitionPopup::SenseTexts(const Definition& definition) {
    std::vector<SenseText> texts;
    const bool nameParts = definition.partCount > 1;
    // The senses come in the order to show them: the word's own before another base form's.
    for (std::size_t s = 0; s < definition.senseCount; ++s) {
        const DefinitionSense& sense = definition.senses[s];
        SenseText text{std::to_string(texts.size() + 1) + ".", {}};
        if (nameParts) {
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
    if (inData)
        for (const PopupValue& value : *inData)
            if (const auto* word = std::get_if<std::string>(&value);
                word && !word->empty() && shownWords.size() < kMaxWords)
                shownWords.push_back(*word);
    if (Platform::Engine* engine = GetEngine()) {
        loader.Request(engine->Assets().PathOf(definitionsFile), &engine->GetLog());
        // The file may have arrived while the popup was hidden, with nothing polling.
        loader.Poll(&engine->GetLog());
    }
    Fill();
}

void DefinitionPopup::Update() {
    if (loader.Poll(LogOrNull())) Fill();
}

void DefinitionPopup::Fill() {
    if (Platform::Text* title = titleText.Get())
        title->SetText(shownWords.size() > 1 ? Tr("Definitions") : Tr("Definition"));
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
    SetShown(statusText.Get(), state != DefinitionsLoader::State::Ready,
             Tr(waiting ? kLoadingText : kUnavailableText));
    if (onContentChanged) onContentChanged();
}

void DefinitionPopup::FillSection(Section& section, const std::string& word) {
    if (Platform::Text* heading = section.word.Get()) heading->SetText(word);
    const Definitions* definitions = loader.Get();
    const std::optional<Definition> definition =
        definitions ? definitions->Lookup(word) : std::nullopt;
    SetShown(section.summary.Get(), definition.has_value(),
             definition ? SummaryText(word, *definition) : std::string());
    const std::vector<SenseText> senses =
        definition ? SenseTexts(*definition) : std::vector<SenseText>();
    for (std::size_t i = 0; i < section.senses.size(); ++i) {
        SenseLine& line = section.senses[i];
        const bool shown = i < senses.size();
        if (Platform::Element* root = line.root.Get()) root->SetActive(shown);
        if (!shown) continue;
        if (Platform::Text* number = line.number.Get()) number->SetText(senses[i].number);
        if (Platform::Text* gloss = line.gloss.Get()) gloss->SetText(senses[i].gloss);
    }
    SetShown(section.note.Get(), definitions && !definition, NotFoundText(word));
}

Platform::Log* DefinitionPopup::LogOrNull() const {
    Platform::Engine* engine = GetEngine();
    return engine ? &engine->GetLog() : nullptr;
}

}  // namespace Lexora
