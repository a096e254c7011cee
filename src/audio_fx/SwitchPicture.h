// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on/off picture of a switch button: the button's image shows one of two sprites.

namespace Lexora::Platform {
class Button;
struct Sprite;
}  // namespace Lexora::Platform

namespace Lexora {

/// Shows `on` when the value is not 0, `off` when it is. The picture is the button's target
/// graphic, or else the image on the button's element; nothing without either.
void ShowSwitchPicture(Platform::Button* toggle, const Platform::Sprite* on,
                       const Platform::Sprite* off, int value);

}  // namespace Lexora
