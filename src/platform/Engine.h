// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine: services (log, clocks, random, files, preferences, assets, fonts, audio), the
// current scene's canvas tree plus a tree that survives scene loads, the timed routines,
// input routing and the frame loop. One engine is "current" at a time; tests make their own.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Element.h"
#include "platform/Event.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace Lexora::Platform {

class Component;
class DataDirectory;
class Preferences;
class TextAssets;
class IFontEngine;
class IAudioDevice;
class Graphic;
class ModalScope;

/// Ambient animation (drifting stars, the next level's breathing) settles into its still pose
/// after this long without input, so an untouched screen stops redrawing.
inline constexpr double kAmbientRestSeconds = 5;

struct EngineConfig {
    std::string assetsDir = "assets";
    std::string dataDir = "data";
    /// The preferences and the settings override; empty: the data folder.
    std::string configDir;
    /// The analytics log; empty: the data folder.
    std::string stateDir;
    Vec2 screenSize{1080, 1920};  // pixels
    Vec2 referenceResolution{1080, 1920};
    std::uint64_t seed = 0x5eed;
    /// Seconds without input after which ambient animation rests; 0 keeps it going.
    double ambientRestAfter = kAmbientRestSeconds;
};

/// A scene: an optional preparation that may run on a background thread (loading files),
/// then the building of the tree on the main thread.
struct SceneDefinition {
    std::function<void()> prepare;
    std::function<void(Element& canvas)> build;
};

/// Progress of a background scene load.
struct SceneLoad {
    float progress = 0;  // 0.9 once prepared, 1 once built
    bool isDone = false;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine currently running (the last one constructed and not yet destroyed).
    static Engine* Current();

    // ---- services ----
    Log& GetLog() { return log_; }
    GameTime& Time() { return time_; }
    WallClock& Clock() { return clock_; }
    Random& Rng() { return random_; }
    DataDirectory& Data() { return *data_; }
    /// The folders of the preferences and of the analytics log (platform/UserFolders.h); the
    /// data folder unless the configuration names others.
    DataDirectory& ConfigFolder() { return *configFolder_; }
    DataDirectory& StateFolder() { return *stateFolder_; }
    Preferences& Prefs() { return *prefs_; }
    TextAssets& Assets() { return *assets_; }
    const EngineConfig& Config() const { return config_; }
    /// Fonts and audio come from the backend; both may be absent (no text, no sound).
    IFontEngine* Fonts() { return fonts_.get(); }
    void SetFonts(std::unique_ptr<IFontEngine> fonts);
    IAudioDevice* Audio() { return audio_.get(); }
    void SetAudio(std::unique_ptr<IAudioDevice> audio);
    /// Opens a web address in the system browser; false when it cannot.
    bool OpenUrl(const std::string& url);
    /// Brings the game's window to the front, restored if minimised (another start of the
    /// game asked for it). Main thread; nothing without a window.
    void RaiseWindow();
    void SetWindowRaiser(std::function<void()> raiser) { windowRaiser_ = std::move(raiser); }
    void SetUrlOpener(std::function<bool(const std::string&)> opener) {
        urlOpener_ = std::move(opener);
    }

    // ---- canvas ----
    /// The root of the current scene: an overlay canvas covering the screen.
    Element& Canvas() { return *canvas_; }
    /// Root of the elements that survive scene loads (drawn above the scene).
    Element& PersistentRoot() { return *persistent_; }
    void DontDestroyOnLoad(Element* element);
    Vec2 ScreenSize() const { return config_.screenSize; }
    void SetScreenSize(Vec2 pixels);
    /// Canvas units to pixels: the reference resolution fits inside the screen.
    float ScaleFactor() const { return scaleFactor_; }
    /// The part of the screen free of notches and system bars, in screen pixels.
    Rect SafeArea() const { return safeArea_; }
    void SetSafeArea(Rect pixels);

    // ---- scenes ----
    void RegisterScene(const std::string& name, SceneDefinition definition);
    bool HasScene(const std::string& name) const { return scenes_.contains(name); }
    /// Replaces the current scene at the end of this frame.
    void LoadScene(const std::string& name);
    /// Prepares the scene on a background thread and builds it when prepared.
    std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name);
    const std::string& CurrentSceneName() const { return currentScene_; }

    /// First live component of type T in the scene or the persistent tree.
    template <typename T>
    T* FindComponent(bool includeInactive = false) {
        if (auto* t = persistent_->GetComponentInChildren<T>(includeInactive)) return t;
        return canvas_->GetComponentInChildren<T>(includeInactive);
    }

    // ---- frame ----
    /// One frame: Start and Update of components, routines, late updates, the layout pass,
    /// drawing (the callback), end-of-frame routines, scene switch, deferred removals.
    void Tick(double realDelta, const std::function<void()>& draw = {});
    /// Raised every frame after the late updates: layout arrangements lay their children out.
    Event<>& OnLayoutPass() { return onLayoutPass_; }

    // ---- routines (used by Component) ----
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(RoutineId id) const;

    // ---- input (the backend or a test injects events between frames) ----
    void PointerDown(int pointerId, Vec2 screenPosition);
    void PointerMove(int pointerId, Vec2 screenPosition);
    void PointerUp(int pointerId, Vec2 screenPosition);
    void KeyPress(const KeyEvent& event);
    /// The mouse wheel at a screen point: offered to the components of the element hit and
    /// its ancestors, nearest first, until one takes it.
    void Scroll(Vec2 screenPosition, Vec2 delta);
    /// The topmost graphic under a screen point that takes presses, or null.
    Graphic* HitTest(Vec2 screenPosition);
    /// The modal overlay that owns the input now (ModalScope), or null when none holds.
    ModalScope* InputOwner() const;
    /// The element input may reach now: the owning overlay's, or null for everything.
    Element* InputRoot() const;
    /// Offered every key before anything else (the keyboard focus); true when it took it.
    void SetKeyNavigator(std::function<bool(const KeyEvent&)> navigator) {
        keyNavigator_ = std::move(navigator);
    }
    /// Counts the pointer presses so far (a press ends keyboard focus).
    std::uint64_t PointerPresses() const { return pointerPresses_; }
    /// Counts as input for the ambient rest: a window event, or anything the player did.
    void NoteActivity() { idleSeconds_ = 0; }
    /// True once no input came for the configured rest time: ambient animation holds still.
    bool AmbientAtRest() const {
        return config_.ambientRestAfter > 0 && idleSeconds_ >= config_.ambientRestAfter;
    }
    void Internal_AddModal(ModalScope* scope);
    void Internal_RemoveModal(ModalScope* scope);
    /// Whether input may reach this element (no non-interactable alpha group above it).
    static bool IsInteractable(const Element* element);
    /// Combined opacity of the alpha groups above and on this element.
    static float GroupAlpha(const Element* element);
    /// Whether a screen point lies inside every clipping rectangle above and on this element.
    static bool InsideClips(const Element* element, Vec2 screenPosition);

    // ---- deferred removal (used by Element and Component) ----
    void QueueDestroy(Element* element);
    void QueueDestroy(Component* component);

    /// Visits every active graphic in draw order (scene first, then the persistent tree).
    void ForEachGraphicInDrawOrder(const std::function<void(Graphic&)>& visit);

private:
    struct RunningRoutine;
    struct Pointer;
    void CollectActive(Element& element, std::vector<Component*>& out);
    void RunRoutines(bool endOfFrame);
    void ApplyDestroys();
    void SwitchSceneIfRequested();
    void FinishAsyncLoads();
    void LayoutCanvas();
    void DeliverPointer(int phase, int pointerId, Vec2 position);
    /// Whether input may reach this element under the overlay that owns the input.
    bool ReachableUnderOverlay(const Element* element) const;

    EngineConfig config_;
    Log log_;
    GameTime time_;
    WallClock clock_;
    Random random_;
    std::unique_ptr<DataDirectory> data_, configFolder_, stateFolder_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<TextAssets> assets_;
    std::unique_ptr<IFontEngine> fonts_;
    std::unique_ptr<IAudioDevice> audio_;
    std::function<bool(const std::string&)> urlOpener_;
    std::function<void()> windowRaiser_;

    std::unique_ptr<Element> canvas_;
    std::unique_ptr<Element> persistent_;
    float scaleFactor_ = 1;
    Rect safeArea_;

    std::map<std::string, SceneDefinition> scenes_;
    std::string currentScene_;
    std::string requestedScene_;
    struct AsyncLoad;
    std::vector<std::unique_ptr<AsyncLoad>> asyncLoads_;

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<std::unique_ptr<Pointer>> pointers_;
    std::vector<ModalScope*> modals_;
    std::function<bool(const KeyEvent&)> keyNavigator_;
    std::uint64_t pointerPresses_ = 0;
    double idleSeconds_ = 0;
    std::vector<Ref<Element>> pendingElements_;
    std::vector<Ref<Component>> pendingComponents_;
    std::vector<Component*> frameComponents_;
    Event<> onLayoutPass_;
    Engine* previous_ = nullptr;
};

}  // namespace Lexora::Platform
