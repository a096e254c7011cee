// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ads/RewardedAdButton.h"

#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "services/ads/AdController.h"
#include "services/ads/AdsEventManager.h"

namespace Lexora {

// Visibility is kept in the element's local scale, not in a flag: zero is hidden, and the scale
// saved on start is what gets restored. Load and failure notices, connected while the component is
// enabled, switch it directly, but as long as a controller exists Update sets it again from
// RewardedReady, so the controller has the last word. Clicks are passed on to that controller.
void RewardedAdButton::Start() {
    m_scale = GetElement()->LocalScale();
    GetElement()->SetLocalScale({0, 0, 0});
}

void RewardedAdButton::OnEnable() {
    // Each handler captures this reference and tests it on every call, instead of relying on a
    // bare this.
    Platform::Ref<RewardedAdButton> self = this;
    loaded_ = AdsEventManager::e_rewarded_lodded.Connect([self] {
        if (RewardedAdButton* b = self.Get()) b->_RewardedAdLoded();
    });
    failed_ = AdsEventManager::e_rewarder_failed.Connect([self](const std::string& error) {
        if (RewardedAdButton* b = self.Get()) b->_RewardedFailed(error);
    });
    if (Platform::Button* button = m_view_ad_for_coins.Get())
        clicked_ = button->OnClick().Connect([self] {
            if (RewardedAdButton* b = self.Get()) b->_RewardedAdCall();
        });
}

void RewardedAdButton::OnDisable() {
    loaded_.Disconnect();
    failed_.Disconnect();
    clicked_.Disconnect();
}

void RewardedAdButton::Update() {
    if (const AdController* ads = AdController::Instance.Get()) Show(ads->RewardedReady());
}

void RewardedAdButton::Show(bool shown) {
    // Only x is tested. Returning when nothing changes matters because Update calls this every
    // frame: the log line is then written once per appearance.
    const bool showing = GetElement()->LocalScale().x != 0;
    if (shown == showing) return;
    if (shown) GetEngine()->GetLog().Info("Button Scaled");
    GetElement()->SetLocalScale(shown ? m_scale : Platform::Vec3{0, 0, 0});
}

void RewardedAdButton::_RewardedAdLoded() {
    Show(true);
}

void RewardedAdButton::_RewardedFailed(const std::string&) {
    Show(false);
}

void RewardedAdButton::_RewardedAdCall() {
    if (AdController* ads = AdController::Instance.Get())
        ads->_RewardedAdCall();
    else
        GetEngine()->GetLog().Error("[RewardedAdButton] No advert controller");
}

}  // namespace Lexora
