#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/engine/Vector3.h"

namespace tobrins::platform::physics {

class Body;

// The physics is flat: it runs in the world's x/y plane (the drive's track runs along y, seen
// from above). Points and vectors are engine vectors whose z is ignored on the way in and kept
// from the object's transform on the way out. Angles are degrees about z, counter-clockwise.

// Static bodies never move; kinematic ones move only by their velocity or by being placed, and
// push dynamic ones without being pushed; dynamic ones are simulated.
enum class BodyType { Static, Kinematic, Dynamic };

// A force acts over the step it is applied in (scaled by the step time); an impulse changes the
// velocity at once.
enum class ForceMode { Force, Impulse };

enum class ShapeKind { Box, Circle };

// One collision shape of a body, in the body object's local units: sizes and the offset are
// scaled by the object's scale (x and y) when the body is built.
struct ShapeOptions {
    engine::Vector3 offset = engine::Vector3::Zero();
    // Turn of a box about its centre, in degrees.
    float angle = 0.0f;
    // Mass per unit area; the body's mass is the sum over its shapes unless set by Body::SetMass.
    float density = 1.0f;
    float friction = 0.2f;
    float restitution = 0.0f;
    // A sensor only reports what enters and leaves it (trigger events) and pushes nothing.
    bool sensor = false;
    // Free text to tell a body's shapes apart in events and queries.
    std::string tag;
    // Two shapes meet when each one's category is in the other's mask.
    std::uint16_t category = 0x0001;
    std::uint16_t mask = 0xFFFF;
};

// What a trigger or collision handler of a body is told. `self` is the body whose handler runs,
// `other` the body it met; both stay valid for the duration of the call. Shapes are indexes into
// the bodies' shape lists.
struct ContactEvent {
    Body* self = nullptr;
    int selfShape = 0;
    Body* other = nullptr;
    int otherShape = 0;
    // Whether the other shape is a sensor (a magnet's reach, a trigger zone) or solid.
    bool otherIsSensor = false;
};

// The nearest shape a ray met.
struct RayHit {
    Body* body = nullptr;
    int shape = 0;
    engine::Vector3 point = engine::Vector3::Zero();
    // The surface normal at the point, pointing out of the shape.
    engine::Vector3 normal = engine::Vector3::Zero();
    // Along the ray from its origin, in world units.
    float distance = 0.0f;
};

// Which shapes a ray or an area query looks at.
struct QueryFilter {
    bool includeSensors = false;
    std::uint16_t mask = 0xFFFF;
};

// A handler (trigger, collision, before-step) that threw during a step. The step was finished
// without it; `context` says which handler of which object it was.
struct CallbackError {
    std::string context;
    std::string message;
    std::exception_ptr error;
};

}  // namespace tobrins::platform::physics
