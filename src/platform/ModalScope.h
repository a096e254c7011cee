// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks an element as a modal overlay (an advert card, a popup layer, a prompt). While the
// scope is enabled and holding, it owns the input: keys go only to the components under its
// element (then to the scope's own answer), and presses that land outside it reach nothing.
// Of several holding scopes the topmost owns the input: one in the tree that survives scene
// loads (drawn over the scene) before one in the scene, then the one enabled last.

#include <cstdint>
#include <functional>

#include "platform/Component.h"
#include "platform/Input.h"

namespace Lexora::Platform {

class ModalScope : public Component {
public:
    /// When set, the scope holds only while this answers true: a layer that is always there
    /// but modal only while it shows something.
    std::function<bool()> holding;
    /// The overlay's answer to a key nothing under it took (Enter, Escape); true when taken.
    std::function<bool(const KeyEvent&)> onKey;

    bool Holding() const { return IsActiveAndEnabled() && (!holding || holding()); }
    std::uint64_t EnabledOrder() const { return order_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t order_ = 0;
    inline static std::uint64_t lastOrder_ = 0;
};

}  // namespace Lexora::Platform
