// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Children stacked from top to bottom (see HorizontalOrVerticalLayoutGroup).

#include "platform/HorizontalOrVerticalLayoutGroup.h"

namespace Lexora::Platform {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Lexora::Platform
