// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/Slider.h"

namespace Lexora {

using Platform::Button;
using Platform::Element;
using Platform::Key;
using Platform::Vec2;

namespace {

// Routes keys from the engine to Navigate, which moves the focus or acts on the focused control,
// and draws four bars around that control. No set of controls is cached: Candidates rebuilds it
// for each step or directional move, and Focused tests the remembered control again with Usable at
// each call. focused_ and shown_ hold the state together, so hiding the ring also takes Enter and
// Space away from the control. Place turns that state into geometry, after a move and again in
// each LateUpdate, so the ring follows a control that moves.
constexpr Platform::Color kRingColor = Platform::Color::Hex(0xFFD34D);
/// Rows closer than this (screen pixels) read as one row.
constexpr float kRowTolerance = 12;

struct WorldBox {
    Vec2 min, max;
    Vec2 Centre() const { return (min + max) * 0.5f; }
};

// Takes two opposite corners to world space and sorts them per axis, so min stays below max even
// when a negative scale swaps them. Two corners are enough for elements whose sides run along the
// axes.
WorldBox BoxOf(const Element& element) {
    const Platform::Rect r = element.GetRect();
    const Vec2 a = element.LocalToWorld({r.x, r.y});
    const Vec2 b = element.LocalToWorld({r.x + r.width, r.y + r.height});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace

void FocusRing::Awake() {
    Ring();
}

Element* FocusRing::Ring() {
    // An element whose destruction is requested may still be reachable through the reference, so
    // both tests are needed before it is reused.
    if (Element* ring = ring_.Get(); ring && !ring->IsDestroyRequested()) return ring;
    // Made again when the overlay it was drawn in has gone with it.
    Element* ring = GetEngine()->PersistentRoot().CreateChild("FocusRing");
    // With both anchors at one point the size delta is the ring's full size, which is what Place
    // writes.
    ring->SetAnchors({0, 0}, {0, 0});
    for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
        Element* bar = ring->CreateChild(side);
        auto* image = bar->AddComponent<Platform::Image>();
        image->SetColor(kRingColor);
        // A bar that took hits could cover the centre of a neighbouring control, and the hit test
        // in Usable would then reject that control.
        image->SetRaycastTarget(false);
    }
    ring->SetActive(false);
    ring_ = ring;
    return ring;
}

void FocusRing::OnEnable() {
    active_ = this;
    // The handler holds a reference instead of a bare this, so a key that comes after the
    // component is gone finds null and is reported as not taken.
    Platform::Ref<FocusRing> self(this);
    GetEngine()->SetKeyNavigator([self](const Platform::KeyEvent& event) {
        FocusRing* ring = self.Get();
        return ring && ring->Navigate(event);
    });
}

void FocusRing::OnDisable() {
    // A scene loaded meanwhile may have brought the ring that answers the keys now.
    if (active_.Get() == this) {
        active_ = nullptr;
        if (Platform::Engine* engine = GetEngine()) engine->SetKeyNavigator({});
    }
    // Goes through ring_ and not Ring(), which would create a ring only to hide it.
    if (Element* ring = ring_.Get()) ring->SetActive(false);
    shown_ = false;
}

void FocusRing::OnDestroy() {
    // The ring hangs under the persistent root or an overlay, not under this component's element,
    // so it has to be destroyed explicitly.
    if (Element* ring = ring_.Get()) ring->Destroy();
}

namespace {
bool Interactable(Platform::Component& control) {
    if (auto* button = dynamic_cast<Button*>(&control)) return button->IsInteractable();
    if (auto* slider = dynamic_cast<Platform::Slider*>(&control)) return slider->Interactable();
    return false;
}
}  // namespace

bool FocusRing::Usable(Platform::Component& control) const {
    Platform::Engine& engine = *GetEngine();
    Element* element = control.GetElement();
    if (!control.IsActiveAndEnabled() || !Interactable(control) ||
        !Platform::Engine::IsInteractable(element) || element->IsDestroyRequested() ||
        Platform::Engine::GroupAlpha(element) < 0.05f)
        return false;
    const WorldBox box = BoxOf(*element);
    const Vec2 centre = box.Centre();
    const Vec2 screen = engine.ScreenSize();
    // World coordinates are compared directly with screen pixels. On a screen 1080 wide, a control
    // whose page has been swiped so that its centre is at x = 1620 is rejected here.
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) return false;
    // On top at its centre: not covered by a popup, a blocker or another screen.
    Platform::Graphic* hit = engine.HitTest(centre);
    if (!hit) return false;
    Element* top = hit->GetElement();
    // The topmost graphic is often a label or icon inside the control, so a hit on a descendant
    // counts as a hit on the control.
    return top == element || top->IsDescendantOf(element);
}

std::vector<Platform::Component*> FocusRing::Candidates() const {
    Platform::Engine& engine = *GetEngine();
    std::vector<Button*> buttons;
    std::vector<Platform::Slider*> sliders;
    for (Element* root : engine.InputRoot()
                             ? std::vector<Element*>{engine.InputRoot()}
                             : std::vector<Element*>{&engine.Canvas(), &engine.PersistentRoot()}) {
        root->GetComponentsInChildren(buttons, false);
        root->GetComponentsInChildren(sliders, false);
    }
    std::vector<Platform::Component*> all(buttons.begin(), buttons.end());
    all.insert(all.end(), sliders.begin(), sliders.end());
    std::erase_if(all, [this](Platform::Component* c) { return !Usable(*c); });
    std::stable_sort(all.begin(), all.end(), [](Platform::Component* a, Platform::Component* b) {
        const Vec2 ca = BoxOf(*a->GetElement()).Centre(), cb = BoxOf(*b->GetElement()).Centre();
        if (std::abs(ca.y - cb.y) > kRowTolerance) return ca.y > cb.y;  // y grows upwards
        return ca.x < cb.x;
    });
    return all;
}

Platform::Component* FocusRing::Focused() const {
    Platform::Component* control = focused_.Get();
    // focused_ is kept when the control stops being usable. If a popup covers it and then closes
    // while shown_ is still true, the focus comes back to the same control.
    return control && shown_ && Usable(*control) ? control : nullptr;
}

bool FocusRing::Navigate(const Platform::KeyEvent& event) {
    switch (event.key) {
        case Key::Tab:
            Step(event.shift ? -1 : 1);
            return true;
        case Key::Left:
            // Left and Right look for a neighbour only when no slider has the focus. The key is
            // taken either way, even if nothing moved.
            if (!MoveSlider(-1)) MoveTowards({-1, 0});
            return true;
        case Key::Right:
            if (!MoveSlider(1)) MoveTowards({1, 0});
            return true;
        case Key::Up:
            MoveTowards({0, 1});
            return true;
        case Key::Down:
            MoveTowards({0, -1});
            return true;
        case Key::Help:
            if (toggleHelp) toggleHelp();
            return true;
        case Key::Enter:
            // With no button focused this is false, so Enter goes on to whoever handles it next.
            return PressFocused();
        case Key::Character:
            if (event.character == U'?') {
                if (toggleHelp) toggleHelp();
                return true;
            }
            if (event.character == U' ') return PressFocused();
            shown_ = false;  // typing goes back to the wheel
            return false;
        default:
            return false;
    }
}

bool FocusRing::MoveSlider(float direction) {
    // The cast of a null pointer is null, so having no focus and having a focused button leave by
    // the same return.
    auto* slider = dynamic_cast<Platform::Slider*>(Focused());
    if (!slider) return false;
    // For a range of 0 to 1 the step is 0.05; from 0.98, Right gives 1.03, which is clamped to 1.
    // A slider already at its end still returns true, so the arrow does not jump to another
    // control.
    const float step = (slider->MaxValue() - slider->MinValue()) / 20;
    slider->SetValue(
        std::clamp(slider->Value() + direction * step, slider->MinValue(), slider->MaxValue()));
    return true;
}

void FocusRing::Step(int direction) {
    const std::vector<Platform::Component*> buttons = Candidates();
    if (buttons.empty()) {
        shown_ = false;
        return;
    }
    const auto it = std::find(buttons.begin(), buttons.end(), Focused());
    const int count = static_cast<int>(buttons.size());
    // Without a current focus, Tab starts at the first control and Shift+Tab at the last.
    int index = direction > 0 ? 0 : count - 1;
    // Adding count keeps the remainder from going negative: among 5 controls, stepping back from
    // index 0 gives (0 - 1 + 5) % 5 = 4.
    if (it != buttons.end())
        index = (static_cast<int>(it - buttons.begin()) + direction + count) % count;
    focused_ = buttons[static_cast<std::size_t>(index)];
    shown_ = true;
    Place();
}

void FocusRing::MoveTowards(Vec2 direction) {
    Platform::Component* from = Focused();
    // With nothing focused there is no origin to measure from, so whichever arrow is pressed
    // focuses the first candidate.
    if (!from) return Step(1);
    const Vec2 origin = BoxOf(*from->GetElement()).Centre();
    Platform::Component* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Platform::Component* b : Candidates()) {
        if (b == from) continue;
        const Vec2 d = BoxOf(*b->GetElement()).Centre() - origin;
        // The offset is split into its length along the direction and its distance to the side.
        // Moving right, a control at (100, 0) scores 100 and one at (60, 30) scores 60 + 2 * 30 =
        // 120, so the first wins although the second is nearer.
        const float along = d.x * direction.x + d.y * direction.y;
        // Drops controls behind the origin or level with it: moving right, one straight above has
        // along = 0.
        if (along <= 1) continue;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Straight ahead first: a button off to the side counts as farther away.
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    // With no control in that direction the focus stays where it is.
    if (best) focused_ = best;
    Place();
}

bool FocusRing::PressFocused() {
    auto* button = dynamic_cast<Button*>(Focused());
    if (!button) return false;
    button->OnClick().Invoke();
    return true;
}

void FocusRing::LateUpdate() {
    if (shown_ && pressesSeen_ != GetEngine()->PointerPresses()) shown_ = false;
    // Recorded even while the ring is hidden, so that presses made before it shows do not hide it
    // on its first frame.
    pressesSeen_ = GetEngine()->PointerPresses();
    Place();
}

void FocusRing::Place() {
    Platform::Component* button = Focused();
    if (!button) {
        if (Element* ring = ring_.Get()) ring->SetActive(false);
        return;
    }
    Element* ring = Ring();
    // Drawn inside the overlay that owns the input, in front of all of it (an overlay may
    // keep itself in front of its siblings); over the whole tree without one.
    Platform::Engine& engine = *GetEngine();
    Element* parent = engine.InputRoot();
    if (!parent) parent = &engine.PersistentRoot();
    if (ring->Parent() != parent) ring->SetParent(parent, /*keepWorldPlacement=*/false);
    ring->SetActive(true);
    // Repeated on each call, because siblings added since the last one would otherwise be drawn
    // over the ring.
    ring->SetAsLastSibling();
    const WorldBox box = BoxOf(*button->GetElement());
    // The margin is added after the conversion, so it is in the parent's units. A control from 200
    // to 400 with a margin of 8 gives 192 to 408, a ring 216 wide.
    const Vec2 min = parent->WorldToLocal(box.min) - Vec2{ringMargin, ringMargin};
    const Vec2 max = parent->WorldToLocal(box.max) + Vec2{ringMargin, ringMargin};
    const Vec2 size = max - min;
    // The margin is equal on all sides, so with a central pivot the control's own centre serves as
    // the ring's position.
    ring->SetPivot({0.5f, 0.5f});
    ring->SetSizeDelta(size);
    const Vec2 centre = box.Centre();
    ring->SetPosition({centre.x, centre.y, 0});
    const float t = ringThickness;
    // Each bar stretches along its side through the anchors and takes its thickness from the size
    // delta: Top spans x from 0 to 1 at y = 1 and is t high.
    const struct {
        const char* name;
        Vec2 anchorMin, anchorMax, sizeDelta;
    } sides[] = {{"Top", {0, 1}, {1, 1}, {0, t}},
                 {"Bottom", {0, 0}, {1, 0}, {0, t}},
                 {"Left", {0, 0}, {0, 1}, {t, 0}},
                 {"Right", {1, 0}, {1, 1}, {t, 0}}};
    for (const auto& side : sides) {
        // The names must match those given in Ring(), since the result is used without a null
        // test.
        Element* bar = ring->FindChild(side.name);
        bar->SetAnchors(side.anchorMin, side.anchorMax);
        bar->SetAnchoredPosition({});
        bar->SetSizeDelta(side.sizeDelta);
    }
}

}  // namespace Lexora
