// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog panel over the screens. Its element is placed by the scene composition and stays
// inactive until shown; Show activates it, brings it in front of its siblings and fades it
// in; Hide answers the caller, fades it out and deactivates it at the end of the fade.
//
// Order on Hide: the stored callback runs first, before the fade-out starts, so the receiver
// (the game controller starting the next level) works while the panel fades. A popup is
// answered at most once per showing; the stored callback stays stored.
//
// Showing again during the fade-out starts a new showing on the running fade (the property
// animator retargets the instance that carries the fade-out's handler); that handler leaves
// a popup that is showing again alone, so it stays up.
//
// While it fades out the popup lets presses through to what lies below, and its own buttons
// ignore them.

#include <cstdint>
#include <optional>

#include "game/PopupData.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class AlphaGroup;
class Element;
}  // namespace Lexora::Platform

namespace Lexora {

class Popup : public Platform::Component {
public:
    // ---- design-time ----
    /// Length of the fade in and of the fade out, seconds.
    float fadeAnimationDuration = 0;
    /// The card, grown from `panelScaleFrom` to full size while the popup fades in (none:
    /// only the fade).
    Platform::Ref<Platform::Element> panel;
    float panelScaleFrom = 1;

    void Show() { Show(std::nullopt, {}); }
    /// Stores the callback (also when already showing); a popup already showing goes no
    /// further. Otherwise activates it, starts the fade-in (at opacity 0 in this frame) and
    /// calls OnShowing.
    void Show(std::optional<PopupData> inData, PopupClosed callback);
    void Hide(bool cancelled) { Hide(cancelled, std::nullopt); }
    /// Does nothing unless showing. Calls the stored callback with the answer, then fades
    /// out and deactivates.
    void Hide(bool cancelled, std::optional<PopupData> outData);

    /// Shown or fading in.
    bool IsShowing() const { return isShowing; }
    /// Grows with every new showing of any popup: the popup shown last has the highest.
    std::uint64_t ShowOrder() const { return showOrder; }

protected:
    /// Called by Show after the fade-in has started, with the values Show was given.
    virtual void OnShowing(const std::optional<PopupData>& inData);
    /// Deactivated by any means: no longer showing.
    void OnDisable() override;

private:
    Platform::AlphaGroup& Group();
    void Fade(float from, float to, bool deactivateAtEnd);
    void GrowPanel();

    bool isShowing = false;
    PopupClosed callback;
    std::uint64_t showOrder = 0;
    inline static std::uint64_t lastShowOrder = 0;
};

}  // namespace Lexora
