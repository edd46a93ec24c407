#pragma once

#include <memory>

#include "config/VudovoravGlobalConfig.h"
#include "platform/engine/Behaviour.h"
#include "vudovorav/BoostTimer.h"

namespace tobrins::platform::physics {
class VehicleController;
}

namespace tobrins::vudovorav {

class VudovoravEffects;

// The speed booster's effect: while its time lasts the vudovorav drives faster, breathes fire and
// the boost music plays. Boosts add up; the time counts down frame by frame.
class VudovoravSpeedBoost : public platform::engine::Behaviour {
public:
    VudovoravSpeedBoost() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravSpeedBoost(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    // Either may be missing.
    void SetParts(platform::physics::VehicleController* vehicle, VudovoravEffects* effects) {
        vehicle_ = vehicle;
        effects_ = effects;
    }
    // The boost multiplies the speed by at least 1.
    void SetConfig(const config::VudovoravGlobalConfig& global);

    void Boost(float seconds) { timer_.Add(seconds); }
    // Ends a boost under way at once.
    void Stop();

    bool IsActive() const { return timer_.IsActive(); }
    float Remaining() const { return timer_.Remaining(); }
    float Multiplier() const { return multiplier_; }

protected:
    VudovoravSpeedBoost(const VudovoravSpeedBoost& other)
        : Behaviour(other),
          vehicle_(other.vehicle_),
          effects_(other.effects_),
          multiplier_(other.multiplier_) {}

    void Update() override;

private:
    void Apply();

    platform::physics::VehicleController* vehicle_ = nullptr;
    VudovoravEffects* effects_ = nullptr;
    float multiplier_ = 1.0f;
    BoostTimer timer_;
};

}  // namespace tobrins::vudovorav
