#pragma once
// The on/off picture of a switch button: the Image on the button's element shows one of two
// sprites.

namespace Lexora::Platform {
class Element;
struct Sprite;
}  // namespace Lexora::Platform

namespace Lexora {

/// Shows `on` when the value is not 0, `off` when it is; nothing without a toggle or image.
void ShowSwitchPicture(Platform::Element* toggle, const Platform::Sprite* on, const Platform::Sprite* off, int value);

}  // namespace Lexora
