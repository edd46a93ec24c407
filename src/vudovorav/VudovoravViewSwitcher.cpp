/*
 * Steps through numbered looks, setting an animator trigger and a vehicle preset for the look
 * shown. index_ starts at 0 and Start calls ShowNextView, so the first look shown is number 1;
 * later calls move on by one. LookFor decides which numbers have a look.
 */
#include "vudovorav/VudovoravViewSwitcher.h"

#include "common/SoundType.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/animation/Animator.h"
#include "platform/physics/VehicleController.h"
#include "vudovorav/VudovoravAudio.h"
#include "vudovorav/VudovoravLooks.h"

namespace tobrins::vudovorav {

// Defined here, where Animator is a complete type, because the header just declares it and
// unique_ptr needs the full type to delete it.
VudovoravViewSwitcher::VudovoravViewSwitcher() = default;
VudovoravViewSwitcher::~VudovoravViewSwitcher() = default;

// The animator and the index are left out: a clone makes its own animator in Awake and counts from
// 0 again.
VudovoravViewSwitcher::VudovoravViewSwitcher(const VudovoravViewSwitcher& other)
    : Behaviour(other), modelsRoot_(other.modelsRoot_), looks_(other.looks_), vehicle_(other.vehicle_) {}

void VudovoravViewSwitcher::OnCloned(const platform::engine::CloneMap& map) {
    // looks_ is not remapped, so the clone shares the original's state machine.
    modelsRoot_ = map.Map(modelsRoot_);
    vehicle_ = map.Map(vehicle_);
}

void VudovoravViewSwitcher::SetParts(platform::engine::GameObject& modelsRoot,
                                     const platform::engine::animation::AnimatorController* looks,
                                     platform::physics::VehicleController* vehicle) {
    modelsRoot_ = &modelsRoot;
    looks_ = looks;
    vehicle_ = vehicle;
}

void VudovoravViewSwitcher::Awake() {
    if (looks_ != nullptr) {
        // Made on waking so that the first look, shown from Start, finds an animator to trigger.
        animator_ = std::make_unique<platform::engine::animation::Animator>(*looks_);
    }
}

void VudovoravViewSwitcher::ShowNextView() {
    // The sound comes before the look is looked up, so it also plays for the first look and for
    // numbers that have none.
    VudovoravAudio::StopAndPlay(common::SoundType::VudovoravUpgrade);
    ++index_;
    Show(index_);
}

void VudovoravViewSwitcher::Show(std::int32_t index) {
    const std::optional<VudovoravLook> look = LookFor(index);
    // A number without a look leaves animator and vehicle as they are, so the last look stays.
    // index_ is not touched here: calling Show directly does not change what ShowNextView shows
    // next.
    if (!look) {
        return;
    }
    if (animator_ != nullptr) {
        animator_->SetTrigger(look->Trigger);
    }
    if (vehicle_ != nullptr) {
        vehicle_->SetPresetIndex(look->Preset);
    }
}

}  // namespace tobrins::vudovorav
