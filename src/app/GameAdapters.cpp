#include "app/GameAdapters.h"

#include "audio_fx/CoinsAnimator.h"
#include "audio_fx/SoundManager.h"
#include "platform/Animator.h"

namespace Lexora {

void SoundCues::PlaySound(const std::string& id) {
    SoundManager::PlaySound(id);
}

void CoinMeter::CoinMeterAnimation() {
    if (CoinsAnimator* meter = coinsAnimator.Get()) meter->CoinMeterAnimation();
}

bool FlairAnimator::IsInState(int layer, const std::string& state) const {
    const Platform::Animator* a = animator.Get();
    return layer == 0 && a && a->IsInState(state);
}

void FlairAnimator::Play(const std::string& state) {
    if (Platform::Animator* a = animator.Get()) a->Play(state);
}

}  // namespace Lexora
