#include "services/reminders/LibnotifyLibrary.h"

#include <mutex>

#include "platform/SharedLibrary.h"

namespace Lexora {

namespace {

struct Opened {
    LibnotifyLibrary library;
    bool ok = false;
    std::string error;
};

Opened Open() {
    Platform::SharedLibrary so("libnotify.so.4");
    Opened opened;
    auto& l = opened.library;
    opened.ok = so.Resolve("notify_init", l.init) && so.Resolve("notify_uninit", l.uninit) &&
                so.Resolve("notify_get_server_info", l.getServerInfo) &&
                so.Resolve("notify_notification_new", l.notificationNew) &&
                so.Resolve("notify_notification_set_app_name", l.setAppName) &&
                so.Resolve("notify_notification_show", l.show) && so.Resolve("g_free", l.free) &&
                so.Resolve("g_error_free", l.errorFree) &&
                so.Resolve("g_object_unref", l.objectUnref);
    opened.error = so.Error();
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
