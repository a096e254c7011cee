#include "ui/Utilities.h"

namespace Lexora::Utilities {

float EaseIn(float t) { return t * t * t; }

float EaseOut(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}

}  // namespace Lexora::Utilities
