// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts the analytics service and sends the start-up events: "InstallCount" once per
// installation (the preference "First_Install" remembers it) and "AppOpen" on every start
// where the service is available. One manager lives for the whole app: the first survives
// scene loads, a copy brought by a later scene removes itself.
//
// The service may answer its readiness check on any thread; the answer is only stored
// there, and the steps that follow (preferences, events, the readiness flag that the push
// and deep-link scripts poll) run on the main thread, in the manager's next frame.

#include <memory>
#include <mutex>
#include <optional>

#include "platform/Component.h"
#include "platform/Object.h"
#include "services/analytics/IAnalyticsService.h"

namespace Lexora {

class AnalyticsManager : public Platform::Component {
public:
    explicit AnalyticsManager(std::shared_ptr<IAnalyticsService> service);

    inline static Platform::Ref<AnalyticsManager> Instance;

    /// The service's default app, set when the service is ready.
    AnalyticsApp app;
    /// False until the service is ready; goes true at most once per run.
    bool m_initilized_services = false;

    void RegisterInstallEvent();
    void RegisterAppOpenEvent();
    /// Developer hook: sends the app-open event once more.
    void _TestEvent();

    static constexpr const char* kFirstInstallKey = "First_Install";

protected:
    void Awake() override;
    void Update() override;

private:
    void OnDependenciesChecked(int status);

    struct Answer {
        std::mutex mutex;
        std::optional<int> status;
    };
    std::shared_ptr<IAnalyticsService> service_;
    std::shared_ptr<Answer> answer_ = std::make_shared<Answer>();
    bool answered_ = false;
};

}  // namespace Lexora
