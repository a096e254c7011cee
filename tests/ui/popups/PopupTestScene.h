// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Popups on a headless canvas: each a plain popup (recording what it was shown with) on its
// own element under one layer, listed with the controller under its id. Frames are 20 ms.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/PopupData.h"
#include "platform/AlphaGroup.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "support/TestEngine.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupController.h"

namespace Lexora::Testing {

/// The texts of a value list (other values read as "?"); none for no list.
inline std::optional<std::vector<std::string>> Texts(const std::optional<PopupData>& data) {
    if (!data) return std::nullopt;
    std::vector<std::string> out;
    for (const PopupValue& value : *data) {
        const auto* text = std::get_if<std::string>(&value);
        out.push_back(text ? *text : "?");
    }
    return out;
}

class RecordingPopup : public Popup {
public:
    std::vector<std::optional<PopupData>> shownWith;

protected:
    void OnShowing(const std::optional<PopupData>& inData) override { shownWith.push_back(inData); }
};

/// What a close callback received, in order, with whether the popup was still fully up then.
struct ClosedCalls {
    struct Call {
        bool cancelled;
        std::optional<PopupData> outData;
        bool activeAtCall;
        float alphaAtCall;
    };
    std::vector<Call> calls;
    PopupClosed For(Popup& popup) {
        Platform::Ref<Popup> watched(&popup);
        return [this, watched](bool cancelled, const std::optional<PopupData>& outData) {
            Popup* p = watched.Get();
            const auto* group = p ? p->GetElement()->GetComponent<Platform::AlphaGroup>() : nullptr;
            calls.push_back({cancelled, outData, p && p->GetElement()->ActiveSelf(),
                             group ? group->Alpha() : -1.f});
        };
    }
};

struct PopupTestScene {
    static constexpr double kFrame = 0.02;
    static constexpr float kFade = 0.2f;

    TestEngine engine;
    Platform::Element* layer = nullptr;
    PopupController* controller = nullptr;

    explicit PopupTestScene(const std::vector<std::string>& ids = {
                                "level_complete", "not_enough_coins", "extra_words"}) {
        layer = engine->Canvas().CreateChild("popups");
        layer->StretchToParent();
        controller = layer->AddComponent<PopupController>();
        for (const std::string& id : ids) {
            Platform::Element* element = layer->CreateChild(id);
            element->StretchToParent();
            auto* popup = element->AddComponent<RecordingPopup>();
            popup->fadeAnimationDuration = kFade;
            element->SetActive(false);
            controller->popupInfos.push_back({id, popup});
        }
        Frames(1);
    }

    void Frames(int n) { engine.Frames(n, kFrame); }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
    RecordingPopup& Get(const std::string& id) {
        return *static_cast<RecordingPopup*>(controller->GetPopup(id));
    }
    Platform::Element& ElementOf(const std::string& id) { return *Get(id).GetElement(); }
    float Alpha(const std::string& id) {
        const auto* group = ElementOf(id).GetComponent<Platform::AlphaGroup>();
        return group ? group->Alpha() : 1.f;
    }
    Platform::Log& Log() { return engine->GetLog(); }
};

}  // namespace Lexora::Testing
