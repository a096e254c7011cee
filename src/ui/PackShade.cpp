// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PackShade.h"

#include <utility>

namespace Lexora::PackShade {

namespace {
// Keeps the one shared rule in a function-local static, built on first use, which SetRule replaces
// and UnderWhite reads at each call.
Rule& Current() {
    static Rule rule;
    return rule;
}
}  // namespace

void SetRule(Rule rule) {
    Current() = std::move(rule);
}

Platform::Color UnderWhite(Platform::Color pack) {
    const Rule& rule = Current();
    return rule ? rule(pack).WithAlpha(pack.a) : pack;
}

}  // namespace Lexora::PackShade
