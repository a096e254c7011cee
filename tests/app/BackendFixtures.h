// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small graphics and recorders for the backend tests.

#include <string>
#include <vector>

#include "platform/Element.h"
#include "platform/Graphic.h"
#include "platform/Input.h"

namespace Lexora::Testing {

/// Fills its element's rectangle with its colour.
class SolidRect : public Platform::Graphic {
protected:
    void PopulateMesh(std::vector<Platform::Mesh>& meshes) override {
        const Platform::Rect r = GetElement()->GetRect();
        // Needs at least one mesh from the caller, since front() on an empty vector is undefined.
        auto& m = meshes.front();
        // The corners go round the rectangle (min, right of min, max, left of max), so AddQuad
        // receives them in outline order and not crossed.
        const auto a = m.AddVertex(r.min(), GetColor());
        const auto b = m.AddVertex({r.xMax(), r.yMin()}, GetColor());
        const auto c = m.AddVertex(r.max(), GetColor());
        const auto d = m.AddVertex({r.xMin(), r.yMax()}, GetColor());
        m.AddQuad(a, b, c, d);
    }
};

/// Writes down every pointer and key event that reaches its element.
class InputRecorder : public Platform::Component {
public:
    // One pointer event as it arrived. Entries keep arrival order, so a test can check a whole
    // gesture by index, for instance down, drag, up, click.
    struct Entry {
        std::string kind;
        int pointerId = 0;
        Platform::Vec2 position;
    };
    std::vector<Entry> pointer;
    std::vector<Platform::KeyEvent> keys;

    bool OnPointerDown(const Platform::PointerEvent& e) override { return Record("down", e); }
    bool OnDrag(const Platform::PointerEvent& e) override { return Record("drag", e); }
    bool OnPointerUp(const Platform::PointerEvent& e) override { return Record("up", e); }
    bool OnPointerClick(const Platform::PointerEvent& e) override { return Record("click", e); }
    bool OnKey(const Platform::KeyEvent& e) override {
        // The event is copied, so the list stays valid after the handler returns.
        keys.push_back(e);
        return true;
    }
    std::vector<Platform::ScrollEvent> scrolls;
    bool OnScroll(const Platform::ScrollEvent& e) override {
        scrolls.push_back(e);
        return true;
    }

private:
    // Shared by the four pointer handlers, which differ only in the label they pass. Its constant
    // true becomes their own result.
    bool Record(const char* kind, const Platform::PointerEvent& e) {
        pointer.push_back({kind, e.pointerId, e.position});
        return true;
    }
};

/// A full-screen solid rectangle on the canvas that records input.
inline InputRecorder* AddScreenRecorder(Platform::Element& canvas,
                                        Platform::Color color = Platform::Color::Black()) {
    Platform::Element* e = canvas.CreateChild("Recorder");
    e->StretchToParent();
    e->AddComponent<SolidRect>()->SetColor(color);
    // The caller gets a plain pointer to a component of the new child, so it must not be used once
    // that element is gone. The tests run one frame after this call before they send input.
    return e->AddComponent<InputRecorder>();
}

}  // namespace Lexora::Testing
