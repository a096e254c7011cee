// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ModalScope.h"

#include "platform/Engine.h"

namespace Lexora::Platform {

// Enabling takes the next order number before the engine receives the scope, so enabling again
// gives a fresh number; disabling withdraws it.
void ModalScope::OnEnable() {
    order_ = ++lastOrder_;
    if (Engine* engine = GetEngine()) engine->Internal_AddModal(this);
}

void ModalScope::OnDisable() {
    if (Engine* engine = GetEngine()) engine->Internal_RemoveModal(this);
}

}  // namespace Lexora::Platform
