// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Millisecond waits for the advert controller's start-up sequence: a routine that awaits
// one resumes on the main thread once that much real time has passed.

#include "platform/Routine.h"

namespace Lexora {

struct CustomWaiting {
    static auto _Waiter(int m_mili_second_to_wait) {
        return Platform::WaitRealSeconds(m_mili_second_to_wait / 1000.0);
    }
};

}  // namespace Lexora
