// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "reward_fail" popup, when no rewarded video could be shown: a video screen with a
// warning badge, a note to try again later, and an OK button.

#include "app/popups/MessagePanel.h"

namespace Lexora {

MessagePanel BuildRewardFailPopup(Platform::Element& layer, const Theme& theme,
                                  const PopupSettings& settings, const PopupServices& services);

}  // namespace Lexora
