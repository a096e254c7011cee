// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/DesktopServices.h"

#include "platform/DataDirectory.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "services/GameBonusCoins.h"
#include "services/MainThreadQueue.h"
#include "services/ads/AdController.h"
#include "services/ads/HouseAdNetwork.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsUploader.h"
#include "services/analytics/DesktopAnalyticsService.h"
#include "services/analytics/EventLog.h"
#include "services/attribution/AttributionSdkHandller.h"
#include "services/attribution/DesktopAttributionSdk.h"
#include "services/attribution/MeasureEvent.h"
#include "services/attribution/TrackingConsent.h"
#include "services/links/DesktopDeepLinks.h"
#include "services/links/DynamicLinksScript.h"
#include "services/messaging/DesktopPushMessaging.h"
#include "services/messaging/PushNotificationScript.h"
#include "services/reminders/DesktopNotifications.h"
#include "services/reminders/LibnotifyNotifier.h"
#include "services/reminders/NotificationController.h"

namespace Lexora {

namespace {
// Builds the desktop services in dependency order, then the scene components that share them. The
// main-thread queue and the event log are made first because several later services are given one
// of them. Services that only notify each other do so through weak pointers, so a callback or
// ticker left behind finds nothing and does nothing. The pump then runs the queue every frame,
// which is what delivers posted calls and gives the reminder and ad services their ticks.
constexpr const char* kPumpName = "ServicePump";
}

// The engine is captured by reference in the attribution root lookup and the ad clock below. Those
// services can be kept alive by components, so the engine must outlive them as well as this
// bundle.
DesktopServices::DesktopServices(Platform::Engine& engine, ServiceSettings settings,
                                 Options options)
    : settings_(std::move(settings)) {
    Platform::Log& log = engine.GetLog();
    mainThread = std::make_shared<MainThreadQueue>();
    events = std::make_shared<EventLog>(engine.StateFolder().PathOf(EventLog::kFileName),
                                        settings_.analytics.rotateBytes, log);
    // With an empty endpoint the uploader stays null and no line listener is set, so events stop
    // at the log.
    if (!settings_.analytics.endpoint.empty()) {
        const auto& a = settings_.analytics;
        UploadConfig config;
        config.endpoint = a.endpoint;
        config.batchSize = a.batchSize;
        config.flushIntervalSeconds = a.flushIntervalSeconds;
        config.maxQueuedBatches = a.maxQueuedBatches;
        config.maxAttempts = a.maxAttempts;
        config.retryBaseSeconds = a.retryBaseSeconds;
        config.retryMaxSeconds = a.retryMaxSeconds;
        uploader = std::make_shared<AnalyticsUploader>(config, log);
        // The stored consent is applied before the listener is attached, so the first line to
        // reach the uploader already meets the player's choice.
        uploader->SetConsent(TrackingConsent::Granted(engine.Prefs()));
        // The log keeps the uploader alive for as long as lines can flow to it.
        events->SetLineListener([u = uploader](const std::string& line) { u->Enqueue(line); });
    }
    analytics = std::make_shared<DesktopAnalyticsService>(events, engine.Clock());
    attribution = std::make_shared<DesktopAttributionSdk>(
        events, engine.Clock(), engine.Prefs(), log,
        [&engine]() -> Platform::Element* { return &engine.PersistentRoot(); });
    // A weak pointer made from a null uploader is simply empty, so the consent callback needs no
    // separate case for a run without an endpoint.
    std::weak_ptr<AnalyticsUploader> weakUploader = uploader;
    attribution->onConsentChanged = [weakUploader](bool granted) {
        if (auto u = weakUploader.lock()) u->SetConsent(granted);
    };
    push = std::make_shared<DesktopPushMessaging>(mainThread);
    deepLinks = std::make_shared<DesktopDeepLinks>(mainThread, log);
    notifications = std::make_shared<DesktopNotifications>(std::make_unique<LibnotifyNotifier>(),
                                                           engine.Clock(), log);
    // A click arrives on the notifier's thread; what it does runs on the main thread.
    notifications->SetActivationHandler(
        [queue = std::weak_ptr<MainThreadQueue>(mainThread),
         clicked = std::weak_ptr<std::function<void()>>(reminderClicked_)] {
            // A click that arrives after the queue is gone is dropped.
            if (auto q = queue.lock())
                q->Post([clicked] {
                    // The handler is looked up when the call runs, not when the click is posted. A
                    // handler set in between is therefore the one used, and an unset one, or one
                    // gone with the bundle, is skipped.
                    if (auto handler = clicked.lock(); handler && *handler) (*handler)();
                });
        });
    std::weak_ptr<DesktopNotifications> weakNotifications = notifications;
    // Tickers cannot be removed, and the pump can keep the queue alive longer than this bundle, so
    // the ticker must not own the service it polls.
    mainThread->AddTicker([weakNotifications] {
        if (auto n = weakNotifications.lock()) n->Tick();
    });
    // Turning adverts off changes only the configuration: the network object still exists, so the
    // ad component gets a real one either way.
    ads = std::make_shared<HouseAdNetwork>(
        options.adsOff ? HouseAdNetworkConfig::Disabled()
                       : HouseAdNetworkConfig::FromSettings(settings_.ads),
        [&engine] { return engine.Time().RealTime(); }, engine.Prefs(), log,
        // Its own sequence: the game's random numbers stay as they are for a seed.
        engine.Config().seed ^ 0xad5eedull);
    std::weak_ptr<HouseAdNetwork> weakAds = ads;
    mainThread->AddTicker([weakAds] {
        if (auto a = weakAds.lock()) a->Tick();
    });
}

DesktopServices::~DesktopServices() = default;

ServiceComponents BuildServiceComponents(Platform::Element& parent, DesktopServices& services) {
    Platform::Engine* engine = parent.GetEngine();
    // The name is the guard against a second pump, which would drain the queue and run every
    // ticker twice a frame. The existing pump keeps the queue it was made with, which relies on
    // one DesktopServices per run. A parent without an engine gets no pump.
    if (engine && !engine->PersistentRoot().FindChild(kPumpName))
        engine->PersistentRoot().CreateChild(kPumpName)->AddComponent<ServicePump>(
            services.mainThread);
    const ServiceSettings& s = services.Settings();
    ServiceComponents made;
    made.analytics =
        parent.CreateChild("AnalyticsManager")->AddComponent<AnalyticsManager>(services.analytics);
    made.push = parent.CreateChild("PushNotificationScript")
                    ->AddComponent<PushNotificationScript>(services.push);
    Platform::Element* attribution = parent.CreateChild("Attribution");
    made.attribution = attribution->AddComponent<AttributionSdkHandller>(services.attribution,
                                                                         s.attribution.appToken);
    made.measureEvent =
        attribution->AddComponent<MeasureEvent>(services.attribution, s.attribution.eventToken);
    made.links =
        parent.CreateChild("DynamicLinks")->AddComponent<DynamicLinksScript>(services.deepLinks);
    made.reminders = parent.CreateChild("Notifications")
                         ->AddComponent<NotificationController>(services.notifications,
                                                                s.reminders.delayMinutes);
    Platform::Element* adsElement = parent.CreateChild("AdController");
    made.ads = adsElement->AddComponent<AdController>(services.ads, s.ads);
    if (AdController* ads = made.ads.Get()) {
        // Only an empty slot is filled, so a receiver that is already set stays in place.
        if (!ads->bonusCoins) ads->bonusCoins = std::make_shared<GameControllerBonusCoins>();
        // The consent question is answered before an advert covers the screen.
        std::weak_ptr<DesktopAttributionSdk> consent = services.attribution;
        // Answers true only while the attribution service exists and is prompting. Holding it
        // weakly keeps the ad component from extending its life.
        ads->holdAppOpen = [consent] {
            const auto a = consent.lock();
            return a && a->Prompting();
        };
    }
    return made;
}

}  // namespace Lexora
