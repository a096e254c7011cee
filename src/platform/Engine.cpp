// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Engine.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/AlphaGroup.h"
#include "platform/AudioDevice.h"
#include "platform/Component.h"
#include "platform/DataDirectory.h"
#include "platform/FontEngine.h"
#include "platform/Graphic.h"
#include "platform/ModalScope.h"
#include "platform/Preferences.h"
#include "platform/TextAssets.h"

namespace Lexora::Platform {

namespace {
// Drives two element trees, the canvas and a persistent root, one frame per Tick call. A tick
// advances the clock, runs start, update and late-update hooks over a list of active components
// gathered at its beginning, and resumes routines once before and once after drawing. Scene loads,
// queued destroys and routine stops are just recorded when requested; the tick acts on them in its
// last steps, when its walks are over. Pointer, scroll and key input arrives through separate
// calls, is hit-tested against the reverse draw order and climbs the parent chain until a
// component takes it, within the limits set by alpha groups, clips and the topmost modal scope.
Engine* g_current = nullptr;
// Waits measured in seconds compare with a little slack so that a frame landing exactly on
// the deadline counts as reaching it despite float accumulation.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// One started routine. The owner reference tells whether the component still exists, while
// ownerRaw is merely compared by address in StopRoutinesOf and never dereferenced.
struct Engine::RunningRoutine {
    RoutineId id = 0;
    Ref<Component> owner;
    const Component* ownerRaw = nullptr;
    Routine routine;
    // Measured on the real clock for a RealSeconds wait and on the game clock for the other kinds,
    // of which just GameSeconds reads it.
    double deadline = 0;
    std::uint64_t waitFrame = 0;  // frame in which the current wait began
    // Stopping sets this flag and leaves the entry in place, so the list does not shift under a
    // RunRoutines walk; Tick erases flagged entries at its end.
    bool stopped = false;
};

// A press in progress, from PointerDown to PointerUp. The handler is the component that took it
// and stays null when nobody did.
struct Engine::Pointer {
    int id = 0;
    Ref<Component> handler;
    Vec2 pressPosition;
    Vec2 lastPosition;
};

// A scene being prepared on a worker thread, which holds this entry's raw address, so the entry
// must outlive the thread. The state is shared with the caller, who can keep polling it after the
// entry is gone. Of these fields the worker touches just the atomic flag; switching belongs to the
// thread that runs Tick.
struct Engine::AsyncLoad {
    std::string name;
    std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();
    std::thread thread;
    std::atomic<bool> prepared{false};
    bool switching = false;
};

Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
    // Engines can nest: the one that was current is remembered here and put back by the
    // destructor.
    previous_ = g_current;
    g_current = this;
    data_ = std::make_unique<DataDirectory>(config_.dataDir);
    // Without a configuration folder of its own the engine uses the data folder; the state folder
    // below follows the same rule.
    configFolder_ = std::make_unique<DataDirectory>(config_.configDir.empty() ? config_.dataDir
                                                                              : config_.configDir);
    stateFolder_ = std::make_unique<DataDirectory>(config_.stateDir.empty() ? config_.dataDir
                                                                            : config_.stateDir);
    prefs_ = std::make_unique<Preferences>(*configFolder_, log_);
    assets_ = std::make_unique<TextAssets>(config_.assetsDir);
    canvas_ = std::make_unique<Element>("Canvas");
    canvas_->Internal_SetEngine(this);
    persistent_ = std::make_unique<Element>("DontDestroyOnLoad");
    persistent_->Internal_SetEngine(this);
    // Must come after both roots exist, since it sizes and places each of them.
    SetScreenSize(config_.screenSize);
}

Engine::~Engine() {
    // Workers are joined first: they still write to their entries, and destroying a joinable
    // std::thread ends the process.
    for (auto& load : asyncLoads_)
        if (load->thread.joinable()) load->thread.join();
    // Both trees run their hooks before either root is freed, so a hook in one tree can still
    // reach the other root through the engine.
    canvas_->Internal_DestroyNow();
    persistent_->Internal_DestroyNow();
    canvas_.reset();
    persistent_.reset();
    routines_.clear();
    // If another engine has become current since, it stays current.
    if (g_current == this) g_current = previous_;
}

Engine* Engine::Current() {
    return g_current;
}

void Engine::SetFonts(std::unique_ptr<IFontEngine> fonts) {
    fonts_ = std::move(fonts);
}
void Engine::SetAudio(std::unique_ptr<IAudioDevice> audio) {
    audio_ = std::move(audio);
}

bool Engine::OpenUrl(const std::string& url) {
    if (!urlOpener_) {
        log_.Warning("No browser is available to open " + url);
        return false;
    }
    return urlOpener_(url);
}

void Engine::RaiseWindow() {
    log_.Info(windowRaiser_ ? "Window: brought to the front for another start of the game"
                            : "Another start of the game asked for the window; there is none");
    if (windowRaiser_) windowRaiser_();
}

// ---- canvas ----

void Engine::SetScreenSize(Vec2 pixels) {
    config_.screenSize = pixels;
    const Vec2 ref = config_.referenceResolution;
    // The smaller ratio makes the whole reference area fit. With a 1920 x 1080 reference and a
    // 1280 x 1024 screen the ratios are 0.667 and 0.948, so the factor is 0.667 and the roots
    // become 1920 x 1536 units, the extra going to the height.
    scaleFactor_ = std::min(pixels.x / ref.x, pixels.y / ref.y);
    // A screen with a zero side would give factor 0, and the size below is divided by it.
    if (scaleFactor_ <= 0) scaleFactor_ = 1;
    for (Element* root : {canvas_.get(), persistent_.get()}) {
        root->SetPivot({0.5f, 0.5f});
        // With a centred pivot, half the screen size puts the root's lower-left corner at world
        // (0, 0), which keeps world coordinates equal to screen pixels.
        root->SetAnchoredPosition(pixels * 0.5f);
        root->SetLocalScale({scaleFactor_, scaleFactor_, 1});
        root->SetSizeDelta(pixels / scaleFactor_);
    }
    // Each size change resets the safe area to the full screen, so a caller with a smaller one has
    // to set it again afterwards.
    safeArea_ = {0, 0, pixels.x, pixels.y};
}

void Engine::SetSafeArea(Rect pixels) {
    safeArea_ = pixels;
}

// Null is ignored. An element already in the persistent tree is left where it is, so repeating the
// call does not move it to the end of the root's children.
void Engine::DontDestroyOnLoad(Element* element) {
    if (element && element->Root() != persistent_.get())
        element->SetParent(persistent_.get(), true);
}

// ---- scenes ----

void Engine::RegisterScene(const std::string& name, SceneDefinition definition) {
    scenes_[name] = std::move(definition);
}

// Records the request for the end of the frame. A later request before then replaces it, and an
// unknown name leaves an earlier one standing.
void Engine::LoadScene(const std::string& name) {
    if (!scenes_.contains(name)) {
        log_.Error("Scene '" + name + "' is not registered");
        return;
    }
    requestedScene_ = name;
}

std::shared_ptr<const SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    auto load = std::make_unique<AsyncLoad>();
    load->name = name;
    auto state = load->state;
    const auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log_.Error("Scene '" + name + "' is not registered");
        // Marked done although nothing will load, so that a caller waiting on the state does not
        // wait forever.
        state->isDone = true;
        return state;
    }
    AsyncLoad* raw = load.get();
    // The worker gets its own copy of the function, so registering the scene again meanwhile does
    // not touch what it runs. The scene's build function is not run here but later, by
    // SwitchSceneIfRequested.
    std::function<void()> prepare = it->second.prepare;
    raw->thread = std::thread([raw, prepare] {
        if (prepare) prepare();
        raw->prepared = true;
    });
    asyncLoads_.push_back(std::move(load));
    return state;
}

void Engine::FinishAsyncLoads() {
    for (auto& load : asyncLoads_) {
        // The switching flag lets each load through once, as a thread can be joined a single time.
        // The join hardly waits, because setting prepared is the worker's last statement.
        if (!load->switching && load->prepared) {
            load->thread.join();
            // The remaining tenth is granted once the scene has been built.
            load->state->progress = 0.9f;
            load->switching = true;
            requestedScene_ = load->name;
        }
    }
}

void Engine::SwitchSceneIfRequested() {
    if (requestedScene_.empty()) return;
    // Cleared before any hook or build function runs, so a scene they request is kept and loaded
    // at the end of the next frame.
    const std::string name = std::exchange(requestedScene_, {});
    // The count is read again on each pass because destroy hooks may change the child list. Taking
    // the last child avoids shifting the others.
    while (canvas_->ChildCount() > 0)
        canvas_->GetChild(canvas_->ChildCount() - 1)->Internal_DestroyNow();
    // The canvas itself survives the switch, so its own components are removed one by one. The
    // walk runs over a copied list, which removal does not disturb, and includes components
    // already waiting for destruction.
    for (auto* c : canvas_->GetAttachedComponents<Component>()) {
        c->Internal_RunDestroy();
        canvas_->Internal_RemoveComponent(c);
    }
    currentScene_ = name;
    const auto& definition = scenes_[name];
    if (definition.build) definition.build(*canvas_);
    // Several loads of the same scene that are ready together all complete with this one build.
    for (auto& load : asyncLoads_)
        if (load->switching && load->name == name) {
            load->state->progress = 1;
            load->state->isDone = true;
        }
    // Loads marked done here were joined in FinishAsyncLoads, so their thread objects can be
    // destroyed.
    std::erase_if(asyncLoads_, [](const auto& l) { return l->state->isDone; });
}

// ---- frame ----

void Engine::CollectActive(Element& element, std::vector<Component*>& out) {
    // An element waiting for removal is already out of play.
    if (!element.ActiveInHierarchy() || element.IsDestroyRequested()) return;
    // Parents come before their children and siblings keep their order, which sets the order of
    // the frame hooks and of key delivery.
    for (const auto& c : element.Components())
        if (c->IsActiveAndEnabled() && !c->IsDestroyRequested()) out.push_back(c.get());
    for (std::size_t i = 0; i < element.ChildCount(); ++i) CollectActive(*element.GetChild(i), out);
}

void Engine::Tick(double realDelta, const std::function<void()>& draw) {
    time_.Advance(realDelta);
    idleSeconds_ += realDelta;
    // The list is gathered once per frame, so a component added by a hook first runs in the next
    // frame. One disabled by an earlier hook drops out at once through the check before each call.
    frameComponents_.clear();
    CollectActive(*canvas_, frameComponents_);
    CollectActive(*persistent_, frameComponents_);
    // References stay valid through the frame: removal happens only at its end.
    for (Component* c : frameComponents_)
        if (c->IsActiveAndEnabled()) c->Internal_RunStart();
    for (Component* c : frameComponents_)
        if (c->IsActiveAndEnabled()) c->Internal_RunUpdate();
    RunRoutines(false);
    for (Component* c : frameComponents_)
        if (c->IsActiveAndEnabled()) c->Internal_RunLateUpdate();
    // A finished load shows progress 0.9 while this frame is drawn and is switched to after the
    // drawing.
    FinishAsyncLoads();
    onLayoutPass_.Invoke();
    if (draw) draw();
    RunRoutines(true);
    // Switching comes before the queued destroys: old-scene objects in the queue are already gone
    // by then and are skipped, while destroys requested by the new scene's build still happen in
    // this frame.
    SwitchSceneIfRequested();
    ApplyDestroys();
    std::erase_if(routines_, [](const auto& r) { return r->stopped; });
}

// ---- routines ----

namespace {
// Expects a non-null error, which both callers check. Rethrowing is how the message is got out of
// an exception_ptr.
void LogRoutineError(Log& log, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log.Error(std::string("A routine failed: ") + e.what());
    } catch (...) {
        log.Error("A routine failed with an unknown error");
    }
}
}  // namespace

// Runs the body at once up to its first wait. The returned id is valid even if the routine has
// already ended or failed; IsRoutineRunning then reports false.
RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    auto entry = std::make_unique<RunningRoutine>();
    entry->id = nextRoutineId_++;
    entry->owner = owner;
    entry->ownerRaw = owner;
    entry->routine = std::move(routine);
    // The entry lives on the heap, so this pointer holds even when the body starts further
    // routines and the vector grows. It is listed before the first Resume so that the body's own
    // calls can find it.
    RunningRoutine* raw = entry.get();
    routines_.push_back(std::move(entry));
    const bool running = raw->routine.Resume();
    if (auto error = raw->routine.Error()) LogRoutineError(log_, error);
    const RoutineId id = raw->id;
    if (!running || raw->routine.Error()) {
        raw->stopped = true;
        return id;
    }
    const auto& wait = raw->routine.Wait();
    raw->waitFrame = time_.FrameCount();
    raw->deadline = wait.kind == RoutineWait::Kind::RealSeconds ? time_.RealTime() + wait.seconds
                                                                : time_.Time() + wait.seconds;
    return id;
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r->id == id) r->stopped = true;
}

void Engine::StopRoutinesOf(const Component* owner) {
    for (auto& r : routines_)
        if (r->ownerRaw == owner) r->stopped = true;
}

bool Engine::IsRoutineRunning(RoutineId id) const {
    for (const auto& r : routines_)
        if (r->id == id) return !r->stopped;
    return false;
}

// Called twice per tick: the pass before late update serves all waits but EndOfFrame, the pass
// after drawing serves EndOfFrame alone. The index loop also reaches routines added during the
// walk; in the first pass these stay waiting, as their wait began in this same frame.
void Engine::RunRoutines(bool endOfFrame) {
    const std::uint64_t frame = time_.FrameCount();
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RunningRoutine* r = routines_[i].get();
        if (r->stopped) continue;
        Component* owner = r->owner.Get();
        // An inactive element ends its routines for good instead of pausing them. Disabling just
        // the component does not stop them.
        if (!owner || owner->IsDestroyRequested() || !owner->GetElement()->ActiveInHierarchy()) {
            r->stopped = true;
            continue;
        }
        const auto& wait = r->routine.Wait();
        bool ready = false;
        switch (wait.kind) {
            // No frame check here, so a wait begun during update ends in the same frame, after the
            // drawing.
            case RoutineWait::Kind::EndOfFrame:
                ready = endOfFrame;
                break;
            // A 0.5 s wait begun at game time 2.0 has deadline 2.5; a frame at 2.4999995 already
            // counts, and the frame in which the wait began never does.
            case RoutineWait::Kind::GameSeconds:
                ready =
                    !endOfFrame && r->waitFrame < frame && time_.Time() + kTimeSlack >= r->deadline;
                break;
            case RoutineWait::Kind::RealSeconds:
                ready = !endOfFrame && r->waitFrame < frame &&
                        time_.RealTime() + kTimeSlack >= r->deadline;
                break;
            // The condition is evaluated once per frame, starting with the frame after the wait
            // began. A missing condition counts as ended.
            case RoutineWait::Kind::While:
                ready =
                    !endOfFrame && r->waitFrame < frame && !(wait.condition && wait.condition());
                break;
            case RoutineWait::Kind::NextFrame:
            case RoutineWait::Kind::None:
                ready = !endOfFrame && r->waitFrame < frame;
                break;
        }
        if (!ready) continue;
        const bool running = r->routine.Resume();
        r = routines_[i].get();  // the body may have started routines (the vector grew)
        if (auto error = r->routine.Error()) {
            LogRoutineError(log_, error);
            r->stopped = true;
            continue;
        }
        if (!running) {
            r->stopped = true;
            continue;
        }
        const auto& next = r->routine.Wait();
        r->waitFrame = frame;
        // The next wait is counted from now and not from the old deadline: a 1 s wait due at 5.0
        // but resumed at 5.03 is followed by one due at 6.03.
        r->deadline = next.kind == RoutineWait::Kind::RealSeconds ? time_.RealTime() + next.seconds
                                                                  : time_.Time() + next.seconds;
    }
}

// ---- deferred removal ----

void Engine::QueueDestroy(Element* element) {
    // Kept as a reference that reads null once the element is gone, so queueing it twice, or
    // together with its parent, is harmless.
    pendingElements_.emplace_back(element);
}
void Engine::QueueDestroy(Component* component) {
    pendingComponents_.emplace_back(component);
}

// Works in rounds of components first, then elements. Whatever is still pending after 16 rounds
// waits for the next tick, which keeps hooks that go on queueing from holding up the frame.
void Engine::ApplyDestroys() {
    // Destroy hooks may destroy more; keep going until nothing is pending.
    for (int round = 0; round < 16 && (!pendingComponents_.empty() || !pendingElements_.empty());
         ++round) {
        // The queue is swapped out before the walk, so hooks add to a fresh list that the next
        // round handles.
        auto components = std::exchange(pendingComponents_, {});
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            c->Internal_RunDestroy();
            if (Element* owner = c->GetElement()) owner->Internal_RemoveComponent(c);
        }
        auto elements = std::exchange(pendingElements_, {});
        for (auto& ref : elements) {
            Element* e = ref.Get();
            // The two roots are skipped, because the engine uses them throughout its life.
            if (!e || e == canvas_.get() || e == persistent_.get()) continue;
            e->Internal_DestroyNow();
        }
    }
}

// ---- graphics traversal and input ----

namespace {
// Visits an element before its children, so what comes later lies on top. The kind tag is what
// makes the static_cast valid. The callback must not add or remove components or children, since
// the walk runs over the live lists.
void VisitGraphics(Element& element, const std::function<void(Graphic&)>& visit) {
    if (!element.ActiveInHierarchy()) return;
    if (element.Internal_HasGraphics())
        for (const auto& c : element.Components())
            if (c->Internal_Kind() == Component::Kind::Graphic && c->IsActiveAndEnabled())
                visit(*static_cast<Graphic*>(c.get()));
    for (std::size_t i = 0; i < element.ChildCount(); ++i)
        VisitGraphics(*element.GetChild(i), visit);
}

// True when a group on the way up lets input pass through to what lies behind. A group's own
// setting is read before its ignore flag, so a group that ignores its parents still counts itself.
bool BlocksNothing(const Element* element) {
    for (const Element* e = element; e; e = e->Parent()) {
        if (!e->Internal_HasAlphaGroup()) continue;
        if (auto* group = e->GetComponent<AlphaGroup>(); group && group->Enabled()) {
            if (!group->BlocksInput()) return true;
            if (group->IgnoreParentGroups()) break;
        }
    }
    return false;
}
}  // namespace

// The persistent tree comes last, so it is drawn over the canvas and HitTest tries it first.
void Engine::ForEachGraphicInDrawOrder(const std::function<void(Graphic&)>& visit) {
    VisitGraphics(*canvas_, visit);
    VisitGraphics(*persistent_, visit);
}

// Multiplies the enabled groups from the element up: 0.5 inside 0.8 gives 0.4, or 0.5 if the inner
// group ignores its parents. Without groups the result is 1.
float Engine::GroupAlpha(const Element* element) {
    float alpha = 1;
    for (const Element* e = element; e; e = e->Parent()) {
        if (!e->Internal_HasAlphaGroup()) continue;
        if (auto* group = e->GetComponent<AlphaGroup>(); group && group->Enabled()) {
            alpha *= group->Alpha();
            if (group->IgnoreParentGroups()) break;
        }
    }
    return alpha;
}

// Unlike BlocksNothing this does not affect HitTest: a graphic in a non-interactable group still
// catches the pointer, and the press ends there without reaching what lies behind.
bool Engine::IsInteractable(const Element* element) {
    for (const Element* e = element; e; e = e->Parent()) {
        if (!e->Internal_HasAlphaGroup()) continue;
        if (auto* group = e->GetComponent<AlphaGroup>(); group && group->Enabled()) {
            if (!group->Interactable()) return false;
            if (group->IgnoreParentGroups()) break;
        }
    }
    return true;
}

// The point must lie inside every enabled clip on the path, the element's own included. It is
// converted to each clip's local space, so scale and rotation are taken into account.
bool Engine::InsideClips(const Element* element, Vec2 screenPosition) {
    for (const Element* e = element; e; e = e->Parent()) {
        if (!e->Internal_HasClip()) continue;
        for (const auto& c : e->Components())
            if (c->Internal_Kind() == Component::Kind::Clip && c->IsActiveAndEnabled() &&
                !e->GetRect().Contains(e->WorldToLocal(screenPosition)))
                return false;
    }
    return true;
}

Graphic* Engine::HitTest(Vec2 screenPosition) {
    std::vector<Graphic*> graphics;
    ForEachGraphicInDrawOrder([&](Graphic& g) { graphics.push_back(&g); });
    // Walks the draw order backwards, so the first match is the topmost graphic.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (!g->RaycastTarget() || BlocksNothing(g->GetElement())) continue;
        if (!InsideClips(g->GetElement(), screenPosition)) continue;
        if (g->HitTest(screenPosition)) return g;
    }
    return nullptr;
}

void Engine::PointerDown(int pointerId, Vec2 screenPosition) {
    NoteActivity();
    // A new press with an id already in use replaces the old record, keeping ids unique for
    // PointerMove and PointerUp.
    std::erase_if(pointers_, [pointerId](const auto& p) { return p->id == pointerId; });
    auto pointer = std::make_unique<Pointer>();
    ++pointerPresses_;
    pointer->id = pointerId;
    pointer->pressPosition = pointer->lastPosition = screenPosition;
    Graphic* hit = HitTest(screenPosition);
    if (hit && IsInteractable(hit->GetElement()) && ReachableUnderOverlay(hit->GetElement())) {
        PointerEvent ev{pointerId, screenPosition, screenPosition, {}, nullptr};
        // The press climbs from the hit element until a component returns true, and that one
        // receives the rest of the gesture. The event names the element being asked at each step.
        for (Element* e = hit->GetElement(); e && !pointer->handler; e = e->Parent()) {
            ev.pressed = e;
            for (auto* c : e->GetComponents<Component>()) {
                if (c->IsActiveAndEnabled() && c->OnPointerDown(ev)) {
                    pointer->handler = c;
                    break;
                }
            }
        }
    }
    // Stored even without a handler.
    pointers_.push_back(std::move(pointer));
}

void Engine::PointerMove(int pointerId, Vec2 screenPosition) {
    NoteActivity();
    for (auto& p : pointers_) {
        if (p->id != pointerId) continue;
        Component* handler = p->handler.Get();
        const Vec2 delta = screenPosition - p->lastPosition;
        // Updated before the handler is checked, so the deltas stay per step: a press at x = 10
        // moved to 14 and then 20 gives 4 and 6, while the press position stays 10.
        p->lastPosition = screenPosition;
        if (!handler || !handler->IsActiveAndEnabled()) continue;
        PointerEvent ev{pointerId, screenPosition, p->pressPosition, delta, handler->GetElement()};
        // An overlay that came up during the drag takes it from what lies under it.
        if (!ReachableUnderOverlay(handler->GetElement())) {
            handler->OnPointerCancel(ev);
            // The record remains without a handler, so further moves and the release reach nobody.
            p->handler = nullptr;
            continue;
        }
        if (handler->OnDrag(ev)) continue;
        // A drag the handler does not take goes to the nearest component above that wants it
        // (a scroll view under a button): the press is cancelled, so the release clicks nothing.
        for (Element* e = handler->GetElement(); e; e = e->Parent()) {
            Component* taker = nullptr;
            for (auto* c : e->GetComponents<Component>())
                if (c != handler && c->IsActiveAndEnabled() && c->OnBeginDrag(ev)) {
                    taker = c;
                    break;
                }
            if (!taker) continue;
            handler->OnPointerCancel(ev);
            // From here on the taker gets the drags and the release, as if it had taken the press
            // itself.
            p->handler = taker;
            ev.pressed = e;
            // The taker receives the current move too, so this step's delta is not lost.
            taker->OnDrag(ev);
            break;
        }
    }
}

void Engine::Scroll(Vec2 screenPosition, Vec2 delta) {
    NoteActivity();
    Graphic* hit = HitTest(screenPosition);
    if (!hit || !IsInteractable(hit->GetElement()) || !ReachableUnderOverlay(hit->GetElement()))
        return;
    const ScrollEvent ev{screenPosition, delta};
    for (Element* e = hit->GetElement(); e; e = e->Parent())
        for (auto* c : e->GetComponents<Component>())
            if (c->IsActiveAndEnabled() && c->OnScroll(ev)) return;
}

void Engine::PointerUp(int pointerId, Vec2 screenPosition) {
    NoteActivity();
    const auto it = std::find_if(pointers_.begin(), pointers_.end(),
                                 [pointerId](const auto& p) { return p->id == pointerId; });
    if (it == pointers_.end()) return;
    // Taken out of the list before any hook runs, so input calls made from a hook cannot disturb
    // it.
    auto pointer = std::move(*it);
    pointers_.erase(it);
    Component* handler = pointer->handler.Get();
    if (!handler || !handler->IsActiveAndEnabled()) return;
    Element* pressed = handler->GetElement();
    const PointerEvent ev{pointerId, screenPosition, pointer->pressPosition,
                          screenPosition - pointer->lastPosition, pressed};
    if (!ReachableUnderOverlay(pressed)) {
        handler->OnPointerCancel(ev);
        return;
    }
    handler->OnPointerUp(ev);
    // Tested after the release hook, which may have changed the tree or disabled the handler. A
    // click needs the release over the pressed element or a descendant, such as a label inside a
    // button.
    Graphic* hit = HitTest(screenPosition);
    if (hit && (hit->GetElement() == pressed || hit->GetElement()->IsDescendantOf(pressed)) &&
        handler->IsActiveAndEnabled() && IsInteractable(pressed))
        handler->OnPointerClick(ev);
}

void Engine::KeyPress(const KeyEvent& event) {
    NoteActivity();
    // The navigator sees each key first and can keep it from all components, a modal scope's
    // included.
    if (keyNavigator_ && keyNavigator_(event)) return;
    std::vector<Component*> active;
    ModalScope* owner = InputOwner();
    if (owner) {
        CollectActive(*owner->GetElement(), active);
    } else {
        // The persistent tree is asked before the canvas, the reverse of the order in Tick, so
        // what lies on top gets the key first.
        CollectActive(*persistent_, active);
        CollectActive(*canvas_, active);
    }
    for (Component* c : active)
        if (c->IsActiveAndEnabled() && c->OnKey(event)) return;
    // An overlay keeps every key it did not take from what lies under it.
    if (owner && owner->onKey) owner->onKey(event);
}

void Engine::Internal_AddModal(ModalScope* scope) {
    if (std::find(modals_.begin(), modals_.end(), scope) == modals_.end()) modals_.push_back(scope);
}

void Engine::Internal_RemoveModal(ModalScope* scope) {
    std::erase(modals_, scope);
}

// Among the scopes that are holding, one in the persistent tree beats one in the canvas; within
// the same tree the higher enabled order wins. With canvas scopes of order 3 and 7 and a
// persistent one of order 5, the result is the persistent one. Null means input is not restricted.
ModalScope* Engine::InputOwner() const {
    ModalScope* top = nullptr;
    bool topPersistent = false;
    for (ModalScope* scope : modals_) {
        Element* element = scope->GetElement();
        if (!scope->Holding() || element->IsDestroyRequested()) continue;
        const bool persistent = element->Root() == persistent_.get();
        if (!top || (persistent && !topPersistent) ||
            (persistent == topPersistent && scope->EnabledOrder() > top->EnabledOrder())) {
            top = scope;
            topPersistent = persistent;
        }
    }
    return top;
}

Element* Engine::InputRoot() const {
    ModalScope* owner = InputOwner();
    return owner ? owner->GetElement() : nullptr;
}

// Without an overlay everything is reachable; with one, just its element and the subtree below it.
bool Engine::ReachableUnderOverlay(const Element* element) const {
    const Element* root = InputRoot();
    return !root || element == root || element->IsDescendantOf(root);
}

}  // namespace Lexora::Platform
