// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deep-link service as the game uses it: a handler that receives each link's address.

#include <functional>
#include <string>

#include "platform/Event.h"

namespace Lexora {

class IDeepLinks {
public:
    virtual ~IDeepLinks() = default;
    /// Adds a link-received handler (called on the main thread) until the connection goes.
    [[nodiscard]] virtual Platform::Connection AddLinkReceivedHandler(
        std::function<void(const std::string& url)> handler) = 0;
};

}  // namespace Lexora
