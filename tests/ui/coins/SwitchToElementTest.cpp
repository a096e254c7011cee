// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/Element.h"
#include "support/TestEngine.h"
#include "ui/Utilities.h"

namespace {

using Lexora::Platform::Element;
using Lexora::Platform::Vec2;
using Lexora::Testing::TestEngine;

TEST(SwitchToElement, GivesThePivotOfOneElementInTheLocalSpaceOfAnother) {
    TestEngine engine;
    Element& canvas = engine->Canvas();
    Element* panel = canvas.CreateChild("panel");
    panel->SetAnchoredPosition({200, -100});
    panel->SetLocalScale({2, 2, 1});
    Element* from = panel->CreateChild("from");
    from->SetAnchoredPosition({10, 20});
    from->SetPivot({0, 1});

    Element* layer = canvas.CreateChild("layer");
    layer->SetAnchoredPosition({-50, 30});
    layer->SetLocalScale({0.5f, 0.5f, 1});

    // from's pivot is at panel + 2 × (10, 20) = (220, -60) from the canvas centre; the layer's
    // origin is at (-50, 30) with half scale, so it reads (540, -180).
    const Vec2 p = Lexora::Utilities::SwitchToElement(from, layer);
    EXPECT_NEAR(p.x, 540, 1e-3);
    EXPECT_NEAR(p.y, -180, 1e-3);

    // Placed there under the layer, an element's pivot sits on from's pivot.
    Element* probe = layer->CreateChild("probe");
    probe->SetAnchoredPosition(p);
    EXPECT_NEAR(probe->Position().x, from->Position().x, 1e-3);
    EXPECT_NEAR(probe->Position().y, from->Position().y, 1e-3);
}

}  // namespace
