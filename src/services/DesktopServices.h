// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop implementations of every outside service, made once per run from the
// settings, and the scene components that use them. The scene composition makes one
// DesktopServices after the engine (and lets it go before the engine), then builds the
// components into each scene with BuildServiceComponents. Components keep the services
// they use alive, so a scene that outlives the bundle is safe.
//
// Threads: the event-log writer, the uploader (only with an endpoint), the notifier, and
// the link handover when the caller starts one. Their answers reach the game through the
// main-thread queue, drained by the pump that BuildServiceComponents adds under the
// persistent root.

#include <functional>
#include <memory>
#include <string>

#include "platform/Object.h"
#include "services/ServiceSettings.h"

namespace Lexora::Platform {
class Element;
class Engine;
}  // namespace Lexora::Platform

namespace Lexora {

class AdController;
class AnalyticsManager;
class AnalyticsUploader;
class AttributionSdkHandller;
class DesktopAttributionSdk;
class DesktopAnalyticsService;
class DesktopDeepLinks;
class DesktopNotifications;
class DesktopPushMessaging;
class DynamicLinksScript;
class EventLog;
class HouseAdNetwork;
class MainThreadQueue;
class MeasureEvent;
class NotificationController;
class PushNotificationScript;

class DesktopServices {
public:
    struct Options {
        bool adsOff = false;  // "--ads none": a network that never fills
    };
    DesktopServices(Platform::Engine& engine, ServiceSettings settings, Options options);
    DesktopServices(Platform::Engine& engine, ServiceSettings settings)
        : DesktopServices(engine, std::move(settings), Options{}) {}
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    const ServiceSettings& Settings() const { return settings_; }

    std::shared_ptr<MainThreadQueue> mainThread;
    std::shared_ptr<EventLog> events;
    std::shared_ptr<AnalyticsUploader> uploader;  // null without an endpoint
    std::shared_ptr<DesktopAnalyticsService> analytics;
    std::shared_ptr<DesktopAttributionSdk> attribution;
    std::shared_ptr<DesktopPushMessaging> push;
    std::shared_ptr<DesktopDeepLinks> deepLinks;
    std::shared_ptr<DesktopNotifications> notifications;
    /// Main thread: the player clicked a reminder (the window should come to the front).
    void SetOnReminderClicked(std::function<void()> handler) {
        *reminderClicked_ = std::move(handler);
    }
    /// The house-ad network; its cards are drawn by the presenter the scene sets on it.
    std::shared_ptr<HouseAdNetwork> ads;

private:
    ServiceSettings settings_;
    std::shared_ptr<std::function<void()>> reminderClicked_ =
        std::make_shared<std::function<void()>>();
};

/// What BuildServiceComponents made.
struct ServiceComponents {
    Platform::Ref<AnalyticsManager> analytics;
    Platform::Ref<AttributionSdkHandller> attribution;
    Platform::Ref<MeasureEvent> measureEvent;
    Platform::Ref<PushNotificationScript> push;
    Platform::Ref<DynamicLinksScript> links;
    Platform::Ref<NotificationController> reminders;
    /// Pays rewards through the scene's game controller; the scene sets its popup controller.
    Platform::Ref<AdController> ads;
};

/// Builds the service components as children of `parent` (the scene's canvas): the app-wide
/// ones (analytics, push) move to the persistent root themselves, and copies made by a
/// later scene remove themselves. The pump is added under the persistent root once.
ServiceComponents BuildServiceComponents(Platform::Element& parent, DesktopServices& services);

}  // namespace Lexora
