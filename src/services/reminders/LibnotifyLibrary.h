// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libnotify, opened when the first reminder is due: linked, it and the image libraries it
// brings load into every run (1.3 MB), though most runs never show a reminder.

#include <libnotify/notify.h>

#include <string>

namespace Lexora {

struct LibnotifyLibrary {
    decltype(&notify_init) init = nullptr;
    decltype(&notify_uninit) uninit = nullptr;
    decltype(&notify_get_server_info) getServerInfo = nullptr;
    decltype(&notify_notification_new) notificationNew = nullptr;
    decltype(&notify_notification_set_app_name) setAppName = nullptr;
    decltype(&notify_notification_show) show = nullptr;
    decltype(&notify_notification_set_hint_string) setHintString = nullptr;
    decltype(&notify_notification_add_action) addAction = nullptr;
    // GLib's, found through the library's own dependencies.
    decltype(&g_free) free = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_main_context_new) contextNew = nullptr;
    decltype(&g_main_context_unref) contextUnref = nullptr;
    decltype(&g_main_context_push_thread_default) contextPush = nullptr;
    decltype(&g_main_context_pop_thread_default) contextPop = nullptr;
    decltype(&g_main_context_iteration) contextIteration = nullptr;

    /// The library, opened once for the process (any thread); null when it cannot be opened,
    /// with the reason in `error`.
    static const LibnotifyLibrary* Get(std::string& error);
};

}  // namespace Lexora
