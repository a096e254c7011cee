#pragma once
// Small stand-alone helpers shared across the UI.

namespace Lexora::Utilities {

/// Cubic ease-in: t³ (no clamping).
float EaseIn(float t);
/// Cubic ease-out: 1 − (1 − t)³ (no clamping).
float EaseOut(float t);

}  // namespace Lexora::Utilities
