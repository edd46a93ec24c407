/*
 * Turns stored steering and motor inputs into a linear and an angular velocity for the vehicle's
 * body before each physics step. The setters only check and store values; Drive reads them
 * together with the chosen preset when the world runs its before-step handlers. Attach makes that
 * link from Awake, and Start tries again if it failed. The handler holds a bare pointer to this
 * controller, so both OnDestroy and the destructor drop the subscription.
 */
#include "platform/physics/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"

namespace tobrins::platform::physics {

namespace {

constexpr float kHeadingDegreesToRadians = 0.017453292519943295f;
// Below this share of half the top speed the vehicle turns at its slowest.
constexpr float kSlowestTurnShare = 0.25f;
// Backing up pulls at this share of the forward pull and reaches this share of the top speed.
constexpr float kReverseShare = 0.5f;
constexpr float kStandingSpeed = 0.01f;

// std::clamp would hand a NaN straight back, since every comparison with it is false, and it would
// then spread into the body's velocity.
float Clamp(float value, float low, float high) {
    if (std::isnan(value)) {
        return 0.0f;
    }
    return std::clamp(value, low, high);
}

float Dot(const engine::Vector3& a, const engine::Vector3& b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

std::vector<VehiclePreset> VehicleController::DefaultPresets() {
    // Each upgrade is faster, pulls harder, turns quicker and holds the road better.
    return {
        {.maxSpeed = 3.5f, .acceleration = 6.0f, .turnRate = 160.0f, .grip = 0.8f, .rollingDrag = 1.5f},
        {.maxSpeed = 4.5f, .acceleration = 8.0f, .turnRate = 190.0f, .grip = 0.85f, .rollingDrag = 1.5f},
        {.maxSpeed = 5.5f, .acceleration = 11.0f, .turnRate = 220.0f, .grip = 0.9f, .rollingDrag = 1.5f},
    };
}

VehicleController::VehicleController() : VehicleController(DefaultPresets()) {}

VehicleController::VehicleController(std::vector<VehiclePreset> presets) : presets_(std::move(presets)) {
    if (presets_.empty()) {
        log::Logger::Warning("Physics> a vehicle without presets gets the default ones");
        presets_ = DefaultPresets();
    }
}

// The body and the subscription are left out on purpose: they belong to the other object, and the
// copy finds its own through Awake or Start.
VehicleController::VehicleController(const VehicleController& other)
    : engine::Behaviour(other),
      presets_(other.presets_),
      presetIndex_(other.presetIndex_),
      steering_(other.steering_),
      motor_(other.motor_),
      boost_(other.boost_) {}

VehicleController::~VehicleController() {
    stepSubscription_.Dispose();
}

void VehicleController::Awake() {
    Attach();
}

void VehicleController::Start() {
    // A copy's body may have woken after this controller; by now it has joined its world.
    if (!stepSubscription_ && !Attach()) {
        log::Logger::Error("Physics> the vehicle on {} has no body in a physics world; it will not drive",
                           Owner().Name());
    }
}

// May run more than once. The body is remembered even when it has no world yet, so Forward, Right
// and ForwardSpeed already read from it.
bool VehicleController::Attach() {
    body_ = Owner().GetComponent<Body>();
    if (body_ == nullptr || body_->World() == nullptr) {
        return false;
    }
    // The old handler goes first; two of them would run Drive twice in one step.
    stepSubscription_.Dispose();
    stepSubscription_ = body_->World()->OnBeforeStep([this](float dt) { Drive(dt); });
    return true;
}

void VehicleController::OnDestroy() {
    stepSubscription_.Dispose();
    body_ = nullptr;
}

void VehicleController::SetSteering(float steering) {
    steering_ = Clamp(steering, -1.0f, 1.0f);
}

void VehicleController::SetMotor(float motor) {
    motor_ = Clamp(motor, -1.0f, 1.0f);
}

void VehicleController::SetBoostMultiplier(float multiplier) {
    if (!std::isfinite(multiplier) || multiplier < 0.0f) {
        log::Logger::Warning("Physics> boost multiplier {} refused", multiplier);
        return;
    }
    boost_ = multiplier;
}

void VehicleController::SetPresetIndex(int index) {
    if (index < 1 || static_cast<std::size_t>(index) > presets_.size()) {
        log::Logger::Warning("Physics> vehicle preset {} refused: there are {}", index, presets_.size());
        return;
    }
    presetIndex_ = index;
}

const VehiclePreset& VehicleController::Preset() const {
    // In range because the constructors never leave the list empty, the index starts at 1 and
    // SetPresetIndex rejects anything outside the list.
    return presets_[static_cast<std::size_t>(presetIndex_ - 1)];
}

engine::Vector3 VehicleController::Forward() const {
    const float turn =
        (body_ != nullptr ? body_->Rotation() : GetTransform().EulerAngles().z) * kHeadingDegreesToRadians;
    // Local +y turned counterclockwise: 0 degrees gives (0, 1), 90 degrees gives (-1, 0).
    return {-std::sin(turn), std::cos(turn), 0.0f};
}

engine::Vector3 VehicleController::Right() const {
    const float turn =
        (body_ != nullptr ? body_->Rotation() : GetTransform().EulerAngles().z) * kHeadingDegreesToRadians;
    return {std::cos(turn), std::sin(turn), 0.0f};
}

float VehicleController::ForwardSpeed() const {
    return body_ != nullptr ? Dot(body_->Velocity(), Forward()) : 0.0f;
}

void VehicleController::Drive(float dt) {
    // Checked on every step, because a body can be switched off or change its type while the
    // subscription lives on.
    if (body_ == nullptr || !body_->IsSimulated() || body_->Type() != BodyType::Dynamic) {
        return;
    }
    const engine::Vector3 velocity = body_->Velocity();
    const bool idle = motor_ == 0.0f && steering_ == 0.0f;
    if (idle && std::hypot(velocity.x, velocity.y) < kStandingSpeed &&
        std::fabs(body_->AngularVelocity()) < 0.1f) {
        // Let a parked vehicle fall asleep.
        return;
    }
    const VehiclePreset& preset = Preset();
    const engine::Vector3 forward = Forward();
    const engine::Vector3 right = Right();
    float ahead = Dot(velocity, forward);
    // Grip works per step and is not scaled by dt: at 0.85, a sideways speed of 2 is 0.3 after one
    // step.
    float sideways = Dot(velocity, right) * (1.0f - Clamp(preset.grip, 0.0f, 1.0f));

    const float topSpeed = preset.maxSpeed * boost_;
    const float pull = preset.acceleration * boost_;
    // With a drag of 1.5 and a step of 0.02 this is 0.97. The floor at zero keeps a very long step
    // from flipping the direction of travel.
    const float drag = std::max(0.0f, 1.0f - preset.rollingDrag * dt);
    if (motor_ > 0.0f) {
        // The motor input scales both the cap and the pull. For a top speed of 3.5, a pull of 6
        // and half motor, the cap is 1.75 and a 0.02 step adds 0.06.
        const float cap = topSpeed * motor_;
        if (ahead < cap) {
            ahead = std::min(cap, ahead + pull * motor_ * dt);
        } else {
            // Over the wanted speed (a boost ran out, a push): roll back down to it.
            ahead = std::max(cap, ahead * drag);
        }
    } else if (motor_ < 0.0f) {
        // The motor is negative here, so the cap is too (3.5 at full reverse gives -1.75) and the
        // comparisons are mirrored. A vehicle still rolling forward is above the cap, so it is
        // braked by the same pull.
        const float cap = topSpeed * kReverseShare * motor_;
        if (ahead > cap) {
            ahead = std::max(cap, ahead + pull * kReverseShare * motor_ * dt);
        } else {
            ahead = std::min(cap, ahead * drag);
        }
    } else {
        ahead *= drag;
    }
    body_->SetVelocity(forward * ahead + right * sideways);

    // Uses the preset's own top speed, so a boost does not shift the turning curve; the small
    // floor avoids dividing by zero. With a top speed of 3.5, rolling at 0.875 gives half the turn
    // rate.
    const float halfTop = std::max(preset.maxSpeed * 0.5f, 0.001f);
    const float turnShare = std::clamp(std::fabs(ahead) / halfTop, kSlowestTurnShare, 1.0f);
    // Steering right turns clockwise; backing up turns the other way, like a car.
    const float direction = ahead < 0.0f ? -1.0f : 1.0f;
    // Overwrites the spin instead of adding to it, so with no steering a spin from a collision
    // ends here.
    body_->SetAngularVelocity(-steering_ * preset.turnRate * turnShare * direction);
}

}  // namespace tobrins::platform::physics
