// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/reminders/LibnotifyLibrary.h"

#include "platform/SharedLibrary.h"

namespace Lexora {

// Fills a table of libnotify and GLib function pointers at run time and hands out one shared copy.
// OpenedOnce runs the lambda that looks the symbols up; the notifier then makes its library calls
// through the result.
const LibnotifyLibrary* LibnotifyLibrary::Get(std::string& error) {
    return Platform::OpenedOnce<LibnotifyLibrary>(
        [](LibnotifyLibrary& l, std::string& why) {
            Platform::SharedLibrary so("libnotify.so.4");
            // Every symbol is required, because LibnotifyNotifier calls these pointers without
            // null checks. The chain stops at the first name that fails, leaving the later
            // pointers null.
            const bool ok =
                so.Resolve("notify_init", l.init) && so.Resolve("notify_uninit", l.uninit) &&
                so.Resolve("notify_get_server_info", l.getServerInfo) &&
                so.Resolve("notify_notification_new", l.notificationNew) &&
                so.Resolve("notify_notification_set_app_name", l.setAppName) &&
                so.Resolve("notify_notification_show", l.show) &&
                so.Resolve("notify_notification_set_hint_string", l.setHintString) &&
                so.Resolve("notify_notification_add_action", l.addAction) &&
                so.Resolve("g_free", l.free) && so.Resolve("g_error_free", l.errorFree) &&
                so.Resolve("g_object_unref", l.objectUnref) &&
                so.Resolve("g_main_context_new", l.contextNew) &&
                so.Resolve("g_main_context_unref", l.contextUnref) &&
                so.Resolve("g_main_context_push_thread_default", l.contextPush) &&
                so.Resolve("g_main_context_pop_thread_default", l.contextPop) &&
                so.Resolve("g_main_context_iteration", l.contextIteration);
            // Copied on success too, so callers judge by the returned pointer, not by this text.
            why = so.Error();
            return ok;
        },
        error);
}

}  // namespace Lexora
