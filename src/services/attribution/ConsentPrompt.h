// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tracking-consent prompt of the attribution service: its own small overlay, not one of
// the game's popups. A dimmed full-size blocker (nothing behind it takes input), a panel
// with the question and two buttons. It owns the input while it shows: keys never reach the
// game under it, and Enter or Escape answer "Don't allow". The first answer removes the
// overlay and is reported once; a second tap in the same frame is ignored.

#include <functional>
#include <string>

#include "platform/Object.h"
#include "platform/Translation.h"

namespace Lexora::Platform {
class Button;
class Element;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

struct ConsentPromptView {
    Platform::Ref<Platform::Element> root;
    Platform::Ref<Platform::Text> question;
    Platform::Ref<Platform::Button> allow;
    Platform::Ref<Platform::Button> deny;
};

struct ConsentPromptNames {
    static constexpr const char* kRoot = "ConsentPrompt";
    static constexpr const char* kAllow = "ConsentAllow";
    static constexpr const char* kDeny = "ConsentDeny";
};

struct ConsentPromptTexts {
    static constexpr const char* kQuestion =
        TrNoop("Allow Lexora to share anonymous play statistics?");
    static constexpr const char* kAllow = TrNoop("Allow");
    static constexpr const char* kDeny = TrNoop("Don't allow");
};

/// Builds the prompt as the last child of `parent`, stretched over it. onAnswer(allowed)
/// is called once, after the overlay has been scheduled for removal.
ConsentPromptView BuildConsentPrompt(Platform::Element& parent,
                                     std::function<void(bool allowed)> onAnswer);

}  // namespace Lexora
