// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Desktop notifications through libnotify (the freedesktop notification protocol on the
// session bus). Each carries the game's icon and desktop entry, so the desktop names and
// groups it as the game's, and a default action: a click on it calls the activation
// handler. The desktop's answers arrive in a main context of the scheduler's thread, which
// Pump runs.

#include <functional>

#include "platform/Translation.h"
#include "services/reminders/IDesktopNotifier.h"

struct _GMainContext;
struct _NotifyNotification;

namespace Lexora {

class LibnotifyNotifier : public IDesktopNotifier {
public:
    /// The installed icon's name and the desktop entry's id (desktop/org.lexora.Lexora.*).
    static constexpr const char* kIconName = "org.lexora.Lexora";
    static constexpr const char* kDesktopEntry = "org.lexora.Lexora";
    static constexpr const char* kDefaultAction = "default";
    static constexpr const char* kDefaultActionLabel = TrNoop("Play");

    ~LibnotifyNotifier() override;
    bool Available(std::string& why) override;
    bool Show(const std::string& title, const std::string& text, std::string& error) override;
    void SetOnActivated(std::function<void()> handler) override {
        onActivated_ = std::move(handler);
    }
    void Pump() override;
    void Stop() override;

private:
    static void OnAction(_NotifyNotification* notification, char* action, void* self);

    const struct LibnotifyLibrary* library_ = nullptr;  // opened by the first Available
    bool initialised_ = false;
    _GMainContext* context_ = nullptr;  // the scheduler thread's, made by the first Available
    /// The last one shown: kept, so its click still arrives.
    _NotifyNotification* current_ = nullptr;
    std::function<void()> onActivated_;
};

}  // namespace Lexora
