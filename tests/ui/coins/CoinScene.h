// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A coin counter on a headless canvas: the counter's number and icon in a corner, a flight
// layer over the whole screen, and recorders for the "coin" cue and the coin meter.

#include <string>
#include <vector>

#include "game/GameNeighbours.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "support/TestEngine.h"
#include "ui/CoinController.h"

namespace Lexora::Testing {

struct RecordingSound : ISoundManager {
    std::vector<std::string> played;
    void PlaySound(const std::string& id) override { played.push_back(id); }
};

struct RecordingMeter : ICoinsAnimator {
    int bounces = 0;
    void CoinMeterAnimation() override { ++bounces; }
};

struct CoinScene {
    static constexpr double kFrame = 0.01;

    TestEngine engine;
    RecordingSound sound;
    RecordingMeter meter;
    Platform::Element* counter = nullptr;
    Platform::Element* icon = nullptr;
    Platform::Text* number = nullptr;
    Platform::Element* flights = nullptr;
    CoinController* coins = nullptr;

    CoinScene() {
        Platform::Element& canvas = engine->Canvas();
        counter = canvas.CreateChild("counter");
        counter->SetAnchoredPosition({300, 800});
        counter->SetSizeDelta({240, 90});
        icon = counter->CreateChild("icon");
        icon->SetSizeDelta({80, 80});
        icon->SetAnchoredPosition({-70, 0});
        number = counter->CreateChild("number")->AddComponent<Platform::Text>();

        flights = canvas.CreateChild("flights");
        flights->StretchToParent();

        coins = canvas.CreateChild("coin_controller")->AddComponent<CoinController>();
        coins->coinsText = number;
        coins->animateTo = icon;
        coins->animationContainer = flights;
        coins->coinTemplate = [](Platform::Element& parent) {
            Platform::Element* coin = parent.CreateChild("coin");
            coin->SetSizeDelta({50, 50});
            return coin;
        };
        coins->soundManager = &sound;
        coins->coinsAnimator = &meter;
        coins->SetCoinsText(0);
        Frames(1);  // the pool is made on the first frame
    }

    void Frames(int n) { engine.Frames(n, kFrame); }
    double Now() { return engine->Time().Time(); }
    std::string Shown() const { return number->GetText(); }
    /// Every coin made so far, in the order the pool made them.
    std::vector<Platform::Element*> Coins() const {
        std::vector<Platform::Element*> out;
        for (const auto& ref : coins->coinPool->InstantiatedObjects()) out.push_back(ref.Get());
        return out;
    }
    int CoinsInFlight() const {
        int n = 0;
        for (auto* coin : Coins()) n += coin->ActiveSelf() ? 1 : 0;
        return n;
    }
    /// Runs frames for `seconds`, writing down each new text of the counter with its time.
    std::vector<std::pair<double, std::string>> RecordCounter(double seconds) {
        std::vector<std::pair<double, std::string>> changes;
        std::string last = Shown();
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (Shown() != last) changes.emplace_back(Now(), last = Shown());
        }
        return changes;
    }
};

}  // namespace Lexora::Testing
