// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "language_notice" popup: a language the player chose cannot be played (its folder is
// missing or damaged), and the game goes on in another. Its message is set before it shows.

#include "app/popups/MessagePanel.h"

namespace Lexora {

namespace PopupNames {
inline constexpr const char* kLanguageNotice = "LanguageNoticePopup";
}

MessagePanel BuildLanguageNoticePopup(Platform::Element& layer, const Theme& theme,
                                      const PopupSettings& settings, const PopupServices& services);

}  // namespace Lexora
