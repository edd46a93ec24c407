#pragma once

// Box2D stays behind this header: only the physics sources include it.

#include <box2d/box2d.h>

#include <cstddef>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/CallbackList.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"

namespace tobrins::platform::physics {

struct Body::Shape {
    Body* body = nullptr;
    int index = 0;
    ShapeKind kind = ShapeKind::Box;
    engine::Vector3 halfExtents = engine::Vector3::Zero();
    float radius = 0.0f;
    ShapeOptions options;
    bool enabled = true;
    b2Fixture* fixture = nullptr;
};

namespace detail {

constexpr float kDegreesToRadians = 0.017453292519943295f;
constexpr float kRadiansToDegrees = 57.29577951308232f;

inline b2Vec2 ToB2(const engine::Vector3& v) {
    return {v.x, v.y};
}

inline Body::Shape* ShapeOf(const b2Fixture* fixture) {
    return reinterpret_cast<Body::Shape*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}
inline Body* BodyOf(const b2Body* body) {
    return reinterpret_cast<Body*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

// A contact that began or ended, waiting for its handlers.
struct ContactRecord {
    Body::Shape* a = nullptr;
    Body::Shape* b = nullptr;
    bool begin = true;
    bool trigger = false;
};

}  // namespace detail

struct PhysicsWorld::Impl final : b2ContactListener {
    explicit Impl(PhysicsWorld& owner, const engine::Vector3& gravity);
    ~Impl() override;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Runs the queued contact handlers and the body changes they asked for, round after round,
    // then reports the errors; nested calls leave the work to the outer one.
    void Flush();
    // A body change asked for while handlers run waits here for the end of the round.
    void Defer(Body& body);
    // Forgets what a body that leaves the world still had queued.
    void Forget(const Body& body);
    void Fail(std::string context, std::exception_ptr error);
    void ReportErrors();
    // Moves a new dynamic body off another that has exactly its centre: the solver cannot tell
    // which way to push two shapes with one centre, so they would never part. True when moved.
    bool Unstack(b2Body& body);

    bool InCallbacks() const { return depth > 0; }

    PhysicsWorld& owner;
    b2World world;
    std::vector<detail::ContactRecord> contacts;
    std::vector<Body*> deferred;
    std::vector<CallbackError> errors;
    CallbackList<float> beforeStep;
    CallbackList<const CallbackError&> errorHandlers;
    int nudges = 0;
    int depth = 0;
    bool flushing = false;
    bool stepping = false;

private:
    void Record(b2Contact* contact, bool begin);
    void Deliver(const detail::ContactRecord& record);
    void DeliverTo(Body::Shape& self, Body::Shape& other, bool begin, bool trigger);
};

// Every world alive, so a body never joins one that is gone.
bool IsLiveWorld(const PhysicsWorld* world);

}  // namespace tobrins::platform::physics
