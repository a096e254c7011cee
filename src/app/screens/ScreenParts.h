// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces the screen builders share: the screen itself with its swipes, pill buttons, the
// scrolling list frame under the top bar, and the play / locked / completed marks.

#include <string>

#include "app/MenuSettings.h"
#include "app/Theme.h"
#include "platform/Math.h"

namespace Lexora::Platform {
class Button;
class Element;
class Image;
class ScrollView;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class Screen;

/// A full-size screen with the id, swiping in and out as the timings say.
Screen* AddScreen(Platform::Element& parent, const char* name, const char* id,
                  const ScreenTimings& timings);

struct PillButtonParts {
    Platform::Element* root = nullptr;
    Platform::Button* button = nullptr;
    Platform::Image* face = nullptr;
    Platform::Text* label = nullptr;
};
/// A pill-shaped button with a soft shadow, a gradient face and a label.
PillButtonParts PillButton(Platform::Element& parent, const char* name, Platform::Vec2 position,
                           Platform::Vec2 size, const std::string& label, int fontSize,
                           Platform::Color top, Platform::Color bottom, Platform::Color ink);

struct ScrollListParts {
    Platform::Element* viewport = nullptr;
    Platform::ScrollView* scroll = nullptr;
    /// Where the items go, laid out in child order and as tall as they need.
    Platform::Element* content = nullptr;
};
/// A vertical list filling the screen under the top bar and its heading.
ScrollListParts ScrollList(Platform::Element& screen, const char* name, const ListLayout& layout);

/// What a list screen is made of: the screen, its scrolling list and where the items go.
struct ListScreenParts {
    Screen* screen = nullptr;
    Platform::ScrollView* scroll = nullptr;
    Platform::Element* listContainer = nullptr;
};

/// A heading under the top bar.
Platform::Text* Heading(Platform::Element& screen, const std::string& text,
                        const ListLayout& layout, const Theme& theme);

struct StatusMarks {
    Platform::Element* play = nullptr;
    Platform::Element* locked = nullptr;
    Platform::Element* completed = nullptr;
};
/// The three marks of a list item, stacked at one place: a play triangle on a disc, a
/// padlock and a check on a disc.
StatusMarks AddStatusMarks(Platform::Element& parent, Platform::Vec2 position, float size,
                           const Theme& theme);
/// In the high-contrast style, an outline over the element's edge (its face's radius).
void Outline(Platform::Element& e, float radius, const Theme& theme);
/// A list item that cannot be chosen yet keeps an opaque face, so its text stays readable.
void KeepOpaqueWhenLocked(Platform::Element& item, const Theme& theme);

}  // namespace Lexora
