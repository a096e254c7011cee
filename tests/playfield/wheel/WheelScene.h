// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless scene holding a letter wheel the way the game screen builds it: a disc to press
// on, the selection line over it, letters from a template with a text and an indicator, the
// overlay sparkle emitter and a sound manager on a recording audio device.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio_fx/ParticlesDisplayer.h"
#include "audio_fx/ParticlesPlayer.h"
#include "audio_fx/SoundManager.h"
#include "content/ActiveLevel.h"
#include "content/Catalogue.h"
#include "content/LevelData.h"
#include "content/Utf8.h"
#include "platform/AudioDevice.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/Text.h"
#include "playfield/LetterUI.h"
#include "playfield/LetterWheel.h"
#include "playfield/UILine.h"
#include "support/TestEngine.h"

namespace Lexora::Testing {

/// Remembers the names of the clips played as effects.
class RecordingAudioDevice : public Platform::IAudioDevice {
public:
    // The device keeps a reference to the caller's list, so that list has to outlive it.
    // WheelScene ensures this by declaring playedClips before the engine that owns the device.
    explicit RecordingAudioDevice(std::vector<std::string>& played) : played_(played) {}
    Platform::ClipHandle LoadClip(const std::string& assetPath) override {
        // Nothing is read from disk: the asset path fills both strings of the clip, so a test can
        // run without the sound files and still recognise a clip by its path.
        return std::make_shared<Platform::AudioClip>(assetPath, assetPath, 0.1);
    }
    Platform::VoiceId PlayEffect(const Platform::AudioClip& clip, float, bool) override {
        // Effects are recorded by name in the order they are played; music takes a voice id from
        // the same counter but leaves no entry here.
        played_.push_back(clip.Name());
        // Incrementing first makes 1 the first id, which leaves 0, the starting value, unused.
        return ++voice_;
    }
    Platform::VoiceId PlayMusic(const Platform::AudioClip&, float, bool) override {
        return ++voice_;
    }
    void Stop(Platform::VoiceId) override {}
    // A voice counts as finished the moment it starts, so code that waits for a clip to end does
    // not hang on this device.
    bool IsPlaying(Platform::VoiceId) const override { return false; }
    void SetVolume(Platform::VoiceId, float) override {}
    bool Audible() const override { return false; }

private:
    std::vector<std::string>& played_;
    Platform::VoiceId voice_ = 0;
};

// The scene hands this function to the wheel as its letter template. Both fields of LetterUI are
// filled before the element is returned, so the wheel receives a letter that is ready to show its
// text and its selection mark.
inline Platform::Element* BuildLetter(Platform::Element& parent) {
    Platform::Element* e = parent.CreateChild("letter");
    e->SetSizeDelta({100, 100});
    auto* letter = e->AddComponent<LetterUI>();
    Platform::Element* disc = e->CreateChild("indicator");
    disc->StretchToParent();
    letter->selectedIndicator = disc->AddComponent<Platform::Image>();
    Platform::Element* label = e->CreateChild("label");
    label->StretchToParent();
    letter->letterText = label->AddComponent<Platform::Text>();
    return e;
}

struct WheelScene {
    // Stands before the engine because members are destroyed in reverse order: the audio device
    // inside the engine refers to this list.
    std::vector<std::string> playedClips;
    TestEngine engine;
    // The raw pointers from here on refer to elements and components living under the engine's
    // canvas; the scene does not own them, and they are good only while the engine is.
    Platform::Element* wheelElement = nullptr;
    LetterWheel* wheel = nullptr;
    UILine* line = nullptr;
    Platform::ParticleEmitter* sparkles = nullptr;
    Platform::Element* overlayDrawn = nullptr;
    Platform::Image* glow = nullptr;
    Platform::Image* alreadyFound = nullptr;
    Platform::ParticleEmitter* wheelEmitter = nullptr;

    PackInfo pack{"Pack", Platform::Color{0.2f, 0.6f, 0.9f, 1}, "", {}};
    // Owned here because ActiveLevel carries a raw pointer to it, so the level has to stay alive
    // after Setup returns.
    std::unique_ptr<LevelData> level;

    std::vector<std::string> selectedWords;
    std::vector<std::string> updates;
    // Declared after the two lists above, so the connections are destroyed before the lists their
    // handlers write to.
    Platform::Connection wordConnection, updateConnection;

    static constexpr float kThreshold = 60;

    /// Without `initialize` the wheel waits for its owner (the game controller) to initialise it.
    explicit WheelScene(bool initialize = true) {
        // The recording device goes in before the SoundManager component exists, so an effect
        // played from its very start is recorded too.
        engine->SetAudio(std::make_unique<RecordingAudioDevice>(playedClips));
        Platform::Element& canvas = engine->Canvas();

        Platform::Element* sound = canvas.CreateChild("sound");
        sound->AddComponent<SoundManager>();

        Platform::Element* overlay = canvas.CreateChild("overlay_particles");
        auto* player = overlay->AddComponent<ParticlesPlayer>();
        auto* displayer = overlay->AddComponent<ParticlesDisplayer>();
        // The emitter sits on the same element that the displayer gets as its imageTransform, so a
        // test can compare where the displayer put it with what the emitter did.
        overlayDrawn = overlay->CreateChild("drawn");
        displayer->imageTransform = overlayDrawn;
        sparkles = overlayDrawn->AddComponent<Platform::ParticleEmitter>();
        player->particles = sparkles;

        wheelElement = canvas.CreateChild("wheel");
        Platform::Element* disc = wheelElement->CreateChild("circle");
        disc->StretchToParent();
        auto* circle = disc->AddComponent<Platform::Image>();
        Platform::Element* glowElement = wheelElement->CreateChild("glow");
        glow = glowElement->AddComponent<Platform::Image>();
        // The glow, the found mark and the line are siblings created after the disc. With raycasts
        // left on they could take a press that is meant for the disc.
        glow->SetRaycastTarget(false);
        Platform::Element* foundElement = wheelElement->CreateChild("already_found");
        alreadyFound = foundElement->AddComponent<Platform::Image>();
        alreadyFound->SetRaycastTarget(false);
        Platform::Element* emitterElement = wheelElement->CreateChild("wheel_particles");
        wheelEmitter = emitterElement->AddComponent<Platform::ParticleEmitter>();
        Platform::Element* lineElement = wheelElement->CreateChild("line");
        lineElement->StretchToParent();
        line = lineElement->AddComponent<UILine>();
        // Matters most for the line, since it is stretched over the whole wheel.
        line->SetRaycastTarget(false);
        line->thickness = 10;
        line->lineRoundness = 2;

        wheel = wheelElement->AddComponent<LetterWheel>();
        wheel->circle = circle;
        wheel->glow = glow;
        wheel->alreadyFound = alreadyFound;
        wheel->particles = wheelEmitter;
        wheel->uiLine = line;
        wheel->letterUITemplate = &BuildLetter;
        wheel->selectThreshold = kThreshold;
        wheel->lineFollowsFinger = false;
        wheel->scaleInfos = {{4, 1, 400}};
        // Runs after all the fields above are set, as the wheel's parts have to be in place by
        // then. The same holds when a controller does it later.
        if (initialize) wheel->Initialize();
        // Both handlers capture this, so the scene must stay at its address for as long as they
        // are connected.
        wordConnection = wheel->OnWordSelected().Connect(
            [this](const std::string& w) { selectedWords.push_back(w); });
        updateConnection = wheel->OnSelectedLettersUpdated().Connect(
            [this](const std::string& w) { updates.push_back(w); });
        engine.Frames(1);
    }

    // Puts the letters straight into a JSON text: "TEAM" gives "letters": "TEAM" with an empty
    // word list. They are not escaped, so a quote or a backslash in them would break the JSON.
    void Setup(const std::string& letters) {
        level = std::make_unique<LevelData>(R"({"id": "test", "type": 1, "letters": ")" + letters +
                                            R"(", "words": []})");
        // This struct is gone when Setup returns, but the pack and level it points to are members
        // of the scene and stay.
        ActiveLevel active;
        active.packInfo = &pack;
        active.levelData = level.get();
        wheel->Setup(active);
    }

    LetterUI* Letter(std::size_t i) const { return wheel->LetterUIs().at(i); }
    // A letter's anchored position is read as a point local to the wheel element; Screen then
    // turns it into world coordinates, which the pointer calls take as screen coordinates.
    Platform::Vec2 LocalOf(std::size_t i) const { return Letter(i)->RectT()->AnchoredPosition(); }
    Platform::Vec2 Screen(Platform::Vec2 local) const { return wheelElement->LocalToWorld(local); }
    Platform::Vec2 ScreenOf(std::size_t i) const { return Screen(LocalOf(i)); }

    /// A press at the first point, moves through the others, and a release at the last.
    void Drag(const std::vector<Platform::Vec2>& screenPoints) {
        // Needs at least one point, since front and back of an empty list are undefined. One point
        // gives a press and release in place; points A, B give down at A, move to B, up at B.
        engine->PointerDown(0, screenPoints.front());
        for (std::size_t i = 1; i < screenPoints.size(); ++i)
            engine->PointerMove(0, screenPoints[i]);
        engine->PointerUp(0, screenPoints.back());
    }
    /// A drag that visits the letters in the given order.
    void DragOver(const std::vector<std::size_t>& letters) {
        // All positions are read before the press, so the drag aims at where the letters lay when
        // it began.
        std::vector<Platform::Vec2> points;
        for (const std::size_t i : letters) points.push_back(ScreenOf(i));
        Drag(points);
    }
    /// The free wheel letters that spell the word, one code point per letter, in its order;
    /// shorter than the word when the wheel lacks one of them.
    std::vector<std::size_t> LettersSpelling(const std::string& word) const {
        // With tiles T, E, A, M the word "MEAT" gives 3, 1, 2, 0. A tile is used once, so "TEE"
        // gives 0, 1 and the second E is left out.
        std::vector<std::size_t> order;
        for (const std::string& c : Utf8::Split(word))
            for (std::size_t i = 0; i < wheel->LetterUIs().size(); ++i)
                if (Letter(i)->Letter() == c &&
                    std::find(order.begin(), order.end(), i) == order.end()) {
                    // Stopping at the first free tile leaves an equal letter further on for the
                    // next occurrence in the word.
                    order.push_back(i);
                    break;
                }
        return order;
    }
    /// Keys as the backend delivers them, through the engine.
    void Type(const std::u32string& characters) {
        // No frame runs between the keys, so a test that needs time to pass must call Frames
        // itself.
        for (const char32_t c : characters) engine->KeyPress({Platform::Key::Character, c});
    }
    void Press(Platform::Key key) { engine->KeyPress({key, 0}); }
};

}  // namespace Lexora::Testing
