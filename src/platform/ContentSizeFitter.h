// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sizes its own element to what the element's content asks for (its layout group, text or
// LayoutElement), per axis: its minimum or its preferred size, or leaves the axis alone.
// Runs in the layout pass, before the element's own group places the children.

#include "platform/LayoutController.h"

namespace Lexora::Platform {

class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode mode) { SetFit(mode, fit_[1]); }
    void SetVerticalFit(FitMode mode) { SetFit(fit_[0], mode); }
    void SetFit(FitMode horizontal, FitMode vertical) {
        fit_[0] = horizontal, fit_[1] = vertical;
        SetDirty();
    }

    /// Driver called by the layout system.
    void Internal_SetLayout(int axis);

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Lexora::Platform
