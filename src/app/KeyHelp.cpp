// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeyHelp.h"

#include "app/ElementHelpers.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/ModalScope.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"

namespace Lexora {

using namespace Build;
using Platform::Color;
using Platform::Element;

namespace {
// Shows and hides the keys' help, building the whole panel anew from the table of keys at each
// opening. What is showing is known only from panel_, the reference to the panel's root. Escape
// and Enter destroy that root without touching panel_, so Toggle and Showing rely on the reference
// reading null once its element is gone.
constexpr Color kBackdrop{0.02f, 0.03f, 0.08f, 0.86f};
constexpr Color kPanel = Color::Hex(0x1E1B3A);
constexpr Color kKeyInk = Color::Hex(0xFFD34D);
constexpr float kLineHeight = 76;
constexpr float kPanelWidth = 1000;
constexpr float kKeyWidth = 330;
constexpr int kTextSize = 38;
/// Descriptions may take two lines, never a size too small to read.
constexpr int kMinWhatSize = 28;
}  // namespace

// The static table holds source texts that TrNoop only marks; Tr runs on every call, so the lines
// come in the language in force at that moment.
std::vector<std::pair<std::string, std::string>> KeyHelpLines() {
    static constexpr std::pair<const char*, const char*> kLines[] = {
        // TRANSLATORS: the key help's left column names keys as keyboards label them.
        {TrNoop("Letters"), TrNoop("type a word on the wheel")},
        {TrNoop("Enter"), TrNoop("play the typed word, or press the focused button")},
        {TrNoop("Backspace"), TrNoop("take back the last typed letter")},
        {TrNoop("Escape"), TrNoop("drop the typed letters, close a popup, go back")},
        {TrNoop("Space"), TrNoop("shuffle the wheel, or press the focused button")},
        {"1  2  3", TrNoop("hint, target hint, multi-hint")},
        {TrNoop("Tab  Shift+Tab"), TrNoop("move the focus over the buttons")},
        {TrNoop("Arrows"), TrNoop("move the focus towards a button")},
        {TrNoop("F11  Alt+Enter"), TrNoop("fullscreen on and off")},
        {"F1  ?", TrNoop("this help")},
    };
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& [key, what] : kLines) lines.emplace_back(Tr(key), Tr(what));
    return lines;
}

void KeyHelp::Toggle() {
    if (Element* shown = panel_.Get()) {
        shown->Destroy();
        // Cleared here so that Showing is false at once, whenever the destroyed element really
        // goes.
        panel_ = nullptr;
        return;
    }
    Element* parent = parent_.Get();
    if (!parent) return;
    Element* root = parent->CreateChild(kRoot);
    root->StretchToParent();
    Picture(*root, nullptr, kBackdrop, true);
    // The handler holds a Ref and not the raw pointer, so a key that arrives after the root has
    // gone finds null.
    Platform::Ref<Element> self(root);
    auto* scope = root->AddComponent<Platform::ModalScope>();
    scope->onKey = [self](const Platform::KeyEvent& event) {
        if (event.key == Platform::Key::Escape || event.key == Platform::Key::Enter)
            if (Element* e = self.Get()) e->Destroy();
        // Every key counts as handled, not just the two that close the panel, so typing does not
        // reach what lies behind it.
        return true;
    };
    const auto lines = KeyHelpLines();
    // The two extra rows are the title's and a half-row margin at each end: ten lines give 12 * 76
    // = 912, with the title centred at 380 and the rows from 304 down to -380.
    const float height = kLineHeight * static_cast<float>(lines.size() + 2);
    Element* panel = Child(*root, "KeyHelpPanel", {0, 0}, {kPanelWidth, height});
    Picture(*panel, Platform::Sprites::RoundedRect(36), kPanel);
    Label(*Child(*panel, "Title", {0, height / 2 - kLineHeight}, {kPanelWidth, kLineHeight}),
          Tr("Keys"), kTextSize + 8, Color::White());
    float y = height / 2 - 2 * kLineHeight;
    // The 90 is three gaps of 30: left of the keys, between the columns and right of the
    // descriptions. The keys span -470 to -140 and the 580 wide descriptions -110 to 470.
    const float whatWidth = kPanelWidth - kKeyWidth - 90;
    for (const auto& [key, what] : lines) {
        Platform::Text* keyText =
            Label(*Child(*panel, "Key", {-kPanelWidth / 2 + 30 + kKeyWidth / 2, y},
                         {kKeyWidth, kLineHeight}),
                  key, kTextSize, kKeyInk, Platform::TextAnchor::MiddleRight);
        keyText->SetBestFit(true);
        // Keys share the descriptions' lower limit, so a long translated name shrinks from 38 to
        // 28 at the least.
        keyText->SetBestFitRange(kMinWhatSize, kTextSize);
        Platform::Text* text =
            Label(*Child(*panel, "What", {kPanelWidth / 2 - 30 - whatWidth / 2, y},
                         {whatWidth, kLineHeight}),
                  what, kTextSize - 4, Color::White(), Platform::TextAnchor::MiddleLeft);
        text->SetWrapLines(true);
        text->SetBestFit(true);
        text->SetBestFitRange(kMinWhatSize, kTextSize - 4);
        y -= kLineHeight;
    }
    panel_ = root;
}

}  // namespace Lexora
