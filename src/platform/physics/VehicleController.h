#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/Disposable.h"

namespace tobrins::platform::physics {

class Body;

// How a vehicle drives: top speed and pull, how fast it turns, how hard its tyres hold sideways.
struct VehiclePreset {
    // World units per second at full motor input.
    float maxSpeed = 4.0f;
    // Units per second gained per second at full motor input.
    float acceleration = 8.0f;
    // Degrees per second at full lock once rolling at half its top speed or more; slower it
    // turns proportionally less, but never below a quarter of this, so it can turn from a stand.
    float turnRate = 180.0f;
    // Share of the sideways slip removed each step, 0 (ice) to 1 (rails).
    float grip = 0.85f;
    // Share of the speed lost per second without motor input.
    float rollingDrag = 1.5f;
};

// A top-down vehicle on the dynamic body of its object: steering and motor inputs turn into
// forces before each physics step. Its heading is the object's local +y, turned by the body.
//
// Triggers recognise a vehicle by this component on the object of the body that entered them.
class VehicleController : public engine::Behaviour {
public:
    // The three presets a vehicle starts with, from the plainest to the fastest.
    static std::vector<VehiclePreset> DefaultPresets();

    VehicleController();
    explicit VehicleController(std::vector<VehiclePreset> presets);
    VehicleController(const VehicleController& other);
    ~VehicleController() override;

    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<VehicleController>(*this);
    }

    // −1 (full left) to 1 (full right); values outside are clamped, non-numbers count as 0.
    float Steering() const { return steering_; }
    void SetSteering(float steering);
    // 1 full ahead, 0 rolling out, negative backing up at half the pull; clamped to −1..1.
    float Motor() const { return motor_; }
    void SetMotor(float motor);

    // Multiplies the top speed and the pull; 1 is no boost. Values below 0 or not finite are
    // refused with a warning.
    float BoostMultiplier() const { return boost_; }
    void SetBoostMultiplier(float multiplier);

    const std::vector<VehiclePreset>& Presets() const { return presets_; }
    // 1-based; an index outside the list is refused with a warning and the preset stays.
    int PresetIndex() const { return presetIndex_; }
    void SetPresetIndex(int index);
    const VehiclePreset& Preset() const;

    // The heading and its right-hand side in the world's plane.
    engine::Vector3 Forward() const;
    engine::Vector3 Right() const;
    // Speed along the heading (negative when backing up).
    float ForwardSpeed() const;

    Body* VehicleBody() const { return body_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Hooks the driving into the body's world; false while the body has none.
    bool Attach();
    void Drive(float dt);

    std::vector<VehiclePreset> presets_;
    int presetIndex_ = 1;
    float steering_ = 0.0f;
    float motor_ = 0.0f;
    float boost_ = 1.0f;
    Body* body_ = nullptr;
    reactive::Disposable stepSubscription_;
};

}  // namespace tobrins::platform::physics
