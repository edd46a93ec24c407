/*
 * Declares a behaviour that reads a vehicle and a view switcher it does not own and remembers
 * which loop it last asked for.
 */
#pragma once

#include <memory>

#include "common/SoundType.h"
#include "platform/engine/Behaviour.h"

namespace tobrins::platform::physics {
class VehicleController;
}

namespace tobrins::vudovorav {

class VudovoravViewSwitcher;

// The engine sound of the look shown, looping while the player steers or drives.
class VudovoravAudioSwitcher : public platform::engine::Behaviour {
public:
    VudovoravAudioSwitcher() = default;
    // Uses new directly because the copy constructor is protected, out of reach of
    // std::make_unique.
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravAudioSwitcher(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    // Both parts are needed: Update does nothing while either pointer is null.
    void SetParts(platform::physics::VehicleController& vehicle, VudovoravViewSwitcher& views) {
        vehicle_ = &vehicle;
        views_ = &views;
    }

    common::SoundType Playing() const { return playing_; }

protected:
    // playing_ is left at None, so a clone starts its own loop and never stops one that the
    // original asked for.
    VudovoravAudioSwitcher(const VudovoravAudioSwitcher& other)
        : Behaviour(other), vehicle_(other.vehicle_), views_(other.views_) {}

    void Update() override;
    void OnDestroy() override;

private:
    platform::physics::VehicleController* vehicle_ = nullptr;
    VudovoravViewSwitcher* views_ = nullptr;
    common::SoundType playing_ = common::SoundType::None;
};

}  // namespace tobrins::vudovorav
