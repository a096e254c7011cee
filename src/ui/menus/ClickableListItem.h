// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clickable base of the list items: reports a click on the button of its own object with
// the item's place in its list and an extra value. It has a single receiver; assigning one
// replaces the previous.

#include <any>
#include <functional>

#include "foundation/SingletonComponent.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Button;
}

namespace Lexora {

class ClickableListItem : public ElementComponent {
public:
    using Receiver = std::function<void(int index, const std::any& data)>;

    /// Position of the item in its list, set by the list builder.
    int Index = 0;
    /// Handed back on click.
    std::any Data;
    Receiver OnListItemClicked;

    /// The button on the item's own object, looked up on first use and then kept.
    Platform::Button* UIButton();
    /// Calls the receiver with (Index, Data) and plays the button sound; without a receiver
    /// it warns and plays nothing.
    void OnButtonClicked();

protected:
    /// Adds the click handler; an item without a button logs an error and never clicks.
    void Start() override;

private:
    Platform::Ref<Platform::Button> uiButton;
    bool lookedUp = false;
};

}  // namespace Lexora
