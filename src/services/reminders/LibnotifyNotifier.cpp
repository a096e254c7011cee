// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/reminders/LibnotifyNotifier.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/Translation.h"
#include "services/reminders/LibnotifyLibrary.h"

namespace Lexora {

namespace {
// Without a session bus address GLib would try to autolaunch a bus daemon, which would
// outlive the game: look for the bus ourselves first.
bool SessionBusKnown() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    struct stat st {};
    // With XDG_RUNTIME_DIR set to /run/user/1000 this tests /run/user/1000/bus, and an ordinary
    // file of that name does not count.
    return ::stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}
}  // namespace

LibnotifyNotifier::~LibnotifyNotifier() {
    Stop();
    if (initialised_) library_->uninit();
}

void LibnotifyNotifier::Stop() {
    if (current_) library_->objectUnref(current_);
    current_ = nullptr;
    if (!context_) return;
    // The bus proxy is let go of here, on the thread whose context it answers in, and the
    // context is run once more: what the proxy leaves to be freed there is freed.
    if (initialised_) library_->uninit();
    initialised_ = false;
    while (library_->contextIteration(context_, FALSE)) {
    }
    library_->contextPop(context_);
    library_->contextUnref(context_);
    context_ = nullptr;
}

void LibnotifyNotifier::Pump() {
    // A few events at most: the thread has reminders to show too.
    for (int i = 0; context_ && i < 16 && library_->contextIteration(context_, FALSE); ++i) {
    }
}

void LibnotifyNotifier::OnAction(NotifyNotification*, char* action, void* self) {
    auto* notifier = static_cast<LibnotifyNotifier*>(self);
    if (action && std::string(action) == kDefaultAction && notifier->onActivated_)
        notifier->onActivated_();
}

bool LibnotifyNotifier::Available(std::string& why) {
    if (!SessionBusKnown()) {
        why = "there is no session bus";
        return false;
    }
    if (!library_) library_ = LibnotifyLibrary::Get(why);
    if (!library_) return false;
    // The library's bus proxy answers in the main context that is this thread's when it is
    // made: one of our own, which Pump runs, so no other part of the process must.
    if (!context_) {
        context_ = library_->contextNew();
        library_->contextPush(context_);
    }
    if (!initialised_) initialised_ = library_->init("Lexora");
    if (!initialised_) {
        why = "the notification library could not start";
        return false;
    }
    char *name = nullptr, *vendor = nullptr, *version = nullptr, *spec = nullptr;
    // Asking the server for its identity is the cheapest call that proves it answers.
    if (!library_->getServerInfo(&name, &vendor, &version, &spec)) {
        why = "no notification service answers on the session bus";
        return false;
    }
    for (char* field : {name, vendor, version, spec}) library_->free(field);
    return true;
}

bool LibnotifyNotifier::Show(const std::string& title, const std::string& text,
                             std::string& error) {
    if (!library_) {
        error = "the notification library is not loaded";
        return false;
    }
    NotifyNotification* n = library_->notificationNew(title.c_str(), text.c_str(), kIconName);
    library_->setAppName(n, "Lexora");
    library_->setHintString(n, "desktop-entry", kDesktopEntry);
    library_->addAction(n, kDefaultAction, Tr(kDefaultActionLabel), &LibnotifyNotifier::OnAction,
                        this, nullptr);
    GError* gerror = nullptr;
    const bool shown = library_->show(n, &gerror);
    if (!shown) {
        error = gerror && gerror->message ? gerror->message : "the notification was not shown";
        if (gerror) library_->errorFree(gerror);
        library_->objectUnref(n);
        return false;
    }
    if (current_) library_->objectUnref(current_);
    current_ = n;
    return true;
}

}  // namespace Lexora
