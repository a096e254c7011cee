// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The showcase's behaviour: the play button's click (a log line, the "button-low" cue and a
// burst of particles), a welcome burst shortly after the start, and a word typed on the
// keyboard (letters join it, Backspace takes one back, Enter logs and clears it, Escape
// clears it).

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Lexora::Platform {
class ParticleEmitter;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class ShowcaseController : public Platform::Component {
public:
    /// Shown while nothing is typed.
    static constexpr const char* kTypingHint = "Type a word";
    /// Seconds after the start at which the welcome burst goes off.
    static constexpr double kWelcomeBurstDelay = 0.5;
    static constexpr int kBurstParticles = 36;
    /// Letters a typed word may hold.
    static constexpr std::size_t kMaxWordLength = 12;

    Platform::Ref<Platform::ParticleEmitter> burst;
    Platform::Ref<Platform::ParticleEmitter> welcome;
    Platform::Ref<Platform::Text> typed;

    void OnButtonClicked();
    const std::string& Word() const { return word_; }

    bool OnKey(const Platform::KeyEvent& event) override;

protected:
    void Start() override;

private:
    Platform::Routine WelcomeBurst();
    void ShowWord();

    std::string word_;
};

}  // namespace Lexora
