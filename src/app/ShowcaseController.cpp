// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShowcaseController.h"

#include "audio_fx/SoundManager.h"
#include "platform/Engine.h"
#include "platform/ParticleEmitter.h"
#include "platform/Text.h"

namespace Lexora {

// Runs the showcase's reactions: two particle bursts, a logged click with its cue, and a word
// built from key events. OnKey changes word_ and then calls ShowWord to redraw the line; Start
// calls it too, so the hint stands there before the first key. The emitter and text references may
// be empty, and each use checks for it.
void ShowcaseController::Start() {
    ShowWord();
    StartRoutine(WelcomeBurst());
}

Platform::Routine ShowcaseController::WelcomeBurst() {
    co_await Platform::WaitSeconds(kWelcomeBurstDelay);
    // Looked up after the wait, as the emitter may have gone in the meantime.
    if (auto* emitter = welcome.Get()) emitter->Emit(kBurstParticles);
}

void ShowcaseController::OnButtonClicked() {
    GetEngine()->GetLog().Info("[Showcase] button clicked");
    SoundManager::PlaySound("button-low");
    if (auto* emitter = burst.Get()) emitter->Emit(kBurstParticles);
}

bool ShowcaseController::OnKey(const Platform::KeyEvent& event) {
    using Platform::Key;
    switch (event.key) {
        case Key::Character: {
            const char32_t c = event.character;
            const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
            if (!letter || word_.size() >= kMaxWordLength) return false;
            // Only ASCII letters get this far, and the small ones have the higher codes, so one
            // comparison tells them apart: 'q' is 16 past 'a' and becomes 'Q'.
            word_ += static_cast<char>(c >= U'a' ? c - U'a' + U'A' : c);
            break;
        }
        case Key::Backspace:
            // With no word to change, the key is reported as unused, here and for Enter and
            // Escape.
            if (word_.empty()) return false;
            word_.pop_back();
            break;
        case Key::Enter:
            if (word_.empty()) return false;
            GetEngine()->GetLog().Info("[Showcase] word: " + word_);
            word_.clear();
            break;
        case Key::Escape:
            if (word_.empty()) return false;
            word_.clear();
            break;
        default:
            return false;
    }
    ShowWord();
    return true;
}

void ShowcaseController::ShowWord() {
    Platform::Text* text = typed.Get();
    if (!text) return;
    text->SetText(word_.empty() ? kTypingHint : word_);
    text->SetColor(text->GetColor().WithAlpha(word_.empty() ? 0.55f : 1.f));
}

}  // namespace Lexora
