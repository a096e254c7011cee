// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tints a list item's pack-coloured graphics. Each keeps its own opacity, so one design can
// lay a faint wash and a solid badge in the same pack colour.

#include <vector>

#include "platform/Graphic.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora {

inline void Tint(const std::vector<Platform::Ref<Platform::Graphic>>& graphics,
                 Platform::Color color) {
    for (const auto& ref : graphics)
        if (Platform::Graphic* graphic = ref.Get())
            graphic->SetColor(color.WithAlpha(graphic->GetColor().a));
}

}  // namespace Lexora
