// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scales its element uniformly, whenever the element's size changes (or Fit is called, when
// the parent's does), so that it fits inside its parent: down as far as needed, and up to
// maxScale where there is room (1: never up).

#include "platform/Component.h"

namespace Lexora {

class ScaleToFit : public Platform::Component {
public:
    float maxScale = 1;
    void Fit();

protected:
    void OnSizeChanged() override;
};

}  // namespace Lexora
