// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screens/ScreenParts.h"

#include "app/ElementHelpers.h"
#include "platform/Button.h"
#include "platform/ContentSizeFitter.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/ScrollView.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/VerticalLayoutGroup.h"
#include "ui/screens/Screen.h"

namespace Lexora {

using namespace Build;
using Platform::Color;
using Platform::Element;
using Platform::Sprites;
using Platform::Vec2;

// Builds the pieces the screen builders put together: new elements are hung under a given parent,
// and pointers to the parts a caller may still fill or bind are handed back. Siblings are created
// from back to front, shadow before face and face before label, because a later sibling is drawn
// over an earlier one. An edge colour with zero alpha means that the theme has no outlines.
Screen* AddScreen(Element& parent, const char* name, const char* id, const ScreenTimings& timings) {
    Element* root = Stretched(parent, name);
    auto* screen = root->AddComponent<Screen>();
    screen->id = id;
    for (TransitionInfo* info : {&screen->showTransition, &screen->hideTransition}) {
        info->animate = true;
        info->animationDuration = timings.swipeDuration;
        info->animationStyle = timings.swipeStyle;
    }
    return screen;
}

// The root only holds the place and the shadow. The face takes the presses and carries the Button,
// so the button's own element is the face, not the root. A radius of half the height makes the
// ends half circles.
PillButtonParts PillButton(Element& parent, const char* name, Vec2 position, Vec2 size,
                           const std::string& label, int fontSize, Color top, Color bottom,
                           Color ink) {
    PillButtonParts parts;
    parts.root = Child(parent, name, position, size);
    // The shadow is 12 larger on each side and 12 lower, so its top edge meets the face's and its
    // lower edge shows 24 below.
    Picture(*Stretched(*parts.root, "shadow", 12, {0, -12}), Sprites::SoftShadow(size.y / 2, 26),
            Color::Black().WithAlpha(0.35f));
    Element* faceElement = Stretched(*parts.root, "face");
    parts.face = Picture(*faceElement, Sprites::RoundedGradient(size.y / 2, top, bottom),
                         Color::White(), true);
    // A soft light over the upper half gives the pill some relief.
    Element* shine = Stretched(*faceElement, "shine");
    // For a height of 100 the shine starts at mid-height, ends 6 below the top and stays 30 in
    // from each end, inside the curve of the face.
    shine->SetOffsetMin({size.y * 0.3f, size.y * 0.5f});
    shine->SetOffsetMax({-size.y * 0.3f, -6});
    Picture(*shine,
            Sprites::RoundedGradient(size.y / 4, Color::White().WithAlpha(0.3f),
                                     Color::White().WithAlpha(0.02f)),
            Color::White());
    // A longer translation shrinks to stay clear of the rounded ends.
    Platform::Element* labelArea = Stretched(*faceElement, "label");
    labelArea->SetOffsetMin({size.y / 4, 0});
    labelArea->SetOffsetMax({-size.y / 4, 0});
    parts.label = Label(*labelArea, label, fontSize, ink);
    ShrinkToFit(*parts.label, fontSize * 2 / 3, fontSize);
    parts.button = faceElement->AddComponent<Platform::Button>();
    parts.button->SetTargetGraphic(parts.face);
    return parts;
}

ScrollListParts ScrollList(Element& screen, const char* name, const ListLayout& layout) {
    ScrollListParts parts;
    parts.viewport = Stretched(screen, name);
    parts.viewport->SetOffsetMin({layout.sideMargin, layout.listBottom});
    parts.viewport->SetOffsetMax({-layout.sideMargin, -layout.listTop});
    // Clear but pressable: a drag that starts between two items still scrolls.
    Picture(*parts.viewport, nullptr, Color::White().WithAlpha(0), true);
    parts.viewport->AddComponent<Platform::RectClip>();
    parts.scroll = parts.viewport->AddComponent<Platform::ScrollView>();
    parts.content = parts.viewport->CreateChild("Content");
    // Anchored and pivoted at the viewport's top edge, the content is as wide as the viewport and
    // grows downwards as items are added.
    parts.content->SetAnchors({0, 1}, {1, 1});
    parts.content->SetPivot({0.5f, 1});
    parts.content->SetAnchoredPosition({0, 0});
    parts.content->SetSizeDelta({0, 0});
    parts.scroll->content = parts.content;
    // The fitter takes the height from the content's own layout, so the caller has to add a layout
    // group to the content, as the settings screen does.
    auto* fitter = parts.content->AddComponent<Platform::ContentSizeFitter>();
    fitter->SetVerticalFit(Platform::ContentSizeFitter::FitMode::PreferredSize);
    return parts;
}

Platform::Text* Heading(Element& screen, const std::string& text, const ListLayout& layout,
                        const Theme& theme) {
    Element* heading = FromTop(screen, "Heading", {0, layout.headingY}, {620, 90});
    // A dark pill keeps the heading readable on every pack's picture.
    Picture(*heading, Sprites::Get("pill"), theme.pill);
    // The frame's radius of 45 is half the heading's height of 90, so it follows the pill's ends.
    if (theme.edge.a > 0) Picture(*Stretched(*heading, "edge"), Shapes::Frame(45, 5), theme.edge);
    Platform::Text* label = Label(*Stretched(*heading, "text", -24), text, 48, theme.title);
    ShrinkToFit(*label, kMinFontSize, 48);
    return label;
}

void Outline(Element& e, float radius, const Theme& theme) {
    if (theme.edge.a <= 0) return;
    Picture(*Stretched(e, "outline"), Shapes::Frame(radius, 5), theme.edge);
}

void KeepOpaqueWhenLocked(Element& item, const Theme& theme) {
    auto* button = item.GetComponent<Platform::Button>();
    if (!button) return;
    // The engine's default greys the face out by halving its opacity, and the backdrop then
    // showed through under the text; a locked item keeps an opaque face of its own instead
    // (the padlock says that it is locked).
    Platform::Button::Tints tints = button->GetTints();
    // Dark and high contrast share the darker grey. Only the disabled tint changes; the others go
    // back as they were read.
    const float grey = theme.style == ThemeStyle::Light ? 0.9f : 0.8f;
    tints.disabled = {grey, grey, grey, 1};
    button->SetTints(tints);
}

// The three marks share one position and size and none is hidden here, so the code that binds the
// item has to leave only the fitting one active.
StatusMarks AddStatusMarks(Element& parent, Vec2 position, float size, const Theme& theme) {
    StatusMarks marks;
    marks.play = Child(parent, "play_icon", position, {size, size});
    Picture(*marks.play, Sprites::Get("disc"), theme.accent);
    // At size 100 the triangle is inset by 27 on each side, which leaves it 46 wide, and moved 4
    // to the right to look centred on the disc.
    Picture(*Stretched(*marks.play, "triangle", -size * 0.27f, {size * 0.04f, 0}),
            Shapes::PlayTriangle(), Color::White());
    marks.locked = Child(parent, "locked_icon", position, {size, size});
    Picture(*marks.locked, Sprites::Get("disc"), theme.lockedFace);
    Picture(*Stretched(*marks.locked, "lock", -size * 0.22f), Sprites::Get("lock"), theme.itemInk);
    marks.completed = Child(parent, "completed_icon", position, {size, size});
    Picture(*marks.completed, Sprites::Get("disc"), theme.success);
    Picture(*Stretched(*marks.completed, "check", -size * 0.24f), Sprites::Get("check"),
            Color::White());
    return marks;
}

}  // namespace Lexora
