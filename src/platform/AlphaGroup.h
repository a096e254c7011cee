// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Multiplies the opacity of everything drawn in its subtree and gates input to it.

#include "platform/Component.h"

namespace Lexora::Platform {

class AlphaGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    /// When false, buttons and handlers in the subtree ignore presses (they still block).
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// When false, presses pass through the subtree to whatever lies below.
    bool BlocksInput() const { return blocksInput_; }
    void SetBlocksInput(bool on) { blocksInput_ = on; }
    /// When true, groups above this one do not affect it.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksInput_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Lexora::Platform
