// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Children side by side from left to right (see HorizontalOrVerticalLayoutGroup).

#include "platform/HorizontalOrVerticalLayoutGroup.h"

namespace Lexora::Platform {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace Lexora::Platform
