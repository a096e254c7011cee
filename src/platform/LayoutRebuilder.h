// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Immediate layout, for code that arranges children and reads their places in the same frame.

namespace Lexora::Platform {

class Element;

struct LayoutRebuilder {
    /// Lays out the element's subtree at once (its own group and fitter, and every layout
    /// root below it), as the next layout pass would.
    static void ForceRebuild(Element* element);
};

}  // namespace Lexora::Platform
