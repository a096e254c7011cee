// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Listens for deep links once the analytics service is ready and logs each one. Beyond
// logging, a link "lexora://level/N" starts level N when the game says it is unlocked, and
// is logged and ignored otherwise; the scene composition supplies the two game operations.

#include <functional>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "services/links/IDeepLinks.h"

namespace Lexora {

class DynamicLinksScript : public Platform::Component {
public:
    explicit DynamicLinksScript(std::shared_ptr<IDeepLinks> links) : links_(std::move(links)) {}

    /// Set by the scene: whether the level (game level number) may be played now, and how
    /// to start it.
    std::function<bool(int level)> isLevelUnlocked;
    std::function<void(int level)> startLevel;

    void InitializeDynamicLinks();
    void OnDynamicLink(const std::string& url);

protected:
    void Start() override;

private:
    Platform::Routine WaitForAnalytics();

    std::shared_ptr<IDeepLinks> links_;
    Platform::Connection handler_;
};

}  // namespace Lexora
