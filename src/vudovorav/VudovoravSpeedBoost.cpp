/*
 * Switches the vehicle's speed, the particle effect and the music between a boosted and a normal
 * state. Boost time collects in timer_, which Update counts down by the frame time; when Tick or
 * Stop returns true, Apply sets vehicle, effect and music together from the timer's state.
 */
#include "vudovorav/VudovoravSpeedBoost.h"

#include <cmath>

#include "common/MusicType.h"
#include "platform/engine/CloneMap.h"
#include "platform/physics/VehicleController.h"
#include "platform/time/FrameClock.h"
#include "vudovorav/VudovoravAudio.h"
#include "vudovorav/VudovoravEffects.h"

namespace tobrins::vudovorav {

void VudovoravSpeedBoost::OnCloned(const platform::engine::CloneMap& map) {
    vehicle_ = map.Map(vehicle_);
    effects_ = map.Map(effects_);
}

// NaN, infinity and factors of 1 or less become 1, so 0.8 gives 1 while 1.5 stays 1.5. The vehicle
// gets the new factor at the next Apply, not here.
void VudovoravSpeedBoost::SetConfig(const config::VudovoravGlobalConfig& global) {
    multiplier_ = std::isfinite(global.SpeedBoostMultiplier) && global.SpeedBoostMultiplier > 1.0f
                      ? global.SpeedBoostMultiplier
                      : 1.0f;
}

void VudovoravSpeedBoost::Stop() {
    if (timer_.Stop()) {
        Apply();
    }
}

void VudovoravSpeedBoost::Update() {
    if (timer_.Tick(static_cast<float>(platform::time::FrameClock::Current().DeltaTime()))) {
        Apply();
    }
}

// Reads the timer afresh, so the timer must have been changed before this call. Music is switched
// even when vehicle and effects are missing.
void VudovoravSpeedBoost::Apply() {
    const bool active = timer_.IsActive();
    if (vehicle_ != nullptr) {
        vehicle_->SetBoostMultiplier(active ? multiplier_ : 1.0f);
    }
    if (effects_ != nullptr) {
        effects_->StartEffect(active ? VudovoravEffectsType::Fire : VudovoravEffectsType::Smoke);
    }
    VudovoravAudio::PlayMusic(active ? common::MusicType::VudovoravSpeedBoost : common::MusicType::Vudovorav);
}

}  // namespace tobrins::vudovorav
