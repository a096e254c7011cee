#pragma once
// Scales its element down uniformly, whenever the element's size changes, so that it fits
// inside its parent; never scales it up.

#include "platform/Component.h"

namespace Lexora {

class ScaleToFit : public Platform::Component {
protected:
    void OnSizeChanged() override;
};

}  // namespace Lexora
