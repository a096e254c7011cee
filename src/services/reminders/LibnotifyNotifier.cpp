#include "services/reminders/LibnotifyNotifier.h"

#include <libnotify/notify.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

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
    return ::stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}
}  // namespace

LibnotifyNotifier::~LibnotifyNotifier() {
    if (initialised_) notify_uninit();
}

bool LibnotifyNotifier::Available(std::string& why) {
    if (!SessionBusKnown()) {
        why = "there is no session bus";
        return false;
    }
    if (!initialised_) initialised_ = notify_init("Lexora");
    if (!initialised_) {
        why = "the notification library could not start";
        return false;
    }
    char *name = nullptr, *vendor = nullptr, *version = nullptr, *spec = nullptr;
    // Asking the server for its identity is the cheapest call that proves it answers.
    if (!notify_get_server_info(&name, &vendor, &version, &spec)) {
        why = "no notification service answers on the session bus";
        return false;
    }
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(spec);
    return true;
}

bool LibnotifyNotifier::Show(const std::string& title, const std::string& text,
                             std::string& error) {
    NotifyNotification* n = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    notify_notification_set_app_name(n, "Lexora");
    GError* gerror = nullptr;
    const bool shown = notify_notification_show(n, &gerror);
    if (!shown) {
        error = gerror && gerror->message ? gerror->message : "the notification was not shown";
        if (gerror) g_error_free(gerror);
    }
    g_object_unref(G_OBJECT(n));
    return shown;
}

}  // namespace Lexora
