#include "services/reminders/LibnotifyLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace Lexora {

namespace {

struct Opened {
    LibnotifyLibrary library;
    bool ok = false;
    std::string error;
};

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function) error = std::string("libnotify has no ") + name;
    return function != nullptr;
}

Opened Open() {
    Opened opened;
    void* handle = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        opened.error = std::string("libnotify could not be loaded: ") + (why ? why : "unknown");
        return opened;
    }
    auto& l = opened.library;
    std::string& e = opened.error;
    opened.ok = Resolve(handle, "notify_init", l.init, e) &&
                Resolve(handle, "notify_uninit", l.uninit, e) &&
                Resolve(handle, "notify_get_server_info", l.getServerInfo, e) &&
                Resolve(handle, "notify_notification_new", l.notificationNew, e) &&
                Resolve(handle, "notify_notification_set_app_name", l.setAppName, e) &&
                Resolve(handle, "notify_notification_show", l.show, e) &&
                Resolve(handle, "g_free", l.free, e) &&
                Resolve(handle, "g_error_free", l.errorFree, e) &&
                Resolve(handle, "g_object_unref", l.objectUnref, e);
    // The handle stays open for the process: GLib cannot be unloaded once started.
    return opened;
}

}  // namespace

const LibnotifyLibrary* LibnotifyLibrary::Get(std::string& error) {
    static std::once_flag once;
    static Opened opened;
    std::call_once(once, [] { opened = Open(); });
    if (!opened.ok) error = opened.error;
    return opened.ok ? &opened.library : nullptr;
}

}  // namespace Lexora
