// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the back key (Escape on a desktop) closes before the screens go back. The screen
// controller asks it first; the popup controller answers. A header of its own, so the popups
// can implement it without reaching the rest of the screens.

namespace Lexora {

class IPopupCloser {
public:
    virtual ~IPopupCloser() = default;
    /// True when the back key went to a popup: the top one was closed, or the top one cannot
    /// be closed this way and keeps the key. False when no popup is up.
    virtual bool CloseTopPopup() = 0;
};

}  // namespace Lexora
