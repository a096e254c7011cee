#pragma once
// The "not_enough_coins" popup: a stack of coins with a warning badge, a short note on how
// to earn coins, and an OK button.

#include "app/popups/MessagePanel.h"

namespace Lexora {

MessagePanel BuildNotEnoughCoinsPopup(Platform::Element& layer, const Theme& theme,
                                      const PopupSettings& settings, const PopupServices& services);

}  // namespace Lexora
