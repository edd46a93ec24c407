#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/CallbackList.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reactive/Disposable.h"

class b2Body;
class b2Fixture;

namespace tobrins::platform::physics {

// A rigid body on a scene object, with its shapes. It joins its world when it wakes (Awake): the
// world given, else the one on a root object of its own scene (an error line when there is none,
// and the body stays out of any simulation). It starts where its object is and from then on
// keeps the object's transform (x, y and the turn about z) in step with itself; moving the object
// places the body there before the next step.
//
// A body is in the simulation while it is enabled and its object is active in the hierarchy and
// not destroyed. Everything can be set before it joins; settings asked for while its world's
// handlers run that change the set of contacts (type, enabling, shape switches) take effect
// right after those handlers. Velocities and forces apply at once.
//
// Angular values are in degrees (per second). Copies made by Instantiate keep the settings and
// shapes and join the same world.
class Body : public engine::Behaviour {
public:
    explicit Body(BodyType type = BodyType::Dynamic, PhysicsWorld* world = nullptr);
    ~Body() override;
    Body(const Body& other);

    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<Body>(*this); }

    // Shapes, returning their index. Added to a body in the simulation they join at once.
    int AddBox(const engine::Vector3& halfExtents, const ShapeOptions& options = {});
    int AddCircle(float radius, const ShapeOptions& options = {});
    std::size_t ShapeCount() const { return shapes_.size(); }
    ShapeKind Kind(int shape) const;
    const ShapeOptions& Options(int shape) const;
    // The size as given, before the object's scale: a circle's radius (0 for a box) and a box's
    // half extents (zero for a circle).
    float Radius(int shape) const;
    engine::Vector3 HalfExtents(int shape) const;
    // A switched-off shape neither collides nor senses; switching one off ends its contacts.
    bool ShapeEnabled(int shape) const;
    void SetShapeEnabled(int shape, bool enabled);

    // The world joined, or nullptr before joining and after the world is gone.
    PhysicsWorld* World() const { return world_; }
    // Whether the body takes part in its world's steps now.
    bool IsSimulated() const;

    BodyType Type() const { return settings_.type; }
    void SetType(BodyType type);
    bool Enabled() const { return settings_.enabled; }
    void SetEnabled(bool enabled);

    engine::Vector3 Position() const;
    float Rotation() const;
    // Places the body and its object at once (both keep z), waking it.
    void Teleport(const engine::Vector3& position, std::optional<float> rotation = std::nullopt);

    engine::Vector3 Velocity() const;
    void SetVelocity(const engine::Vector3& velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float LinearDamping() const { return settings_.linearDamping; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return settings_.angularDamping; }
    void SetAngularDamping(float damping);
    float GravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float scale);
    bool FixedRotation() const { return settings_.fixedRotation; }
    void SetFixedRotation(bool fixed);

    // A dynamic body's mass: the shapes' area times density, unless set. Setting it keeps the
    // centre of mass and scales the rotational inertia with it; values not above zero or not
    // finite are refused with a warning.
    float Mass() const;
    void SetMass(float mass);

    // Forces and impulses at the centre of mass or at a world point; they wake the body. Torque
    // is in degree-based units like the angular velocity.
    void AddForce(const engine::Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const engine::Vector3& force, const engine::Vector3& point,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    // A body at rest for a while falls asleep and costs nothing until something touches it,
    // a force or velocity is given, or WakeUp.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();
    bool SleepingAllowed() const { return settings_.sleepingAllowed; }
    void SetSleepingAllowed(bool allowed);

    // Another body's shape entering or leaving one of this body's sensors, or this body's shape
    // entering another's sensor (the event's shapes tell which); and solid shapes beginning and
    // ending to touch. A body that leaves the simulation ends its contacts: the other side gets
    // its exit. Handlers are kept with the body; the handle removes one.
    reactive::Disposable OnTriggerEnter(std::function<void(const ContactEvent&)> handler);
    reactive::Disposable OnTriggerExit(std::function<void(const ContactEvent&)> handler);
    reactive::Disposable OnCollisionEnter(std::function<void(const ContactEvent&)> handler);
    reactive::Disposable OnCollisionExit(std::function<void(const ContactEvent&)> handler);

    struct Shape;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;

    struct Settings {
        BodyType type = BodyType::Dynamic;
        bool enabled = true;
        float linearDamping = 0.0f;
        float angularDamping = 0.0f;
        float gravityScale = 1.0f;
        bool fixedRotation = false;
        bool sleepingAllowed = true;
        std::optional<float> mass;
        // Given before the body joined its world.
        engine::Vector3 velocity = engine::Vector3::Zero();
        float angularVelocity = 0.0f;
    };

    void Join(PhysicsWorld& world);
    void Leave();
    // The world went first: forget it without touching it.
    void Detach();
    // Enabled, on an object active in the hierarchy and not destroyed.
    bool WantsSimulation() const;
    // Brings the Box2D body in line with the settings (type, enabled, shapes).
    void Reconcile();
    // A change that alters contacts: now, or after the world's running handlers.
    void RequestReconcile();
    void SyncFromObject();
    void SyncToObject();
    // The object's place in the plane, and writing one to it.
    void ReadPose(engine::Vector3& position, float& rotation) const;
    void WritePose(float x, float y, float rotation);
    void CreateFixture(Shape& shape);
    void DestroyFixture(Shape& shape);
    void ApplyMass();
    // Moves the body a hair off another dynamic body with exactly its centre (see the world).
    void Unstack();
    int AddShape(std::unique_ptr<Shape> shape);

    PhysicsWorld* requestedWorld_;
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Settings settings_;
    std::vector<std::unique_ptr<Shape>> shapes_;
    // What the body last wrote to or read from its object's transform.
    engine::Vector3 syncedPosition_ = engine::Vector3::Zero();
    float syncedRotation_ = 0.0f;
    CallbackList<const ContactEvent&> triggerEnter_;
    CallbackList<const ContactEvent&> triggerExit_;
    CallbackList<const ContactEvent&> collisionEnter_;
    CallbackList<const ContactEvent&> collisionExit_;
};

}  // namespace tobrins::platform::physics
