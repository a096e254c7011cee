// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A desktop notification service for tests: a private session bus (GLib's test bus, which
// runs dbus-daemon) and, on it, an org.freedesktop.Notifications that writes down each
// notification it is sent and can click one, as a player would. It serves on a thread and
// main context of its own.

#include <gio/gio.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Lexora::Testing {

// Plays the desktop's side of the notification protocol on a bus of its own. The constructor
// starts the bus and a worker thread that connects, registers the object and asks for the
// well-known name, then waits until that has worked or ten seconds are over; it returns either
// way, so callers check Ready() first. Notify calls arrive on the worker and are stored under a
// mutex, while tests take copies from their own thread. The id given to the sender is the one a
// test passes back to simulate a click.
class FakeNotificationService {
public:
    // One Notify call, reduced to what tests compare. Hints of other types than string are left
    // out, and id stays 0 until Record assigns it.
    struct Received {
        std::string appName, icon, summary, body;
        std::vector<std::string> actions;
        std::map<std::string, std::string> stringHints;
        unsigned id = 0;
    };

    /// Whether the bus can be started here (dbus-daemon installed).
    static bool CanRun() { return std::system("command -v dbus-daemon >/dev/null 2>&1") == 0; }

    FakeNotificationService() {
        bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
        g_test_dbus_up(bus_);  // sets DBUS_SESSION_BUS_ADDRESS for the process
        // Copied before the thread starts, because Serve reads it without a lock.
        address_ = g_test_dbus_get_bus_address(bus_);
        thread_ = std::thread([this] { Serve(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ready_ && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~FakeNotificationService() {
        // The flag must be set before the wakeup. The loop sleeps inside a blocking iteration, so
        // the flag alone would go unnoticed, and a wakeup without the flag would only start
        // another round.
        stop_ = true;
        if (context_) g_main_context_wakeup(context_);
        // Serve still uses and releases the connection on its way out, so it has to finish before
        // the bus goes down.
        thread_.join();
        g_test_dbus_down(bus_);
        g_object_unref(bus_);
    }
    FakeNotificationService(const FakeNotificationService&) = delete;
    FakeNotificationService& operator=(const FakeNotificationService&) = delete;

    bool Ready() const { return ready_; }
    // Returns a copy, so the caller can read it while the worker adds more.
    std::vector<Received> Notifications() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    /// A click on the notification: the service invokes its action.
    void Invoke(unsigned id, const std::string& action) {
        // No destination is named, so the signal is broadcast, and a client recognises its own
        // notification by the id.
        g_dbus_connection_emit_signal(connection_, nullptr, kPath, kInterface, "ActionInvoked",
                                      g_variant_new("(us)", id, action.c_str()), nullptr);
        // Waits until the signal has been written out instead of leaving it in the connection's
        // send queue.
        g_dbus_connection_flush_sync(connection_, nullptr, nullptr);
    }

private:
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    static constexpr const char* kInterface = "org.freedesktop.Notifications";
    // GDBus checks calls and replies against these signatures, so the formats used in OnCall and
    // Record must agree with them: Notify takes (susssasa{sv}i) and returns (u).
    static constexpr const char* kXml =
        "<node><interface name='org.freedesktop.Notifications'>"
        "<method name='GetServerInformation'><arg type='s' direction='out'/>"
        "<arg type='s' direction='out'/><arg type='s' direction='out'/>"
        "<arg type='s' direction='out'/></method>"
        "<method name='GetCapabilities'><arg type='as' direction='out'/></method>"
        "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/>"
        "<arg type='s' direction='in'/><arg type='s' direction='in'/>"
        "<arg type='s' direction='in'/><arg type='as' direction='in'/>"
        "<arg type='a{sv}' direction='in'/><arg type='i' direction='in'/>"
        "<arg type='u' direction='out'/></method>"
        "<method name='CloseNotification'><arg type='u' direction='in'/></method>"
        "<signal name='ActionInvoked'><arg type='u'/><arg type='s'/></signal>"
        "<signal name='NotificationClosed'><arg type='u'/><arg type='u'/></signal>"
        "</interface></node>";

    void Serve() {
        context_ = g_main_context_new();
        // Must come before the object is registered. GDBus delivers method calls to the context
        // that was the thread default at registration, and this loop is what runs that context.
        g_main_context_push_thread_default(context_);
        // The message bus flag makes the connection say hello to the daemon and receive a unique
        // name, without which it could not own the service name.
        connection_ = g_dbus_connection_new_for_address_sync(
            address_.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kXml, nullptr);
        static const GDBusInterfaceVTable vtable = {
            &FakeNotificationService::OnCall, nullptr, nullptr, {}};
        // Registered before the name is requested, so a client that finds the name also finds the
        // object. The pointer to this comes back to OnCall as self.
        g_dbus_connection_register_object(connection_, kPath, node->interfaces[0], &vtable, this,
                                          nullptr, nullptr);
        // A synchronous call: the bus has answered before ready_ can turn true. A null reply means
        // the call failed and leaves ready_ false.
        GVariant* reply = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", kInterface, 0u), nullptr, G_DBUS_CALL_FLAGS_NONE,
            -1, nullptr, nullptr);
        if (reply) g_variant_unref(reply);
        ready_ = reply != nullptr;
        while (!stop_) g_main_context_iteration(context_, TRUE);
        g_object_unref(connection_);
        g_dbus_node_info_unref(node);
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
    }

    // Static because GDBus takes a plain C callback. Each branch answers the call; a sender left
    // without a reply would wait for its timeout.
    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                       const gchar* method, GVariant* parameters, GDBusMethodInvocation* call,
                       gpointer self) {
        auto* service = static_cast<FakeNotificationService*>(self);
        const std::string name = method;
        if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(
                call, g_variant_new("(ssss)", "fake", "Lexora tests", "1", "1.2"));
        } else if (name == "GetCapabilities") {
            // The ^as format reads up to the terminating null.
            const gchar* caps[] = {"actions", "body", nullptr};
            g_dbus_method_invocation_return_value(call, g_variant_new("(^as)", caps));
        } else if (name == "Notify") {
            g_dbus_method_invocation_return_value(
                call, g_variant_new("(u)", service->Record(parameters)));
        } else {
            // Of the declared methods only CloseNotification gets here, and it has no return
            // values.
            g_dbus_method_invocation_return_value(call, nullptr);
        }
    }

    unsigned Record(GVariant* parameters) {
        const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        guint32 replaces = 0;
        gint32 timeout = 0;
        const gchar** actions = nullptr;
        GVariant* hints = nullptr;
        // The & formats borrow their strings from parameters, so they are not freed. The ^a&s
        // format allocates just the array, hence the plain g_free, and @a{sv} hands over a
        // reference that is released after the loop.
        g_variant_get(parameters, "(&su&s&s&s^a&s@a{sv}i)", &app, &replaces, &icon, &summary, &body,
                      &actions, &hints, &timeout);
        Received r{app, icon, summary, body, {}, {}, 0};
        for (const gchar** a = actions; a && *a; ++a) r.actions.emplace_back(*a);
        g_free(actions);
        GVariantIter iter;
        g_variant_iter_init(&iter, hints);
        const gchar* key = nullptr;
        GVariant* value = nullptr;
        // Each round yields a borrowed key and a new reference to the value, which the loop body
        // has to release.
        while (g_variant_iter_next(&iter, "{&sv}", &key, &value)) {
            if (std::string(g_variant_get_type_string(value)) == "s")
                r.stringHints[key] = g_variant_get_string(value, nullptr);
            g_variant_unref(value);
        }
        g_variant_unref(hints);
        std::lock_guard lock(mutex_);
        // Numbered under the same lock as the append, so ids start at 1 and id n is entry n - 1.
        // The id to replace is ignored: an update is stored as a new notification.
        r.id = static_cast<unsigned>(received_.size() + 1);
        received_.push_back(r);
        return r.id;
    }

    GTestDBus* bus_ = nullptr;
    std::string address_;
    GMainContext* context_ = nullptr;
    GDBusConnection* connection_ = nullptr;
    // Polled by one thread and set by another without the mutex, so both are atomic.
    std::atomic<bool> ready_ = false, stop_ = false;
    std::mutex mutex_;
    std::vector<Received> received_;
    std::thread thread_;
};

}  // namespace Lexora::Testing
