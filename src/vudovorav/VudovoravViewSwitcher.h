#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
namespace animation {
class Animator;
struct AnimatorController;
}  // namespace animation
}  // namespace tobrins::platform::engine
namespace tobrins::platform::physics {
class VehicleController;
}

namespace tobrins::vudovorav {

// The vudovorav's looks: the first shows when the drive starts, and the first two upgrades switch
// to the next look and the matching handling preset.
class VudovoravViewSwitcher : public platform::engine::Behaviour {
public:
    VudovoravViewSwitcher();
    ~VudovoravViewSwitcher() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravViewSwitcher(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    // The moving root of the models (which the camera follows), the looks' state machine (it
    // outlives the switcher) and the vehicle; the last two may be missing.
    void SetParts(platform::engine::GameObject& modelsRoot,
                  const platform::engine::animation::AnimatorController* looks,
                  platform::physics::VehicleController* vehicle);

    void ShowNextView();
    void Show(std::int32_t index);

    std::int32_t Index() const { return index_; }
    platform::engine::GameObject* ModelsRoot() const { return modelsRoot_; }
    platform::physics::VehicleController* Vehicle() const { return vehicle_; }
    // The looks' animator, made when the switcher wakes; nullptr without a state machine.
    platform::engine::animation::Animator* Animator() const { return animator_.get(); }

protected:
    VudovoravViewSwitcher(const VudovoravViewSwitcher& other);

    void Awake() override;
    void Start() override { ShowNextView(); }

private:
    platform::engine::GameObject* modelsRoot_ = nullptr;
    const platform::engine::animation::AnimatorController* looks_ = nullptr;
    std::unique_ptr<platform::engine::animation::Animator> animator_;
    platform::physics::VehicleController* vehicle_ = nullptr;
    std::int32_t index_ = 0;
};

}  // namespace tobrins::vudovorav
