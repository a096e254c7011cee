// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "reward_success" popup, after a rewarded video has paid: a coin in a burst of
// sparkles with a tick, a thank-you note, and a button to carry on.

#include "app/popups/MessagePanel.h"

namespace Lexora {

MessagePanel BuildRewardSuccessPopup(Platform::Element& layer, const Theme& theme,
                                     const PopupSettings& settings, const PopupServices& services);

}  // namespace Lexora
