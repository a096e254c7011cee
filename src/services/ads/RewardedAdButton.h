// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The button that offers coins for watching a rewarded advert. It is hidden (scale zero)
// from its first frame and shown at its designed scale whenever the advert controller has a
// rewarded advert ready (and none is on screen), so a button built after the load (a new
// scene) shows too. Without a controller it follows the load and failure notices. A tap asks
// the advert controller to show the advert.

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Button;
}

namespace Lexora {

class RewardedAdButton : public Platform::Component {
public:
    /// The button is given at creation: the click is connected when the component is enabled,
    /// which AddComponent does at once.
    explicit RewardedAdButton(Platform::Button* viewAdForCoins = nullptr)
        : m_view_ad_for_coins(viewAdForCoins) {}

    /// Design-time: the button tapped to watch.
    Platform::Ref<Platform::Button> m_view_ad_for_coins;
    /// The button's local scale as designed, remembered on the first frame.
    Platform::Vec3 m_scale{1, 1, 1};

    void _RewardedAdLoded();
    void _RewardedFailed(const std::string& m_error);
    void _RewardedAdCall();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(bool shown);
    Platform::Connection loaded_, failed_, clicked_;
};

}  // namespace Lexora
