// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "services/ads/AdsEventManager.h"
#include "services/ads/RewardedAdButton.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

// Checks that a rewarded offer shows and hides through its element's scale as advert notices
// arrive, and that notices sent while it is disabled are missed. The fixture sets the element's
// scale before adding the offer, then runs one frame so that the offer starts hidden.
struct RewardedAdButtonTest : ::testing::Test {
    Testing::TestEngine t;
    Platform::Element* element = nullptr;
    Platform::Button* button = nullptr;
    RewardedAdButton* offer = nullptr;
    RewardedAdButtonTest() {
        element = t->Canvas().CreateChild("Offer");
        // A scale other than 1 shows that the offer brings back the element's own size when an
        // advert loads, not a fixed one.
        element->SetLocalScale({0.8f, 0.8f, 1});
        element->AddComponent<Platform::Image>()->SetRaycastTarget(true);
        button = element->AddComponent<Platform::Button>();
        offer = element->AddComponent<RewardedAdButton>(button);
        t.Frames(1);
    }
};

TEST_F(RewardedAdButtonTest, HiddenUntilALoadArrivesWhileEnabledAndHiddenAgainOnAFailure) {
    EXPECT_EQ(element->LocalScale().x, 0);
    AdsEventManager::NotifyOnRewaerdedLodded();
    EXPECT_TRUE(t->GetLog().Contains("Button Scaled"));
    EXPECT_FLOAT_EQ(element->LocalScale().x, 0.8f);
    AdsEventManager::NotifyOnRewardedFailed("No fill");
    EXPECT_EQ(element->LocalScale().x, 0);

    // A load noticed while disabled is missed: enabling again leaves it hidden.
    offer->SetEnabled(false);
    AdsEventManager::NotifyOnRewaerdedLodded();
    offer->SetEnabled(true);
    EXPECT_EQ(element->LocalScale().x, 0);
    // Still the one line from the first load: enabling again does not replay the missed notice.
    EXPECT_EQ(t->GetLog().Count("Button Scaled"), 1u);

    // Without a controller a tap is logged, not a crash.
    button->OnClick().Invoke();
    EXPECT_TRUE(t->GetLog().Contains("[RewardedAdButton] No advert controller"));
}

}  // namespace
}  // namespace Lexora
