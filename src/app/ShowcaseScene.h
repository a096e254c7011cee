// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene the game opens with for now: a tour of the engine - animated text, a button
// that plays a cue, a particle burst, a thick line, a row of shapes laid out by a layout
// group, and the music. Elements carry names so tests and tools can find them.

#include "platform/Element.h"

namespace Lexora::Platform {
class Engine;
}

namespace Lexora {

inline constexpr const char* kShowcaseScene = "Showcase";

/// Names of the showcase's main elements.
namespace ShowcaseNames {
inline constexpr const char* kBackground = "Background";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kLine = "ThickLine";
inline constexpr const char* kShapes = "Shapes";
inline constexpr const char* kButton = "PlayButton";
}  // namespace ShowcaseNames

/// Builds the showcase under the scene canvas.
void BuildShowcase(Platform::Element& canvas);
/// Registers the scene "Showcase" with the engine.
void RegisterShowcaseScene(Platform::Engine& engine);

}  // namespace Lexora
