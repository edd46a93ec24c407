#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/reactive/Disposable.h"

namespace tobrins::platform::engine {
class Scene;
}

namespace tobrins::platform::physics {

// A flat physics world (Box2D underneath) as a component: it sits on a root object of the scene
// whose bodies it simulates, and lives and goes with that scene.
//
// A step (Simulate) runs, in this order:
//   1. bodies whose object was destroyed or switched off leave the simulation, switched-on ones
//      come back; a body whose object someone moved is placed where the object now is;
//   2. the before-step handlers (a fixed update: forces, a magnet's pull);
//   3. the simulation itself;
//   4. every moved body writes its place back to its object's transform;
//   5. the trigger and collision handlers, for what began and ended touching in this step;
//   6. the body changes those handlers asked for (type, enabling, shape switches, removals of
//      destroyed objects), which may end contacts and so run exit handlers in turn;
//   7. the errors of handlers that threw, each logged and passed to the error handlers.
// Handlers run after the simulation, never inside it, so a handler may do anything a body
// allows; the changes that would alter the set of contacts wait for step 6. A handler that
// throws is caught: the other handlers still run and the world stays sound.
//
// With automatic simulation on (the default), the world steps in its Update by fixed steps of
// FixedTimeStep over the frame's scaled time, at most MaxStepsPerFrame a frame (time beyond that
// is dropped, so a long frame does not snowball). Off, only Simulate steps it.
class PhysicsWorld final : public engine::Behaviour {
public:
    static constexpr float kDefaultFixedTimeStep = 0.02f;
    static constexpr int kDefaultMaxStepsPerFrame = 5;

    // Gravity zero: the drive is seen from above.
    explicit PhysicsWorld(const engine::Vector3& gravity = engine::Vector3::Zero());
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;

    // The first world on a root object of the scene, or nullptr.
    static PhysicsWorld* FindIn(const engine::Scene& scene);

    engine::Vector3 Gravity() const;
    void SetGravity(const engine::Vector3& gravity);

    bool AutoSimulation() const { return autoSimulation_; }
    void SetAutoSimulation(bool on);
    float FixedTimeStep() const { return fixedTimeStep_; }
    // Refused (warning) unless finite and above zero.
    void SetFixedTimeStep(float seconds);
    int MaxStepsPerFrame() const { return maxStepsPerFrame_; }
    void SetMaxStepsPerFrame(int steps);

    // One step of dt seconds (see above). Refused with an error line when dt is not finite or
    // not above zero, and when called from a handler of this world.
    void Simulate(float dt);
    // True while the handlers of a step run.
    bool InCallbacks() const;

    // The nearest shape the ray from origin along direction meets within maxDistance.
    std::optional<RayHit> RayCast(const engine::Vector3& origin, const engine::Vector3& direction,
                                  float maxDistance, const QueryFilter& filter = {}) const;
    // The bodies with a shape containing the point, or overlapping the axis-aligned box (centre
    // and half extents) or the circle; each body once, in no particular order.
    std::vector<Body*> OverlapPoint(const engine::Vector3& point, const QueryFilter& filter = {}) const;
    std::vector<Body*> OverlapBox(const engine::Vector3& centre, const engine::Vector3& halfExtents,
                                  const QueryFilter& filter = {}) const;
    std::vector<Body*> OverlapCircle(const engine::Vector3& centre, float radius,
                                     const QueryFilter& filter = {}) const;

    // Runs before each step with the step's length (step 2 above).
    reactive::Disposable OnBeforeStep(std::function<void(float)> handler);
    // Learns of every handler that threw (step 7 above); a throw of an error handler itself is
    // only logged.
    reactive::Disposable OnCallbackError(std::function<void(const CallbackError&)> handler);
    std::size_t CallbackErrorCount() const { return callbackErrorCount_; }

    // Bodies in the simulation, and how many of them are awake.
    std::size_t BodyCount() const;
    std::size_t AwakeBodyCount() const;
    std::int64_t StepCount() const { return stepCount_; }

    struct Impl;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    friend class Body;

    std::unique_ptr<Impl> impl_;
    bool autoSimulation_ = true;
    float fixedTimeStep_ = kDefaultFixedTimeStep;
    int maxStepsPerFrame_ = kDefaultMaxStepsPerFrame;
    double accumulator_ = 0.0;
    std::size_t callbackErrorCount_ = 0;
    std::int64_t stepCount_ = 0;
};

}  // namespace tobrins::platform::physics
