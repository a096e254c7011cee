// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app-tracking consent popup: a popup of its own type, so the scene composition can
// place one; it behaves exactly as every popup does.

#include "ui/popups/Popup.h"

namespace Lexora {

class ATTController : public Popup {};

}  // namespace Lexora
